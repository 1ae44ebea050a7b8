// SPDX-License-Identifier: MIT
#pragma once
// A GlSink that keeps display lists as recorded commands, the browser's stand-in for OpenGL's
// display lists: the page turns each compiled list into vertex buffers once, as OpenGL
// compiles a list once and then only calls it.

#include <map>
#include <set>
#include <vector>

#include "gl_sink.h"

namespace web {

struct Command {
    enum class Op : unsigned char {
        Begin,
        End,
        Vertex,
        Normal,
        Colour,
        Material,
        ColourMaterial,
        Translate,
        Rotate,
        Push,
        Pop,
        Enable,
        Disable,
        BlendFunc,
        PushAttrib,
        PopAttrib,
        CallList,
    };
    Op op;
    GLenum a = 0; // mode, face, cap, list or source factor
    GLenum b = 0; // parameter name or destination factor
    float v[4] = {0, 0, 0, 0};
};

using CommandList = std::vector<Command>;

class ListRecorder final : public engine::GlSink {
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

    const CommandList* List(GLuint list) const;
    // The lists compiled since the last call, in the order they were completed.
    std::vector<GLuint> TakeCompiled();
    // Commands given outside any list; OpenGL would execute them at once, the page cannot.
    int StrayCommands() const { return stray_; }

private:
    void Add(const Command& c);

    std::map<GLuint, CommandList> lists_;
    std::vector<GLuint> compiled_;
    GLuint recording_ = 0;
    // Names handed out by GenLists start here, clear of the engine's fixed part list names.
    static constexpr GLuint FirstGeneratedName = 1000;
    int stray_ = 0;
};

} // namespace web
