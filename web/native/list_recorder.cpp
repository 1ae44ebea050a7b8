// SPDX-License-Identifier: MIT
#include "list_recorder.h"

namespace web {

namespace {
// The meaning of a, b and v depends on the operation; Rotate, for one, keeps the angle in v[0] and
// the axis after it.
Command Make(Command::Op op, GLenum a = 0, GLenum b = 0, float x = 0, float y = 0, float z = 0,
             float w = 0) {
    Command c{op};
    c.a = a;
    c.b = b;
    c.v[0] = x;
    c.v[1] = y;
    c.v[2] = z;
    c.v[3] = w;
    return c;
}
} // namespace

// Name 0 means no list is open. A command given then is counted and dropped.
void ListRecorder::Add(const Command& c) {
    if (recording_ == 0) {
        ++stray_;
        return;
    }
    lists_[recording_].push_back(c);
}

void ListRecorder::Begin(GLenum mode) {
    Add(Make(Command::Op::Begin, mode));
}
void ListRecorder::End() {
    Add(Make(Command::Op::End));
}
void ListRecorder::Vertex(GLfloat x, GLfloat y, GLfloat z) {
    Add(Make(Command::Op::Vertex, 0, 0, x, y, z));
}
void ListRecorder::Normal(GLfloat x, GLfloat y, GLfloat z) {
    Add(Make(Command::Op::Normal, 0, 0, x, y, z));
}
// Recorded as a four-value colour with alpha 1, so evaluation has one form to handle.
void ListRecorder::Color3(GLfloat r, GLfloat g, GLfloat b) {
    Add(Make(Command::Op::Colour, 0, 0, r, g, b, 1.0F));
}
void ListRecorder::Color4(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    Add(Make(Command::Op::Colour, 0, 0, r, g, b, a));
}
void ListRecorder::Materialfv(GLenum face, GLenum pname, const GLfloat* params) {
    // Shininess is one value; every other parameter four.
    if (pname == GL_SHININESS) {
        // Only params[0] is read, as the caller may point at a single float.
        Add(Make(Command::Op::Material, face, pname, params[0]));
    } else {
        Add(Make(Command::Op::Material, face, pname, params[0], params[1], params[2], params[3]));
    }
}
void ListRecorder::ColorMaterial(GLenum face, GLenum mode) {
    Add(Make(Command::Op::ColourMaterial, face, mode));
}
void ListRecorder::Translate(GLfloat x, GLfloat y, GLfloat z) {
    Add(Make(Command::Op::Translate, 0, 0, x, y, z));
}
void ListRecorder::Rotate(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    Add(Make(Command::Op::Rotate, 0, 0, angle, x, y, z));
}
void ListRecorder::PushMatrix() {
    Add(Make(Command::Op::Push));
}
void ListRecorder::PopMatrix() {
    Add(Make(Command::Op::Pop));
}
void ListRecorder::Enable(GLenum cap) {
    Add(Make(Command::Op::Enable, cap));
}
void ListRecorder::Disable(GLenum cap) {
    Add(Make(Command::Op::Disable, cap));
}
void ListRecorder::BlendFunc(GLenum sfactor, GLenum dfactor) {
    Add(Make(Command::Op::BlendFunc, sfactor, dfactor));
}
void ListRecorder::PushAttrib(GLbitfield mask) {
    Add(Make(Command::Op::PushAttrib, mask));
}
void ListRecorder::PopAttrib() {
    Add(Make(Command::Op::PopAttrib));
}

// Recording a name again drops its old commands at once. The mode is ignored: commands are only
// stored, even if the caller asks for execution too.
void ListRecorder::NewList(GLuint list, GLenum /*mode*/) {
    recording_ = list;
    lists_[list].clear();
}

// Completion order matters to whoever evaluates the lists, since a part must be evaluated before a
// list that calls it.
void ListRecorder::EndList() {
    compiled_.push_back(recording_);
    recording_ = 0;
}

// Only the name is stored; the called list's commands are not copied in.
void ListRecorder::CallList(GLuint list) {
    Add(Make(Command::Op::CallList, list));
}

bool ListRecorder::IsList(GLuint list) {
    return lists_.count(list) != 0;
}

// Names without a list are passed over. compiled_ is left alone, so TakeCompiled can still return
// a deleted name, for which List gives null.
void ListRecorder::DeleteLists(GLuint list, GLsizei range) {
    for (GLsizei i = 0; i < range; ++i) {
        lists_.erase(list + static_cast<GLuint>(i));
    }
}

GLuint ListRecorder::GenLists(GLsizei range) {
    // The lowest free names from the start, as a deleted scene list's name is free again.
    GLuint first = FirstGeneratedName;
    for (GLsizei i = 0; i < range; ++i) {
        // A taken name restarts the search just past it; i = -1 becomes 0 on the next step. With
        // 1000 and 1002 taken and a range of 2, first moves to 1001, then to 1003, which is
        // returned.
        if (IsList(first + static_cast<GLuint>(i))) {
            first += static_cast<GLuint>(i) + 1;
            i = -1;
        }
    }
    // Reserved as OpenGL reserves them: empty lists until compiled.
    for (GLsizei i = 0; i < range; ++i) {
        // The lookup alone inserts an empty list, so IsList holds and the next GenLists skips the
        // name.
        lists_[first + static_cast<GLuint>(i)];
    }
    return first;
}

// The pointer stays valid until that list is deleted, as map entries do not move, but recording
// the name again changes what it points to.
const CommandList* ListRecorder::List(GLuint list) const {
    const auto it = lists_.find(list);
    return it == lists_.end() ? nullptr : &it->second;
}

std::vector<GLuint> ListRecorder::TakeCompiled() {
    std::vector<GLuint> done;
    // The swap empties compiled_, so each completion is reported once.
    done.swap(compiled_);
    return done;
}

} // namespace web
