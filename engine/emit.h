// SPDX-License-Identifier: MIT
#pragma once
// Small emitters shared by the part and scene builds. Values are computed in double precision
// and handed to OpenGL as single, as it takes them.

#include "gl_sink.h"
#include "parameters.h"

namespace engine {

inline void Vertex(GlSink& gl, double x, double y, double z) {
    gl.Vertex(static_cast<GLfloat>(x), static_cast<GLfloat>(y), static_cast<GLfloat>(z));
}

inline void Normal(GlSink& gl, double x, double y, double z) {
    gl.Normal(static_cast<GLfloat>(x), static_cast<GLfloat>(y), static_cast<GLfloat>(z));
}

inline void Move(GlSink& gl, double x, double y, double z) {
    gl.Translate(static_cast<GLfloat>(x), static_cast<GLfloat>(y), static_cast<GLfloat>(z));
}

// Turns about the crank axis (z), degrees, counter-clockwise seen from +z.
inline void Turn(GlSink& gl, double degrees) {
    gl.Rotate(static_cast<GLfloat>(degrees), 0.0f, 0.0f, 1.0f);
}

// The material of the shaft, the rods and the scene, on both faces; colour tracking then
// replaces ambient and diffuse with the current colour.
inline void SetPartMaterial(GlSink& gl) {
    gl.Materialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, PartAmbientDiffuse.data());
    gl.Materialfv(GL_FRONT_AND_BACK, GL_SPECULAR, PartSpecular.data());
    gl.Materialfv(GL_FRONT_AND_BACK, GL_SHININESS, &PartShininess);
}

} // namespace engine
