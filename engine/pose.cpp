// SPDX-License-Identifier: MIT
#include "pose.h"

#include <cmath>

#include "design.h"
#include "kinematics.h"

namespace engine {

namespace {

// Phase of top dead centre at the end of compression.
constexpr int IgnitionPhase = WorkingCycle / 2;

std::int16_t Number(int cylinder) {
    return static_cast<std::int16_t>(cylinder);
}

CylinderPose PoseOf(const EngineState& engine, int cylinder, int crankAngle, double bankCrankAngle,
                    bool clockwise, Palette palette) {
    CylinderPose pose;
    pose.BankCrankAngle = ReduceBankAngle(bankCrankAngle);
    const BankPose bank = SliderCrank(pose.BankCrankAngle);
    pose.RodAngle = bank.rodAngle;
    pose.PistonLift = bank.lift;
    pose.Phase = CylinderPhase(engine, crankAngle, Number(cylinder));
    pose.Colour = PhaseColourBytes(pose.Phase, clockwise, palette);
    pose.Ignites = InIgnitionWindow(pose.Phase, engine.StepWidth);
    return pose;
}

} // namespace

int EnginePose::Ignition() const {
    for (int k = 1; k <= Engine.CylinderCount; ++k) {
        if (Cylinders[k].Ignites) {
            return k;
        }
    }
    return 0;
}

bool StepSkipsIgnition(int phaseBefore, int step, bool clockwise) {
    const int halfWidth = IgnitionHalfWidth(step);
    // Unwrapped: a phase that jumps the window lies within one step of top dead centre.
    if (clockwise) {
        return phaseBefore <= IgnitionPhase - halfWidth &&
               phaseBefore + step >= IgnitionPhase + halfWidth;
    }
    return phaseBefore >= IgnitionPhase + halfWidth &&
           phaseBefore - step <= IgnitionPhase - halfWidth;
}

EnginePose ComputePose(const EngineState& engine, int crankAngle, bool clockwise,
                       std::optional<int> stepFrom, Palette palette) {
    EnginePose pose;
    pose.Engine = engine;
    pose.CrankAngle = crankAngle;
    pose.Clockwise = clockwise;
    pose.ThrowAngles = DesignOf(engine).throwTurns;
    const int throws = engine.Throws();
    const double halfBank = engine.BankAngle / 2.0;
    std::int32_t throwPhase = crankAngle;
    for (int i = 1; i <= throws; ++i) {
        throwPhase += static_cast<std::int32_t>(std::lrint(pose.ThrowAngles[i]));
        pose.ThrowPhase[i] = throwPhase;
        pose.Cylinders[i] =
            PoseOf(engine, i, crankAngle, throwPhase + halfBank, clockwise, palette);
        pose.Cylinders[i + throws] =
            PoseOf(engine, i + throws, crankAngle, throwPhase - halfBank, clockwise, palette);
    }
    if (stepFrom) {
        for (int k = 1; k <= engine.CylinderCount; ++k) {
            const int before = CylinderPhase(engine, *stepFrom, Number(k));
            pose.Cylinders[k].Ignites |= StepSkipsIgnition(before, engine.StepWidth, clockwise);
        }
    }
    return pose;
}

int LastFired(const EngineState& engine, int crankAngle, bool clockwise) {
    for (int k = 1; k <= engine.CylinderCount; ++k) {
        if (InIgnitionWindow(CylinderPhase(engine, crankAngle, Number(k)), engine.StepWidth)) {
            return k;
        }
    }
    return LastIgnition(engine, crankAngle, clockwise).cylinder;
}

RecentIgnition LastIgnition(const EngineState& engine, int crankAngle, bool clockwise) {
    RecentIgnition last{0, WorkingCycle};
    for (int k = 1; k <= engine.CylinderCount; ++k) {
        const int phase = CylinderPhase(engine, crankAngle, Number(k));
        // Crank degrees travelled since this cylinder's top dead centre.
        const int travelled = clockwise ? phase - IgnitionPhase : IgnitionPhase - phase;
        const int since = (travelled + WorkingCycle) % WorkingCycle;
        if (since < last.degreesAgo) {
            last = {k, since};
        }
    }
    return last;
}

int DegreesToIgnition(const EngineState& engine, int crankAngle, bool rising) {
    int nearest = WorkingCycle;
    for (int k = 1; k <= engine.CylinderCount; ++k) {
        const int ahead = IgnitionAngle(engine, k) - crankAngle;
        const int travel = ((rising ? ahead : -ahead) % WorkingCycle + WorkingCycle) % WorkingCycle;
        if (travel > 0 && travel < nearest) {
            nearest = travel;
        }
    }
    return nearest;
}

int IgnitionAngle(const EngineState& engine, int cylinder) {
    return IgnitionAngleOf(engine, cylinder);
}

std::array<int, MaxCylinders> FiringSequence(const EngineState& engine, bool clockwise) {
    std::array<int, MaxCylinders> sequence{};
    const FiringOrderRow& row = engine.FiringRow();
    const int n = engine.CylinderCount;
    for (int p = 0; p < n; ++p) {
        // Backwards, the order runs the other way round from the same first cylinder.
        sequence[p] = row[clockwise ? p + 1 : (n - p) % n + 1];
    }
    return sequence;
}

} // namespace engine
