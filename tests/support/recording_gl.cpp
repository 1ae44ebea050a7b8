// SPDX-License-Identifier: MIT
#include "recording_gl.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <stdexcept>

namespace testing_support {

void RecordingGl::Materialfv(GLenum face, GLenum pname, const GLfloat* p) {
    Command c{Op::Materialfv, face, pname};
    const int n = (pname == GL_SHININESS) ? 1 : 4;
    for (int i = 0; i < n; ++i) {
        c.v[i] = p[i];
    }
    Add(c);
}

void RecordingGl::NewList(GLuint list, GLenum mode) {
    if (InList()) {
        throw std::logic_error("glNewList inside a list");
    }
    immediate.push_back({Op::NewList, mode, 0, {}, list});
    reserved_.erase(list);
    lists[list].clear();
    current_ = &lists[list];
}

void RecordingGl::EndList() {
    if (!InList()) {
        throw std::logic_error("glEndList outside a list");
    }
    current_ = &immediate;
    immediate.push_back({Op::EndList});
}

bool RecordingGl::IsList(GLuint list) {
    immediate.push_back({Op::IsList, 0, 0, {}, list});
    return lists.count(list) != 0;
}

void RecordingGl::DeleteLists(GLuint list, GLsizei range) {
    immediate.push_back({Op::DeleteLists, static_cast<GLenum>(range), 0, {}, list});
    for (GLsizei i = 0; i < range; ++i) {
        lists.erase(list + i);
        reserved_.erase(list + i);
    }
}

GLuint RecordingGl::GenLists(GLsizei range) {
    // Like OpenGL: the lowest run of unused names.
    for (GLuint first = 1;; ++first) {
        bool free = true;
        for (GLsizei i = 0; i < range && free; ++i) {
            free = lists.count(first + i) == 0 && reserved_.count(first + i) == 0;
        }
        if (free) {
            for (GLsizei i = 0; i < range; ++i) {
                reserved_[first + i] = true;
            }
            immediate.push_back({Op::GenLists, static_cast<GLenum>(range), 0, {}, first});
            return first;
        }
    }
}

Mat4 Identity() {
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

Mat4 Multiply(const Mat4& a, const Mat4& b) {
    Mat4 r{};
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            double s = 0;
            for (int k = 0; k < 4; ++k) {
                s += a[k * 4 + row] * b[col * 4 + k];
            }
            r[col * 4 + row] = s;
        }
    }
    return r;
}

Mat4 TranslationMatrix(double x, double y, double z) {
    Mat4 m = Identity();
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

Mat4 RotationMatrix(double angleDeg, double x, double y, double z) {
    const double len = std::sqrt(x * x + y * y + z * z);
    if (len == 0) {
        return Identity();
    }
    x /= len;
    y /= len;
    z /= len;
    const double a = angleDeg * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a), t = 1 - c;
    Mat4 m = Identity();
    m[0] = t * x * x + c;
    m[1] = t * x * y + s * z;
    m[2] = t * x * z - s * y;
    m[4] = t * x * y - s * z;
    m[5] = t * y * y + c;
    m[6] = t * y * z + s * x;
    m[8] = t * x * z + s * y;
    m[9] = t * y * z - s * x;
    m[10] = t * z * z + c;
    return m;
}

std::array<double, 3> Transform(const Mat4& m, const std::array<double, 3>& p) {
    return {m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12],
            m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13],
            m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14]};
}

std::array<double, 3> TransformDirection(const Mat4& m, const std::array<double, 3>& d) {
    // The frames here are rigid (rotations and translations), so the rotation part serves.
    return {m[0] * d[0] + m[4] * d[1] + m[8] * d[2], m[1] * d[0] + m[5] * d[1] + m[9] * d[2],
            m[2] * d[0] + m[6] * d[1] + m[10] * d[2]};
}

namespace {

struct ReplayState {
    const RecordingGl& gl;
    Replay out;
    std::vector<Mat4> stack;
    std::array<double, 3> normal{0, 0, 1};
    Primitive* open = nullptr;
    int depth = 0;
};

void Run(ReplayState& st, const CommandList& commands, int nesting) {
    if (nesting > 64) {
        throw std::runtime_error("display lists nested too deep");
    }
    for (const Command& c : commands) {
        Mat4& top = st.stack.back();
        switch (c.op) {
        case Op::Begin:
            st.out.primitives.push_back({c.a, {}, st.out.finalColour});
            st.open = &st.out.primitives.back();
            break;
        case Op::End:
            st.open = nullptr;
            break;
        case Op::Vertex: {
            const std::array<double, 3> p{c.v[0], c.v[1], c.v[2]};
            if (st.open == nullptr) {
                throw std::runtime_error("vertex outside glBegin/glEnd");
            }
            st.open->vertices.push_back({Transform(top, p), TransformDirection(top, st.normal), p});
            break;
        }
        case Op::Normal:
            st.normal = {c.v[0], c.v[1], c.v[2]};
            break;
        case Op::Color3:
        case Op::Color4:
            st.out.finalColour = c.v;
            break;
        case Op::Translate:
            top = Multiply(top, TranslationMatrix(c.v[0], c.v[1], c.v[2]));
            break;
        case Op::Rotate:
            top = Multiply(top, RotationMatrix(c.v[0], c.v[1], c.v[2], c.v[3]));
            break;
        case Op::PushMatrix:
            st.stack.push_back(top);
            ++st.depth;
            break;
        case Op::PopMatrix:
            if (st.stack.size() > 1) {
                st.stack.pop_back();
            }
            --st.depth;
            st.out.minDepth = std::min(st.out.minDepth, st.depth);
            break;
        case Op::CallList: {
            auto it = st.gl.lists.find(c.list);
            if (it != st.gl.lists.end()) {
                Run(st, it->second, nesting + 1);
            }
            break;
        }
        default:
            break;
        }
    }
}

} // namespace

Replay Flatten(const RecordingGl& gl, const CommandList& commands, const Mat4& start) {
    ReplayState st{gl, {}, {start}};
    Run(st, commands, 0);
    st.out.finalMatrix = st.stack.back();
    st.out.finalDepth = st.depth;
    return st.out;
}

Replay FlattenList(const RecordingGl& gl, GLuint list, const Mat4& start) {
    auto it = gl.lists.find(list);
    if (it == gl.lists.end()) {
        throw std::runtime_error("no such list");
    }
    return Flatten(gl, it->second, start);
}

namespace {

using Vec3 = std::array<double, 3>;

Vec3 Sub(const Vec3& a, const Vec3& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// Corners in the order OpenGL draws them, counter-clockwise for a front face.
Face MakeFace(int index, std::initializer_list<const Vertex*> corners) {
    Face f;
    f.index = index;
    std::vector<const Vertex*> c(corners);
    for (const Vertex* v : c) {
        for (int i = 0; i < 3; ++i) {
            f.centre[i] += v->position[i] / static_cast<double>(c.size());
            f.normalSum[i] += v->normal[i];
        }
    }
    if (c.size() == 3) {
        f.front = Cross(Sub(c[1]->position, c[0]->position), Sub(c[2]->position, c[0]->position));
    } else {
        // The diagonals' cross product: twice the area of a planar quad, along its front.
        f.front = Cross(Sub(c[2]->position, c[0]->position), Sub(c[3]->position, c[1]->position));
    }
    return f;
}

} // namespace

std::vector<Face> Faces(const Primitive& primitive) {
    const std::vector<Vertex>& v = primitive.vertices;
    const int n = static_cast<int>(v.size());
    std::vector<Face> faces;
    switch (primitive.mode) {
    case GL_QUADS:
        for (int i = 0; i + 3 < n; i += 4) {
            faces.push_back(MakeFace(i / 4, {&v[i], &v[i + 1], &v[i + 2], &v[i + 3]}));
        }
        break;
    case GL_QUAD_STRIP:
        for (int i = 0; i + 3 < n; i += 2) {
            faces.push_back(MakeFace(i / 2, {&v[i], &v[i + 1], &v[i + 3], &v[i + 2]}));
        }
        break;
    case GL_POLYGON:
        for (int i = 1; i + 1 < n; ++i) {
            faces.push_back(MakeFace(i - 1, {&v[0], &v[i], &v[i + 1]}));
        }
        break;
    default:
        throw std::runtime_error("no faces for this primitive mode");
    }
    return faces;
}

bool SamePlace(const Vertex& a, const Vertex& b, double tolerance) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(a.position[i] - b.position[i]) > tolerance) {
            return false;
        }
    }
    return true;
}

bool StripCloses(const Primitive& strip) {
    const std::vector<Vertex>& v = strip.vertices;
    const std::size_t n = v.size();
    return n >= 4 && SamePlace(v[0], v[n - 2]) && SamePlace(v[1], v[n - 1]);
}

std::string OpName(Op op) {
    static const char* names[] = {
        "Begin",      "End",           "Vertex",    "Normal",      "Color3",     "Color4",
        "Materialfv", "ColorMaterial", "Translate", "Rotate",      "PushMatrix", "PopMatrix",
        "Enable",     "Disable",       "BlendFunc", "PushAttrib",  "PopAttrib",  "NewList",
        "EndList",    "CallList",      "IsList",    "DeleteLists", "GenLists"};
    return names[static_cast<int>(op)];
}

int CountOps(const CommandList& commands, Op op) {
    int n = 0;
    for (const Command& c : commands) {
        n += c.op == op;
    }
    return n;
}

} // namespace testing_support
