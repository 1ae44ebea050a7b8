// SPDX-License-Identifier: MIT
#include "scene.h"

#include <cmath>

#include "circle.h"
#include "crankshaft.h"
#include "emit.h"
#include "piston_rod.h"

namespace engine {

namespace {

// A channel byte maps onto 0..1 by this divisor, so 255 stays just below full intensity.
constexpr float ColourDivisor = 256.0f;
constexpr float GasAlpha = 0.5f;

// Places one cylinder's piston and rod in the bank frame now in place, its axis +y, after a
// move of zStep along the crank axis; returns to the crank axis.
void PlaceBank(GlSink& gl, const CylinderPose& cylinder, double zStep) {
    Move(gl, 0.0, cylinder.PistonLift, zStep);
    gl.CallList(PistonList);
    Turn(gl, cylinder.RodAngle);
    gl.CallList(RodList);
    Turn(gl, -cylinder.RodAngle);
    Move(gl, 0.0, -cylinder.PistonLift, 0.0);
}

} // namespace

void BuildScene(GlSink& gl, const EnginePose& pose, int displayMode, GLuint& sceneList) {
    // A missing scene list means start-up or a new layout: the parts must match it first.
    if (!gl.IsList(sceneList)) {
        CompilePistonList(gl);
        CompileRodList(gl, displayMode);
        CompileCrankshaftList(gl, pose.Engine, displayMode);
    }
    CompileSceneList(gl, pose, sceneList);
}

void CompileSceneList(GlSink& gl, const EnginePose& pose, GLuint& sceneList) {
    if (gl.IsList(sceneList)) {
        gl.DeleteLists(sceneList, 1);
    }
    sceneList = gl.GenLists(1);
    gl.NewList(sceneList, GL_COMPILE);
    gl.PushMatrix();
    SetPartMaterial(gl);

    // Half the throws' length: their midpoint stays at the same z in every layout.
    Move(gl, 0.0, -RodLength / 2.0, ThrowPitch * pose.Engine.CylinderCount / 4.0);
    Turn(gl, pose.CrankAngle);
    gl.CallList(CrankshaftList);
    Turn(gl, -pose.CrankAngle);

    // Back to the start of throw 1, past the end journal.
    const int throws = pose.Throws();
    Move(gl, 0.0, 0.0, -2.0 * JournalLength - ThrowPitch * throws);
    for (int i = 1; i <= throws; ++i) {
        PlaceThrow(gl, pose, i);
    }
    GasColumnPass(gl, pose);

    gl.PopMatrix();
    gl.EndList();
}

void PlaceThrow(GlSink& gl, const EnginePose& pose, int throwIndex) {
    const double bankAngle = pose.Engine.BankAngle;
    const double halfBank = bankAngle / 2.0;
    Turn(gl, -halfBank);
    PlaceBank(gl, pose.Cylinders[throwIndex], JournalLength + PinLength);
    Turn(gl, bankAngle);
    PlaceBank(gl, pose.Cylinders[throwIndex + pose.Throws()], 2.0 * RodHalfThickness);
    Turn(gl, -halfBank);
}

void GasColumnPass(GlSink& gl, const EnginePose& pose) {
    // Blending and its function are the gas columns' alone: whatever was set before is back
    // after them.
    gl.PushAttrib(GL_COLOR_BUFFER_BIT);
    gl.Enable(GL_BLEND);
    gl.BlendFunc(GL_SRC_ALPHA, GL_SRC_COLOR);
    // From the gear end back to the far end, second bank before first: with depth testing on,
    // this order decides which column tints which.
    const int throws = pose.Throws();
    const double bankAngle = pose.Engine.BankAngle;
    const double halfBank = bankAngle / 2.0;
    for (int i = 1; i <= throws; ++i) {
        const auto second = static_cast<std::int16_t>(pose.Engine.CylinderCount - i + 1);
        const auto first = static_cast<std::int16_t>(throws - i + 1);

        PhaseColour(gl, pose, second);
        Turn(gl, halfBank);
        DrawGasColumn(gl, pose.Cylinders[second].PistonLift + PistonTop);
        Turn(gl, -bankAngle);
        Move(gl, 0.0, 0.0, -2.0 * RodHalfThickness);

        PhaseColour(gl, pose, first);
        DrawGasColumn(gl, pose.Cylinders[first].PistonLift + PistonTop);
        Turn(gl, halfBank);
        Move(gl, 0.0, 0.0, -ThrowPitch + 2.0 * RodHalfThickness);
    }
    gl.PopAttrib();
}

void PhaseColour(GlSink& gl, const EnginePose& pose, std::int16_t number) {
    const ChannelBytes bytes = pose.Cylinders[number].Colour;
    gl.Color4(static_cast<GLfloat>(bytes.red) / ColourDivisor,
              static_cast<GLfloat>(bytes.green) / ColourDivisor,
              static_cast<GLfloat>(bytes.blue) / ColourDivisor, GasAlpha);
}

void DrawGasColumn(GlSink& gl, double lower) {
    constexpr double radius = PistonRadius;
    constexpr double head = CylinderHeadHeight;
    constexpr int segments = PartSegments;

    // Falling angle, so the cap faces up; no bottom disc, the piston crown closes the column.
    gl.Begin(GL_POLYGON);
    Normal(gl, 0.0, 1.0, 0.0);
    for (int k = segments; k >= 1; --k) {
        const double a = SegmentAngle(k, segments);
        Vertex(gl, radius * std::cos(a), head, radius * std::sin(a));
    }
    gl.End();

    gl.Begin(GL_QUAD_STRIP);
    for (int k = 0; k <= segments; ++k) {
        const double a = SegmentAngle(k, segments);
        const double c = std::cos(a);
        const double s = std::sin(a);
        Normal(gl, c, 0.0, s);
        Vertex(gl, radius * c, lower, radius * s);
        Vertex(gl, radius * c, head, radius * s);
    }
    gl.End();
}

} // namespace engine
