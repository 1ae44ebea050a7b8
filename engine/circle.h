// SPDX-License-Identifier: MIT
#pragma once
#include <numbers>

namespace engine {

// Angle of point k of a circle divided into n segments, formed as (2k)·π/n so that k = n lands
// on the same value in every routine that uses it.
inline double SegmentAngle(int k, int n) {
    return static_cast<double>(2 * k) * std::numbers::pi / static_cast<double>(n);
}

} // namespace engine
