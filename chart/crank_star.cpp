// SPDX-License-Identifier: MIT
#include "crank_star.h"

namespace chart {

namespace {

// A crank pin stands a quarter turn behind its throw's running angle (the throw is built with
// its pin towards -y).
constexpr double PinBehind = 90.0;
constexpr double Upright = 90.0;

} // namespace

const StarThrow* CrankStar::ThrowOf(int cylinder) const {
    for (const StarThrow& t : throws) {
        if (t.firstBank == cylinder || t.secondBank == cylinder) {
            return &t;
        }
    }
    return nullptr;
}

CrankStar BuildCrankStar(const engine::EnginePose& pose, int lastFired) {
    CrankStar star;
    star.engine = pose.Engine;
    star.crankAngle = pose.CrankAngle;
    star.clockwise = pose.Clockwise;
    star.lastFired = lastFired;
    const int throws = pose.Throws();
    for (int i = 1; i <= throws; ++i) {
        star.throws.push_back({i, pose.ThrowPhase[i] - PinBehind, i, i + throws});
    }
    const double halfBank = pose.Engine.BankAngle / 2.0;
    star.firstBankAxis = Upright - halfBank;
    star.secondBankAxis = Upright + halfBank;
    const auto sequence = engine::FiringSequence(pose.Engine, pose.Clockwise);
    for (int i = 0; i < pose.Engine.CylinderCount; ++i) {
        const int cylinder = sequence[i];
        star.ignitions.push_back({cylinder, engine::IgnitionAngle(pose.Engine, cylinder)});
    }
    return star;
}

} // namespace chart
