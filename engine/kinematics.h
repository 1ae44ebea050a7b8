// SPDX-License-Identifier: MIT
#pragma once
// Slider-crank relation of one cylinder. Pure computation, no OpenGL.

namespace engine {

// Reduces a bank crank angle into 0 <= a < 360 by whole turns.
double ReduceBankAngle(double angle);

struct BankPose {
    double rodAngle; // degrees, arcsin((r / L) sin a)
    double lift;     // piston-pin distance from the crank axis
};

// Pose of piston and rod for a reduced bank crank angle in degrees.
BankPose SliderCrank(double bankCrankAngle);

} // namespace engine
