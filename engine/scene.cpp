#include "scene.h"

#include <cmath>

#include "circle.h"
#include "crankshaft.h"
#include "emit.h"
#include "kinematics.h"
#include "phase.h"
#include "piston_rod.h"

namespace engine {

namespace {

// A channel byte maps onto 0..1 by this divisor, so 255 stays just below full intensity.
constexpr float ColourDivisor = 256.0f;
constexpr float GasAlpha = 0.5f;

// Places one cylinder's piston and rod in the bank frame now in place, its axis +y, after a
// move of zStep along the crank axis; returns to the crank axis and gives the piston lift.
double PlaceBank(GlSink& gl, double bankCrankAngle, double zStep) {
    const BankPose pose = SliderCrank(ReduceBankAngle(bankCrankAngle));
    Move(gl, 0.0, pose.lift, zStep);
    gl.CallList(PistonList);
    Turn(gl, pose.rodAngle);
    gl.CallList(RodList);
    Turn(gl, -pose.rodAngle);
    Move(gl, 0.0, -pose.lift, 0.0);
    return pose.lift;
}

} // namespace

void BuildScene(GlSink& gl, EngineState& engine, const SceneContext& context, GLuint& sceneList,
                IgnitionListener& ignition) {
    // A missing scene list means start-up or a new layout: the parts must match it first.
    if (!gl.IsList(sceneList)) {
        CompilePistonList(gl);
        CompileRodList(gl, context.DisplayMode);
        CompileCrankshaftList(gl, engine, context.DisplayMode);
    }
    CompileSceneList(gl, engine, context, sceneList, ignition);
}

void CompileSceneList(GlSink& gl, EngineState& engine, const SceneContext& context,
                      GLuint& sceneList, IgnitionListener& ignition) {
    if (gl.IsList(sceneList)) {
        gl.DeleteLists(sceneList, 1);
    }
    sceneList = gl.GenLists(1);
    gl.NewList(sceneList, GL_COMPILE);
    gl.PushMatrix();
    SetPartMaterial(gl);

    // Half the throws' length: their midpoint stays at the same z in every layout.
    Move(gl, 0.0, -RodLength / 2.0, ThrowPitch * engine.CylinderCount / 4.0);
    Turn(gl, context.CrankAngle);
    gl.CallList(CrankshaftList);
    Turn(gl, -context.CrankAngle);

    // Back to the start of throw 1, past the end journal.
    const int throws = engine.Throws();
    Move(gl, 0.0, 0.0, -2.0 * JournalLength - ThrowPitch * throws);
    engine.ThrowPhase = context.CrankAngle;
    for (int i = 1; i <= throws; ++i) {
        PlaceThrow(gl, engine, i);
    }
    GasColumnPass(gl, engine, context, ignition);

    gl.PopMatrix();
    gl.EndList();
}

void PlaceThrow(GlSink& gl, EngineState& engine, int throwIndex) {
    engine.ThrowPhase += static_cast<std::int32_t>(std::lrint(engine.ThrowAngles[throwIndex]));
    const double halfBank = engine.BankAngle / 2.0;

    Turn(gl, -halfBank);
    engine.PistonLift[throwIndex] =
        PlaceBank(gl, engine.ThrowPhase + halfBank, JournalLength + PinLength);
    Turn(gl, engine.BankAngle);
    engine.PistonLift[throwIndex + engine.Throws()] =
        PlaceBank(gl, engine.ThrowPhase - halfBank, 2.0 * RodHalfThickness);
    Turn(gl, -halfBank);
}

void GasColumnPass(GlSink& gl, const EngineState& engine, const SceneContext& context,
                   IgnitionListener& ignition) {
    gl.Enable(GL_BLEND);
    gl.BlendFunc(GL_SRC_ALPHA, GL_SRC_COLOR);
    // From the gear end back to the far end, second bank before first: with depth testing on,
    // this order decides which column tints which.
    const int throws = engine.Throws();
    const double halfBank = engine.BankAngle / 2.0;
    for (int i = 1; i <= throws; ++i) {
        const auto second = static_cast<std::int16_t>(engine.CylinderCount - i + 1);
        const auto first = static_cast<std::int16_t>(throws - i + 1);

        PhaseColour(gl, engine, context, ignition, second);
        Turn(gl, halfBank);
        DrawGasColumn(gl, engine.PistonLift[second] + PistonTop);
        Turn(gl, -engine.BankAngle);
        Move(gl, 0.0, 0.0, -2.0 * RodHalfThickness);

        PhaseColour(gl, engine, context, ignition, first);
        DrawGasColumn(gl, engine.PistonLift[first] + PistonTop);
        Turn(gl, halfBank);
        Move(gl, 0.0, 0.0, -ThrowPitch + 2.0 * RodHalfThickness);
    }
    gl.Disable(GL_BLEND);
}

void PhaseColour(GlSink& gl, const EngineState& engine, const SceneContext& context,
                 IgnitionListener& ignition, std::int16_t number) {
    const int phase = CylinderPhase(engine, context.CrankAngle, number);
    if (InIgnitionWindow(phase, engine.StepWidth)) {
        ignition.OnIgnition(number);
    }
    const ChannelBytes bytes = PhaseColourBytes(phase, context.Clockwise);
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
