// SPDX-License-Identifier: MIT
#pragma once
// The crank star as data: the crankshaft seen along its axis at a crank angle, each throw with
// the cylinders that share its pin, the two banks' axes, and the ignitions around a working
// cycle. Taken from the engine's pose, the same value the view's crankshaft and pistons are
// placed from, so the star cannot show another crankshaft than the view.

#include <vector>

#include "pose.h"

namespace chart {

// Angles in degrees, counter-clockwise about the crank axis seen from the gear end, from the
// scene's +x: the frame the view builds the engine in.
struct StarThrow {
    int index = 0;      // 1 at the free end to n/2 at the gear end
    double pin = 0;     // where its crank pin stands
    int firstBank = 0;  // the cylinder of the first bank on its pin
    int secondBank = 0; // and of the second
};

struct StarIgnition {
    int cylinder = 0;
    int crankAngle = 0; // where its phase is 360, 0 to 719
};

struct CrankStar {
    engine::EngineState engine;
    int crankAngle = 0;
    bool clockwise = true;
    int lastFired = 0;
    std::vector<StarThrow> throws;       // by index
    double firstBankAxis = 0;            // where the first bank's cylinders point; their pin's top
    double secondBankAxis = 0;           // dead centre lies in the same direction
    std::vector<StarIgnition> ignitions; // in firing order, as the engine turns

    // The throw that carries the cylinder, or nullptr.
    const StarThrow* ThrowOf(int cylinder) const;
};

CrankStar BuildCrankStar(const engine::EnginePose& pose, int lastFired);

} // namespace chart
