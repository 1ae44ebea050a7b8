// SPDX-License-Identifier: MIT
#include "list_geometry.h"

#include <algorithm>
#include <array>

namespace web {

namespace {

struct Corner {
    Vec3 position;
    Attributes attributes;
};

// A triangle of a decomposed primitive, with the flags of its edges that lie on the
// primitive's outline: edge k runs from corner k to corner k + 1.
struct Triangle {
    int corner[3];
    bool edge[3];
};

void PushVertex(std::vector<float>& out, const Corner& c) {
    const Attributes& a = c.attributes;
    out.insert(out.end(), {c.position.x, c.position.y, c.position.z, a.normal.x, a.normal.y,
                           a.normal.z, a.colour[0], a.colour[1], a.colour[2], a.colour[3],
                           a.specular[0], a.specular[1], a.specular[2], a.shininess});
}

void PushWithTriangle(std::vector<float>& out, const Corner& c, const std::array<Vec3, 3>& tri) {
    PushVertex(out, c);
    for (const Vec3& p : tri) {
        out.insert(out.end(), {p.x, p.y, p.z});
    }
}

std::uint32_t VertexIndex(const std::vector<float>& stream, int stride) {
    return static_cast<std::uint32_t>(stream.size() / static_cast<std::size_t>(stride));
}

// The triangles OpenGL (Mesa) splits a primitive into: quads along the diagonal from their
// second to their fourth vertex, polygons as a fan from the first. The split decides how
// colours are interpolated across a face, so it follows the window's driver.
bool Decompose(GLenum mode, int n, std::vector<Triangle>& out) {
    switch (mode) {
    case GL_TRIANGLES:
        for (int i = 0; i + 2 < n; i += 3) {
            out.push_back({{i, i + 1, i + 2}, {true, true, true}});
        }
        return true;
    case GL_QUADS:
        for (int i = 0; i + 3 < n; i += 4) {
            out.push_back({{i, i + 1, i + 3}, {true, false, true}});
            out.push_back({{i + 1, i + 2, i + 3}, {true, true, false}});
        }
        return true;
    case GL_QUAD_STRIP:
        // Quad i is corners 2i, 2i+1, 2i+3, 2i+2, taken from its third corner round.
        for (int i = 0; i + 3 < n; i += 2) {
            out.push_back({{i + 2, i, i + 3}, {true, false, true}});
            out.push_back({{i, i + 1, i + 3}, {true, true, false}});
        }
        return true;
    case GL_POLYGON:
        for (int i = 0; i + 2 < n; ++i) {
            out.push_back({{0, i + 1, i + 2}, {i == 0, true, i + 3 == n}});
        }
        return true;
    default:
        return false;
    }
}

class Evaluator {
public:
    Evaluator(const std::map<GLuint, ListGeometry>& parts, bool outlines) : parts_(parts) {
        out_.outlines = outlines;
    }

    ListGeometry Run(const CommandList& commands) {
        for (const Command& c : commands) {
            Execute(c);
        }
        CloseRun();
        out_.exit = state_;
        return std::move(out_);
    }

private:
    void Execute(const Command& c) {
        using Op = Command::Op;
        switch (c.op) {
        case Op::Begin:
            mode_ = c.a;
            corners_.clear();
            break;
        case Op::End:
            EmitPrimitive();
            break;
        case Op::Vertex:
            if (!(colourSet_ && normalSet_ && specularSet_ && shininessSet_)) {
                out_.faithful = false;
            }
            corners_.push_back(
                {TransformPoint(matrix_, {c.v[0], c.v[1], c.v[2]}), Attributes(state_)});
            corners_.back().attributes.normal = TransformNormal(normals_, state_.normal);
            break;
        case Op::Normal:
            state_.normal = {c.v[0], c.v[1], c.v[2]};
            normalSet_ = true;
            break;
        case Op::Colour:
            std::copy(c.v, c.v + 4, state_.colour);
            colourSet_ = out_.setsColour = true;
            break;
        case Op::Material:
            Material(c);
            break;
        case Op::ColourMaterial:
            // Every mode the engine uses tracks the front's ambient and diffuse.
            if (!((c.a == GL_FRONT || c.a == GL_FRONT_AND_BACK) && c.b == GL_AMBIENT_AND_DIFFUSE)) {
                out_.faithful = false;
            }
            break;
        case Op::Translate:
            SetMatrix(Multiply(matrix_, Translation(c.v[0], c.v[1], c.v[2])));
            break;
        case Op::Rotate:
            SetMatrix(Multiply(matrix_, Rotation(c.v[0], c.v[1], c.v[2], c.v[3])));
            break;
        case Op::Push:
            stack_.push_back(matrix_);
            break;
        case Op::Pop:
            if (!stack_.empty()) {
                SetMatrix(stack_.back());
                stack_.pop_back();
            }
            break;
        case Op::Enable:
        case Op::Disable:
            if (c.a == GL_BLEND) {
                CloseRun();
                blend_ = c.op == Op::Enable;
            } else {
                out_.faithful = false;
            }
            break;
        case Op::BlendFunc:
            CloseRun();
            sourceFactor_ = c.a;
            destinationFactor_ = c.b;
            break;
        case Op::PushAttrib:
            // Blending and its function are all of the colour-buffer state the page draws by.
            if (c.a != GL_COLOR_BUFFER_BIT) {
                out_.faithful = false;
            }
            blendStack_.push_back({blend_, sourceFactor_, destinationFactor_});
            break;
        case Op::PopAttrib:
            if (!blendStack_.empty()) {
                CloseRun();
                const BlendState saved = blendStack_.back();
                blendStack_.pop_back();
                blend_ = saved.on;
                sourceFactor_ = saved.source;
                destinationFactor_ = saved.destination;
            }
            break;
        case Op::CallList:
            CallList(c.a);
            break;
        }
    }

    void Material(const Command& c) {
        if (c.a != GL_FRONT && c.a != GL_FRONT_AND_BACK) {
            return; // back faces are culled
        }
        if (c.b == GL_SPECULAR) {
            std::copy(c.v, c.v + 4, state_.specular);
            specularSet_ = out_.setsSpecular = true;
        } else if (c.b == GL_SHININESS) {
            state_.shininess = c.v[0];
            shininessSet_ = out_.setsShininess = true;
        }
        // Ambient and diffuse follow the colour while colour tracking is on: OpenGL ignores
        // them.
    }

    void SetMatrix(const Matrix& m) {
        ClosePiece();
        matrix_ = m;
        normals_ = NormalMatrix(m);
    }

    void CallList(GLuint list) {
        const auto it = parts_.find(list);
        if (it == parts_.end()) {
            out_.faithful = false;
            return;
        }
        CloseRun();
        Call call;
        call.list = list;
        call.matrix = matrix_;
        call.blend = blend_;
        call.sourceFactor = sourceFactor_;
        call.destinationFactor = destinationFactor_;
        out_.calls.push_back(call);
        it->second.ApplyExit(state_);
        colourSet_ = colourSet_ || it->second.setsColour;
        specularSet_ = specularSet_ || it->second.setsSpecular;
        shininessSet_ = shininessSet_ || it->second.setsShininess;
    }

    void EmitPrimitive() {
        std::vector<Triangle> triangles;
        if (!Decompose(mode_, static_cast<int>(corners_.size()), triangles)) {
            out_.faithful = false;
            return;
        }
        std::vector<float>& faces = out_.streams[FacesStyle];
        const std::uint32_t base = VertexIndex(faces, FaceStride);
        for (const Corner& c : corners_) {
            PushVertex(faces, c);
        }
        for (const Triangle& t : triangles) {
            for (int k = 0; k < 3; ++k) {
                out_.indices[FacesStyle].push_back(base + static_cast<std::uint32_t>(t.corner[k]));
            }
            if (out_.outlines) {
                EmitOutline(t);
            }
        }
        corners_.clear();
    }

    // The triangle's corners, each with the whole triangle, then its outline edges and the
    // corners polygon mode draws.
    void EmitOutline(const Triangle& t) {
        const std::array<Vec3, 3> tri = {corners_[t.corner[0]].position,
                                         corners_[t.corner[1]].position,
                                         corners_[t.corner[2]].position};
        std::vector<float>& lines = out_.streams[LinesStyle];
        std::vector<float>& points = out_.streams[PointsStyle];
        const std::uint32_t lineBase = VertexIndex(lines, EdgeStride);
        for (int k = 0; k < 3; ++k) {
            PushWithTriangle(lines, corners_[t.corner[k]], tri);
        }
        for (int k = 0; k < 3; ++k) {
            if (!t.edge[k]) {
                continue;
            }
            // An edge two faces share is drawn twice; from its lower-numbered corner both
            // times, so that the second lies exactly on the first and fails the depth test, as
            // it does under the window's OpenGL.
            const int next = (k + 1) % 3;
            const bool forward = t.corner[k] < t.corner[next];
            out_.indices[LinesStyle].push_back(lineBase +
                                               static_cast<std::uint32_t>(forward ? k : next));
            out_.indices[LinesStyle].push_back(lineBase +
                                               static_cast<std::uint32_t>(forward ? next : k));
            // Polygon mode draws a corner where an outline edge leaves it.
            out_.indices[PointsStyle].push_back(VertexIndex(points, EdgeStride));
            PushWithTriangle(points, corners_[t.corner[k]], tri);
        }
    }

    // Ends the group of primitives drawn under the present matrix.
    void ClosePiece() {
        const std::uint32_t end = VertexIndex(out_.streams[FacesStyle], FaceStride);
        if (end > pieceStart_) {
            runPieces_.push_back({pieceStart_, end - pieceStart_});
        }
        pieceStart_ = end;
    }

    // Ends the run of the list's own vertices drawn under one blend state.
    void CloseRun() {
        ClosePiece();
        Call run;
        run.matrix = Identity();
        run.blend = blend_;
        run.sourceFactor = sourceFactor_;
        run.destinationFactor = destinationFactor_;
        bool any = false;
        for (int s = 0; s < StyleCount; ++s) {
            const int total = static_cast<int>(out_.indices[s].size());
            run.first[s] = runStart_[s];
            run.count[s] = total - runStart_[s];
            runStart_[s] = total;
            any = any || run.count[s] > 0;
        }
        run.pieces = std::move(runPieces_);
        runPieces_.clear();
        if (any) {
            out_.calls.push_back(run);
        }
    }

    const std::map<GLuint, ListGeometry>& parts_;
    ListGeometry out_;
    Attributes state_;
    bool colourSet_ = false, normalSet_ = false, specularSet_ = false, shininessSet_ = false;
    Matrix matrix_ = Identity();
    Matrix3 normals_ = NormalMatrix(Identity());
    std::vector<Matrix> stack_;
    GLenum mode_ = 0;
    std::vector<Corner> corners_;
    // The scene starts as every frame leaves it before the scene: no blending.
    bool blend_ = false;
    GLenum sourceFactor_ = GL_SRC_ALPHA;
    GLenum destinationFactor_ = GL_ONE_MINUS_SRC_ALPHA;
    struct BlendState {
        bool on;
        GLenum source, destination;
    };
    std::vector<BlendState> blendStack_;
    int runStart_[StyleCount] = {0, 0, 0};
    std::uint32_t pieceStart_ = 0;
    std::vector<VertexRange> runPieces_;
};

} // namespace

int ListGeometry::IndexCount(Style style) const {
    return static_cast<int>(indices[style].size());
}

void ListGeometry::ApplyExit(Attributes& state) const {
    if (setsColour) {
        std::copy(exit.colour, exit.colour + 4, state.colour);
    }
    if (setsSpecular) {
        std::copy(exit.specular, exit.specular + 4, state.specular);
    }
    if (setsShininess) {
        state.shininess = exit.shininess;
    }
    // The normal a list leaves is never read before the next list sets its own.
    state.normal = exit.normal;
}

ListGeometry EvaluateList(const CommandList& commands, const std::map<GLuint, ListGeometry>& parts,
                          bool outlines) {
    return Evaluator(parts, outlines).Run(commands);
}

} // namespace web
