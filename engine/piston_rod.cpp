// SPDX-License-Identifier: MIT
#include "piston_rod.h"

#include <array>
#include <cmath>
#include <numbers>

#include "circle.h"
#include "emit.h"
#include "parameters.h"
#include "round_faces.h"

namespace engine {

namespace {

constexpr double ShankHalfWidth = 2.0;
// Diagonal normals at the shank's corners let smooth shading round off the box's edges.
constexpr double ShankEdgeNormal = std::numbers::sqrt2 / 2.0;

constexpr std::array<GLfloat, 3> PistonColour = {0.0f, 1.0f, 0.0f};
constexpr std::array<GLfloat, 3> RodColour = {1.0f, 0.0f, 0.0f};

// --- Piston: its axis is y, so its circles lie in the xz plane --------------------------------

void PistonVertex(GlSink& gl, double radius, double y, int k) {
    const double a = SegmentAngle(k, PartSegments);
    gl.Vertex(static_cast<GLfloat>(radius * std::cos(a)), static_cast<GLfloat>(y),
              static_cast<GLfloat>(radius * std::sin(a)));
}

void PistonRadialNormal(GlSink& gl, int k) {
    const double a = SegmentAngle(k, PartSegments);
    gl.Normal(static_cast<GLfloat>(std::cos(a)), 0.0f, static_cast<GLfloat>(std::sin(a)));
}

enum class Towards { Up, Down, Outside, Axis };

// Growing angle in the xz plane turns clockwise seen from +y, so the upward face runs down.
void PistonDisc(GlSink& gl, double radius, double y, Towards side) {
    gl.Begin(GL_POLYGON);
    if (side == Towards::Up) {
        gl.Normal(0.0f, 1.0f, 0.0f);
        for (int k = PartSegments; k >= 1; --k) {
            PistonVertex(gl, radius, y, k);
        }
    } else {
        gl.Normal(0.0f, -1.0f, 0.0f);
        for (int k = 1; k <= PartSegments; ++k) {
            PistonVertex(gl, radius, y, k);
        }
    }
    gl.End();
}

// A wall round the axis: pairs lower then upper, following the angle upwards to face outwards
// and downwards to face the axis. Both walls carry the outward radial normal.
void PistonWall(GlSink& gl, double radius, double yLower, double yUpper, Towards side) {
    const bool outwards = side == Towards::Outside;
    gl.Begin(GL_QUAD_STRIP);
    for (int i = 0; i <= PartSegments; ++i) {
        const int k = outwards ? i : PartSegments - i;
        PistonRadialNormal(gl, k);
        PistonVertex(gl, radius, yLower, k);
        PistonVertex(gl, radius, yUpper, k);
    }
    gl.End();
}

void SkirtEdgeRing(GlSink& gl) {
    const double y = PistonTop - PistonHeight;
    gl.Begin(GL_QUAD_STRIP);
    gl.Normal(0.0f, -1.0f, 0.0f);
    for (int k = 0; k <= PartSegments; ++k) {
        PistonVertex(gl, PistonInnerRadius, y, k);
        PistonVertex(gl, PistonRadius, y, k);
    }
    gl.End();
}

// --- Rod ---------------------------------------------------------------------------------------

void DrawShank(GlSink& gl) {
    struct Corner {
        double x, z, normalX, normalZ;
    };
    const double w = ShankHalfWidth;
    const double d = RodShankHalfDepth;
    const double s = ShankEdgeNormal;
    // Round the box from z = -d over x = w and z = d back to the first corner, so that each
    // face's front looks away from the rod axis.
    const std::array<Corner, 5> corners = {{
        {-w, -d, -s, -s},
        {w, -d, s, -s},
        {w, d, s, s},
        {-w, d, -s, s},
        {-w, -d, -s, -s},
    }};
    gl.Begin(GL_QUAD_STRIP);
    for (const Corner& c : corners) {
        gl.Normal(static_cast<GLfloat>(c.normalX), 0.0f, static_cast<GLfloat>(c.normalZ));
        gl.Vertex(static_cast<GLfloat>(c.x), static_cast<GLfloat>(-RodLength),
                  static_cast<GLfloat>(c.z));
        gl.Vertex(static_cast<GLfloat>(c.x), 0.0f, static_cast<GLfloat>(c.z));
    }
    gl.End();
}

void EyeFaces(GlSink& gl, const RoundSection& eye) {
    EndDisc(gl, eye, RodHalfThickness, Facing::PlusZ);
    EndDisc(gl, eye, -RodHalfThickness, Facing::MinusZ);
}

} // namespace

void DrawPiston(GlSink& gl) {
    const double skirtEdge = PistonTop - PistonHeight;
    PistonDisc(gl, PistonRadius, PistonTop, Towards::Up);
    PistonWall(gl, PistonRadius, skirtEdge, PistonTop, Towards::Outside);
    PistonWall(gl, PistonInnerRadius, skirtEdge, 0.0, Towards::Axis);
    PistonDisc(gl, PistonInnerRadius, 0.0, Towards::Down);
    SkirtEdgeRing(gl);
}

void DrawRod(GlSink& gl, int displayMode) {
    const RoundSection smallEye{ShaftSegments, RodEyeRadius, 0.0};
    const RoundSection bigEye{ShaftSegments, RodEyeRadius, -RodLength};
    EyeFaces(gl, smallEye);
    Mantle(gl, smallEye, RodHalfThickness, -RodHalfThickness);
    DrawShank(gl);
    Mantle(gl, bigEye, RodHalfThickness, -RodHalfThickness);
    // Read once, at compile time: the list keeps this choice until it is compiled again.
    if (displayMode == DisplayLines) {
        EyeFaces(gl, bigEye);
    }
}

void CompilePistonList(GlSink& gl) {
    gl.NewList(PistonList, GL_COMPILE);
    gl.PushMatrix();
    gl.ColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    gl.Materialfv(GL_FRONT, GL_SPECULAR, PistonMaterial.data());
    // Shininess takes the vector's first component, 0: an even specular sheen, no highlight.
    gl.Materialfv(GL_FRONT, GL_SHININESS, PistonMaterial.data());
    gl.Color3(PistonColour[0], PistonColour[1], PistonColour[2]);
    DrawPiston(gl);
    // Back to OpenGL's own tracking of both faces, so that no later part depends on whether
    // a piston was drawn before it.
    gl.ColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    gl.PopMatrix();
    gl.EndList();
}

void CompileRodList(GlSink& gl, int displayMode) {
    gl.NewList(RodList, GL_COMPILE);
    gl.PushMatrix();
    SetPartMaterial(gl);
    gl.Color3(RodColour[0], RodColour[1], RodColour[2]);
    DrawRod(gl, displayMode);
    gl.PopMatrix();
    gl.EndList();
}

} // namespace engine
