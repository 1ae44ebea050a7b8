// SPDX-License-Identifier: MIT
#include "opengl_sink.h"

namespace engine {

void OpenGlSink::Begin(GLenum mode) {
    glBegin(mode);
}
void OpenGlSink::End() {
    glEnd();
}
void OpenGlSink::Vertex(GLfloat x, GLfloat y, GLfloat z) {
    glVertex3f(x, y, z);
}
void OpenGlSink::Normal(GLfloat x, GLfloat y, GLfloat z) {
    glNormal3f(x, y, z);
}
void OpenGlSink::Color3(GLfloat r, GLfloat g, GLfloat b) {
    glColor3f(r, g, b);
}
void OpenGlSink::Color4(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    glColor4f(r, g, b, a);
}
void OpenGlSink::Materialfv(GLenum face, GLenum pname, const GLfloat* params) {
    glMaterialfv(face, pname, params);
}
void OpenGlSink::ColorMaterial(GLenum face, GLenum mode) {
    glColorMaterial(face, mode);
}
void OpenGlSink::Translate(GLfloat x, GLfloat y, GLfloat z) {
    glTranslatef(x, y, z);
}
void OpenGlSink::Rotate(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    glRotatef(angle, x, y, z);
}
void OpenGlSink::PushMatrix() {
    glPushMatrix();
}
void OpenGlSink::PopMatrix() {
    glPopMatrix();
}
void OpenGlSink::Enable(GLenum cap) {
    glEnable(cap);
}
void OpenGlSink::Disable(GLenum cap) {
    glDisable(cap);
}
void OpenGlSink::BlendFunc(GLenum sfactor, GLenum dfactor) {
    glBlendFunc(sfactor, dfactor);
}
void OpenGlSink::PushAttrib(GLbitfield mask) {
    glPushAttrib(mask);
}
void OpenGlSink::PopAttrib() {
    glPopAttrib();
}
void OpenGlSink::NewList(GLuint list, GLenum mode) {
    glNewList(list, mode);
}
void OpenGlSink::EndList() {
    glEndList();
}
void OpenGlSink::CallList(GLuint list) {
    glCallList(list);
}
bool OpenGlSink::IsList(GLuint list) {
    return glIsList(list) == GL_TRUE;
}
void OpenGlSink::DeleteLists(GLuint list, GLsizei range) {
    glDeleteLists(list, range);
}
GLuint OpenGlSink::GenLists(GLsizei range) {
    return glGenLists(range);
}

} // namespace engine
