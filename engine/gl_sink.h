// SPDX-License-Identifier: MIT
#pragma once
// The narrow seam through which the engine emits its OpenGL commands. The program passes an
// OpenGlSink that calls OpenGL directly; tests pass a recorder and inspect the command stream.
// Names mirror the OpenGL calls they stand for; values are single precision, as OpenGL takes them.

#include <GL/gl.h>

namespace engine {

class GlSink {
public:
    virtual ~GlSink() = default;

    virtual void Begin(GLenum mode) = 0;
    virtual void End() = 0;
    virtual void Vertex(GLfloat x, GLfloat y, GLfloat z) = 0;
    virtual void Normal(GLfloat x, GLfloat y, GLfloat z) = 0;
    virtual void Color3(GLfloat r, GLfloat g, GLfloat b) = 0;
    virtual void Color4(GLfloat r, GLfloat g, GLfloat b, GLfloat a) = 0;
    virtual void Materialfv(GLenum face, GLenum pname, const GLfloat* params) = 0;
    virtual void ColorMaterial(GLenum face, GLenum mode) = 0;

    virtual void Translate(GLfloat x, GLfloat y, GLfloat z) = 0;
    virtual void Rotate(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) = 0;
    virtual void PushMatrix() = 0;
    virtual void PopMatrix() = 0;

    virtual void Enable(GLenum cap) = 0;
    virtual void Disable(GLenum cap) = 0;
    virtual void BlendFunc(GLenum sfactor, GLenum dfactor) = 0;
    virtual void PushAttrib(GLbitfield mask) = 0;
    virtual void PopAttrib() = 0;

    virtual void NewList(GLuint list, GLenum mode) = 0;
    virtual void EndList() = 0;
    virtual void CallList(GLuint list) = 0;
    virtual bool IsList(GLuint list) = 0;
    virtual void DeleteLists(GLuint list, GLsizei range) = 0;
    virtual GLuint GenLists(GLsizei range) = 0;
};

} // namespace engine
