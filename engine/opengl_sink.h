// SPDX-License-Identifier: MIT
#pragma once
#include "gl_sink.h"

namespace engine {

// Forwards every command to the OpenGL context current on the calling thread.
class OpenGlSink final : public GlSink {
public:
    void Begin(GLenum mode) override;
    void End() override;
    void Vertex(GLfloat x, GLfloat y, GLfloat z) override;
    void Normal(GLfloat x, GLfloat y, GLfloat z) override;
    void Color3(GLfloat r, GLfloat g, GLfloat b) override;
    void Color4(GLfloat r, GLfloat g, GLfloat b, GLfloat a) override;
    void Materialfv(GLenum face, GLenum pname, const GLfloat* params) override;
    void ColorMaterial(GLenum face, GLenum mode) override;
    void Translate(GLfloat x, GLfloat y, GLfloat z) override;
    void Rotate(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) override;
    void PushMatrix() override;
    void PopMatrix() override;
    void Enable(GLenum cap) override;
    void Disable(GLenum cap) override;
    void BlendFunc(GLenum sfactor, GLenum dfactor) override;
    void PushAttrib(GLbitfield mask) override;
    void PopAttrib() override;
    void NewList(GLuint list, GLenum mode) override;
    void EndList() override;
    void CallList(GLuint list) override;
    bool IsList(GLuint list) override;
    void DeleteLists(GLuint list, GLsizei range) override;
    GLuint GenLists(GLsizei range) override;
};

} // namespace engine
