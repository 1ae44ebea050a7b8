// SPDX-License-Identifier: MIT
#pragma once
// The engine's moment as a value: for a layout, a crank angle and the step that led there,
// where every throw, piston and rod stands, which phase and gas colour every cylinder has and
// which cylinder ignites. Worked out in one go before anything is drawn; the scene build, the
// chart and the exporter only read it. Pure computation, no OpenGL.

#include <array>
#include <cstdint>
#include <optional>

#include "parameters.h"
#include "phase.h"
#include "throw_angles.h"

namespace engine {

// One cylinder, indexed by its number.
struct CylinderPose {
    double BankCrankAngle = 0; // reduced into 0 <= a < 360
    double RodAngle = 0;       // degrees
    double PistonLift = 0;     // piston-pin distance from the crank axis
    int Phase = 0;             // 1 to 720
    ChannelBytes Colour{};     // of its gas column
    bool Ignites = false;      // registered as firing by the build of this pose
};

struct EnginePose {
    EngineState Engine;
    int CrankAngle = 0;
    bool Clockwise = true;
    // Indices 1 to Throws(): throw i's turn against throw i - 1, and its running crank angle
    // (the crank angle plus the rounded turns up to it, never reduced).
    ThrowAngleArray ThrowAngles{};
    std::array<std::int32_t, MaxThrows + 1> ThrowPhase{};
    // Indices 1 to CylinderCount.
    std::array<CylinderPose, MaxCylinders + 1> Cylinders{};

    int Throws() const { return Engine.Throws(); }
    // The cylinder that ignites in this pose, 0 when none does (at most one can: the firing
    // interval is far wider than a step).
    int Ignition() const;
};

// The pose at `crankAngle`. `stepFrom` is the crank angle of the build before, when the engine
// got here by one animation step; a cylinder whose top dead centre that step jumped over,
// ignition window and all, is then registered here. The gas colours are the palette's.
EnginePose ComputePose(const EngineState& engine, int crankAngle, bool clockwise,
                       std::optional<int> stepFrom = std::nullopt,
                       Palette palette = Palette::Standard);

// Whether a step between two phases of one cylinder (1 to 720), `step` degrees in the
// direction of travel, jumped over the whole ignition window without landing in it.
bool StepSkipsIgnition(int phaseBefore, int step, bool clockwise);

// The cylinder that fired last at `crankAngle` for an engine turning in the given direction:
// the one whose phase lies in the ignition window, else the one that passed top dead centre
// most recently. What the ignition indicator shows after a scene build of the animation (at
// start-up and after a change of layout too).
int LastFired(const EngineState& engine, int crankAngle, bool clockwise);

// The cylinder whose phase has reached 360 most recently in time, as the engine turns this way,
// and the crank degrees since. A cylinder standing at 360 has fired (0 degrees ago); one degree
// short of it in time, it has not. The rule for the crank moved by degrees, whatever the step
// width.
struct RecentIgnition {
    int cylinder = 0;
    int degreesAgo = 0;
};
RecentIgnition LastIgnition(const EngineState& engine, int crankAngle, bool clockwise);

// Crank degrees from `crankAngle` to the nearest angle where a cylinder's phase is 360, with the
// crank angle rising or falling; 1 to 720, so that from an ignition it is the next one.
int DegreesToIgnition(const EngineState& engine, int crankAngle, bool rising);

// The crank angle at which the cylinder's phase is 360: its top dead centre at the end of
// compression, where it fires.
int IgnitionAngle(const EngineState& engine, int cylinder);

// The cylinders in the order in which they fire when the engine turns this way.
std::array<int, MaxCylinders> FiringSequence(const EngineState& engine, bool clockwise);

} // namespace engine
