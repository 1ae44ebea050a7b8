// SPDX-License-Identifier: MIT
#pragma once
// Faces of round pieces whose axis runs parallel to z: the rod eyes and the crankshaft's pins,
// journals and flange. Coordinates are computed in double and handed over as single.

#include <cmath>

#include "circle.h"
#include "gl_sink.h"

namespace engine {

// The side a flat face's front looks to.
enum class Facing { PlusZ, MinusZ };

// A circle parallel to the xy plane, centred on (0, centreY).
struct RoundSection {
    int segments;
    double radius;
    double centreY = 0.0;
};

inline void SectionVertex(GlSink& gl, const RoundSection& c, int k, double z) {
    const double a = SegmentAngle(k, c.segments);
    gl.Vertex(static_cast<GLfloat>(c.radius * std::cos(a)),
              static_cast<GLfloat>(c.radius * std::sin(a) + c.centreY), static_cast<GLfloat>(z));
}

// Points k = from ... to, in either direction, in the plane z.
inline void SectionSweep(GlSink& gl, const RoundSection& c, int from, int to, double z) {
    const int step = from <= to ? 1 : -1;
    for (int k = from; k != to + step; k += step) {
        SectionVertex(gl, c, k, z);
    }
}

inline void RadialNormal(GlSink& gl, int k, int segments) {
    const double a = SegmentAngle(k, segments);
    gl.Normal(static_cast<GLfloat>(std::cos(a)), static_cast<GLfloat>(std::sin(a)), 0.0f);
}

// Side surface between two planes. Each pair gives the upper vertex first and the pairs follow
// the angle upwards, so every quad faces outwards; k runs to n so the strip closes on itself.
inline void Mantle(GlSink& gl, const RoundSection& c, double zUpper, double zLower) {
    gl.Begin(GL_QUAD_STRIP);
    for (int k = 0; k <= c.segments; ++k) {
        RadialNormal(gl, k, c.segments);
        SectionVertex(gl, c, k, zUpper);
        SectionVertex(gl, c, k, zLower);
    }
    gl.End();
}

// Flat end face of n vertices (k = 0 is left out, k = n stands for it). Growing angle is
// counter-clockwise seen from +z, so the face towards -z runs the other way round.
inline void EndDisc(GlSink& gl, const RoundSection& c, double z, Facing facing) {
    gl.Begin(GL_POLYGON);
    if (facing == Facing::PlusZ) {
        gl.Normal(0.0f, 0.0f, 1.0f);
        SectionSweep(gl, c, 1, c.segments, z);
    } else {
        gl.Normal(0.0f, 0.0f, -1.0f);
        SectionSweep(gl, c, c.segments, 1, z);
    }
    gl.End();
}

} // namespace engine
