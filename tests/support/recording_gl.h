// SPDX-License-Identifier: MIT
#pragma once
// A GlSink that records the engine's command stream instead of calling OpenGL. Display lists
// are kept as recorded command vectors, so list names, IsList and GenLists behave as in OpenGL.
// Flatten() replays a list with its nested calls under a matrix stack, giving every primitive's
// vertices and normals in the frame the list was called in.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "gl_sink.h"

namespace testing_support {

enum class Op {
    Begin,
    End,
    Vertex,
    Normal,
    Color3,
    Color4,
    Materialfv,
    ColorMaterial,
    Translate,
    Rotate,
    PushMatrix,
    PopMatrix,
    Enable,
    Disable,
    BlendFunc,
    PushAttrib,
    PopAttrib,
    NewList,
    EndList,
    CallList,
    IsList,
    DeleteLists,
    GenLists
};

struct Command {
    Op op;
    GLenum a = 0; // mode, face, cap, sfactor
    GLenum b = 0; // pname, mode, dfactor
    std::array<float, 4> v{};
    GLuint list = 0;
};

using CommandList = std::vector<Command>;

class RecordingGl final : public engine::GlSink {
public:
    // Commands issued outside any list (GenLists, IsList, ... included).
    CommandList immediate;
    // Display lists by name, as last compiled.
    std::map<GLuint, CommandList> lists;

    void Begin(GLenum mode) override { Add({Op::Begin, mode}); }
    void End() override { Add({Op::End}); }
    void Vertex(GLfloat x, GLfloat y, GLfloat z) override { Add({Op::Vertex, 0, 0, {x, y, z, 1}}); }
    void Normal(GLfloat x, GLfloat y, GLfloat z) override { Add({Op::Normal, 0, 0, {x, y, z, 0}}); }
    void Color3(GLfloat r, GLfloat g, GLfloat b) override { Add({Op::Color3, 0, 0, {r, g, b, 1}}); }
    void Color4(GLfloat r, GLfloat g, GLfloat b, GLfloat a) override {
        Add({Op::Color4, 0, 0, {r, g, b, a}});
    }
    void Materialfv(GLenum face, GLenum pname, const GLfloat* p) override;
    void ColorMaterial(GLenum face, GLenum mode) override { Add({Op::ColorMaterial, face, mode}); }
    void Translate(GLfloat x, GLfloat y, GLfloat z) override {
        Add({Op::Translate, 0, 0, {x, y, z, 0}});
    }
    void Rotate(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) override {
        Add({Op::Rotate, 0, 0, {angle, x, y, z}});
    }
    void PushMatrix() override { Add({Op::PushMatrix}); }
    void PopMatrix() override { Add({Op::PopMatrix}); }
    void Enable(GLenum cap) override { Add({Op::Enable, cap}); }
    void Disable(GLenum cap) override { Add({Op::Disable, cap}); }
    void BlendFunc(GLenum s, GLenum d) override { Add({Op::BlendFunc, s, d}); }
    void PushAttrib(GLbitfield mask) override { Add({Op::PushAttrib, mask}); }
    void PopAttrib() override { Add({Op::PopAttrib}); }
    void NewList(GLuint list, GLenum mode) override;
    void EndList() override;
    void CallList(GLuint list) override { Add({Op::CallList, 0, 0, {}, list}); }
    bool IsList(GLuint list) override;
    void DeleteLists(GLuint list, GLsizei range) override;
    GLuint GenLists(GLsizei range) override;

    bool InList() const { return current_ != &immediate; }

private:
    void Add(const Command& c) { current_->push_back(c); }
    CommandList* current_ = &immediate;
    std::map<GLuint, bool> reserved_; // names handed out by GenLists but not yet compiled
};

// Column-major 4x4 matrix, as OpenGL stores it.
using Mat4 = std::array<double, 16>;
Mat4 Identity();
Mat4 Multiply(const Mat4& a, const Mat4& b);
Mat4 TranslationMatrix(double x, double y, double z);
Mat4 RotationMatrix(double angleDeg, double x, double y, double z);
std::array<double, 3> Transform(const Mat4& m, const std::array<double, 3>& p);
std::array<double, 3> TransformDirection(const Mat4& m, const std::array<double, 3>& d);

struct Vertex {
    std::array<double, 3> position; // in the caller's frame
    std::array<double, 3> normal;   // current normal, turned into the caller's frame
    std::array<double, 3> local;    // as passed to Vertex()
};

struct Primitive {
    GLenum mode = 0;
    std::vector<Vertex> vertices;
    std::array<float, 4> colour{}; // current colour at glBegin
};

struct Replay {
    std::vector<Primitive> primitives;
    Mat4 finalMatrix = Identity(); // model-view left when the list ends
    int finalDepth = 0;            // stack depth left (0 = as found)
    int minDepth = 0;              // lowest depth reached (below 0 = popped too far)
    std::array<float, 4> finalColour{1, 1, 1, 1};
};

// Replays `commands` (expanding CallList through gl.lists) starting from `start`.
Replay Flatten(const RecordingGl& gl, const CommandList& commands, const Mat4& start = Identity());
Replay FlattenList(const RecordingGl& gl, GLuint list, const Mat4& start = Identity());

// One face OpenGL rasterises from a primitive: a quad of GL_QUADS or GL_QUAD_STRIP, or a
// triangle of the fan GL_POLYGON is split into from its first vertex.
struct Face {
    int index = 0;                     // quad or fan triangle within the primitive
    std::array<double, 3> front{};     // normal of the counter-clockwise side, length 2 * area
    std::array<double, 3> centre{};    // mean of the corners
    std::array<double, 3> normalSum{}; // sum of the corners' current normals
};
std::vector<Face> Faces(const Primitive& primitive);

// Whether two vertex positions lie within `tolerance` of each other.
bool SamePlace(const Vertex& a, const Vertex& b, double tolerance = 1e-5);
// Whether a quad strip's last vertex pair stands where its first one does.
bool StripCloses(const Primitive& strip);

std::string OpName(Op op);
int CountOps(const CommandList& commands, Op op);

} // namespace testing_support
