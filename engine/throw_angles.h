// SPDX-License-Identifier: MIT
#pragma once
// The turn of every crank throw against the one before, derived from the firing order. Pure
// computation, no OpenGL.

#include <array>

#include "parameters.h"

namespace engine {

using ThrowAngleArray = std::array<double, MaxThrows + 1>;

// Writes throwAngles[1 .. cylinderCount div 2] from the firing order; higher entries are left
// as they are.
void ComputeThrowAngles(int cylinderCount, ThrowAngleArray& throwAngles);

} // namespace engine
