// SPDX-License-Identifier: MIT
#include "kinematics.h"

#include <cmath>
#include <numbers>

#include "parameters.h"

namespace engine {

namespace {

constexpr double FullTurn = 360.0;
constexpr double HalfTurn = FullTurn / 2.0;

} // namespace

double ReduceBankAngle(double angle) {
    // The throw phase is never reduced, so several whole turns may have to come off.
    while (angle >= FullTurn) {
        angle -= FullTurn;
    }
    while (angle < 0.0) {
        angle += FullTurn;
    }
    return angle;
}

BankPose SliderCrank(double bankCrankAngle) {
    const double angle = bankCrankAngle * std::numbers::pi / HalfTurn;
    const double sine = std::sin(angle);
    const double x = (CrankRadius / RodLength) * sine;
    // arcsin, formed through arctan; |x| <= r / L keeps the root away from zero.
    const double rodAngle = std::atan(x / std::sqrt(1.0 - x * x)) * HalfTurn / std::numbers::pi;
    const double offset = CrankRadius * sine;
    const double lift =
        std::sqrt(RodLength * RodLength - offset * offset) - CrankRadius * std::cos(angle);
    return {rodAngle, lift};
}

} // namespace engine
