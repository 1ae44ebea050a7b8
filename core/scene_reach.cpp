// SPDX-License-Identifier: MIT
#include "scene_reach.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "gl_sink.h"
#include "scene.h"

namespace core {

namespace {

// What of a display list places a vertex: the vertices themselves and the matrix commands.
struct Command {
    enum class Op { Vertex, Translate, Rotate, Push, Pop, Call };
    Op op;
    float v[4] = {0, 0, 0, 0};
    GLuint list = 0;
};

// Keeps the scene's display lists as their placing commands; colours, materials and states
// place nothing and are dropped.
class ListKeeper final : public engine::GlSink {
public:
    void Begin(GLenum /*mode*/) override {}
    void End() override {}
    void Vertex(GLfloat x, GLfloat y, GLfloat z) override { Add({Command::Op::Vertex, {x, y, z}}); }
    void Normal(GLfloat /*x*/, GLfloat /*y*/, GLfloat /*z*/) override {}
    void Color3(GLfloat /*r*/, GLfloat /*g*/, GLfloat /*b*/) override {}
    void Color4(GLfloat /*r*/, GLfloat /*g*/, GLfloat /*b*/, GLfloat /*a*/) override {}
    void Materialfv(GLenum /*face*/, GLenum /*pname*/, const GLfloat* /*params*/) override {}
    void ColorMaterial(GLenum /*face*/, GLenum /*mode*/) override {}
    void Translate(GLfloat x, GLfloat y, GLfloat z) override {
        Add({Command::Op::Translate, {x, y, z}});
    }
    void Rotate(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) override {
        Add({Command::Op::Rotate, {angle, x, y, z}});
    }
    void PushMatrix() override { Add({Command::Op::Push}); }
    void PopMatrix() override { Add({Command::Op::Pop}); }
    void Enable(GLenum /*cap*/) override {}
    void Disable(GLenum /*cap*/) override {}
    void BlendFunc(GLenum /*sfactor*/, GLenum /*dfactor*/) override {}
    void PushAttrib(GLbitfield /*mask*/) override {}
    void PopAttrib() override {}
    void NewList(GLuint list, GLenum /*mode*/) override {
        reserved_.erase(list);
        recording_ = &lists_[list];
        recording_->clear();
    }
    void EndList() override { recording_ = nullptr; }
    void CallList(GLuint list) override {
        Command call{Command::Op::Call};
        call.list = list;
        Add(call);
    }
    bool IsList(GLuint list) override { return lists_.contains(list); }
    void DeleteLists(GLuint list, GLsizei range) override {
        for (GLsizei i = 0; i < range; ++i) {
            lists_.erase(list + static_cast<GLuint>(i));
        }
    }
    // As OpenGL: the lowest run of names neither compiled nor handed out; the part lists have
    // fixed names, so a counter would run into them.
    GLuint GenLists(GLsizei range) override {
        for (GLuint first = 1;; ++first) {
            bool free = true;
            for (GLsizei i = 0; i < range && free; ++i) {
                const GLuint name = first + static_cast<GLuint>(i);
                free = !lists_.contains(name) && !reserved_.contains(name);
            }
            if (free) {
                for (GLsizei i = 0; i < range; ++i) {
                    reserved_.insert(first + static_cast<GLuint>(i));
                }
                return first;
            }
        }
    }

    // Widens `reach` by every vertex `list` places, the current matrix being `matrix`.
    void Reach(GLuint list, TMatrix matrix, EyeReach& reach) const {
        const auto found = lists_.find(list);
        if (found == lists_.end()) {
            return; // OpenGL calls a missing list as nothing
        }
        std::vector<TMatrix> stack;
        for (const Command& c : found->second) {
            switch (c.op) {
            case Command::Op::Vertex:
                Widen(matrix, c.v, reach);
                break;
            case Command::Op::Translate:
                matrix = gl_arithmetic::MultiplyAffine(
                    matrix, gl_arithmetic::Translation(c.v[0], c.v[1], c.v[2]));
                break;
            case Command::Op::Rotate:
                matrix = gl_arithmetic::Rotated(matrix, c.v[0], c.v[1], c.v[2], c.v[3]);
                break;
            case Command::Op::Push:
                stack.push_back(matrix);
                break;
            case Command::Op::Pop:
                if (!stack.empty()) {
                    matrix = stack.back();
                    stack.pop_back();
                }
                break;
            case Command::Op::Call:
                Reach(c.list, matrix, reach);
                break;
            }
        }
    }

private:
    static void Widen(const TMatrix& m, const float* p, EyeReach& reach) {
        const double x = static_cast<double>(m[0]) * p[0] + static_cast<double>(m[4]) * p[1] +
                         static_cast<double>(m[8]) * p[2] + m[12];
        const double y = static_cast<double>(m[1]) * p[0] + static_cast<double>(m[5]) * p[1] +
                         static_cast<double>(m[9]) * p[2] + m[13];
        reach.x = std::max(reach.x, std::fabs(x));
        reach.y = std::max(reach.y, std::fabs(y));
    }

    void Add(const Command& c) {
        if (recording_ != nullptr) {
            recording_->push_back(c);
        }
    }

    std::map<GLuint, std::vector<Command>> lists_;
    std::set<GLuint> reserved_;
    std::vector<Command>* recording_ = nullptr;
};

} // namespace

EyeReach SceneReach(const std::vector<engine::EnginePose>& poses, int partsDisplayMode,
                    const TMatrix& modelView) {
    ListKeeper lists;
    GLuint scene = 0;
    EyeReach reach;
    for (const engine::EnginePose& pose : poses) {
        // The part lists are compiled with the first scene and kept, as in a drawing context.
        engine::BuildScene(lists, pose, partsDisplayMode, scene);
        lists.Reach(scene, modelView, reach);
    }
    return reach;
}

} // namespace core
