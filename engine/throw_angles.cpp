// SPDX-License-Identifier: MIT
#include "throw_angles.h"

#include <cmath>

namespace engine {

namespace {
constexpr double FullTurn = 360.0;
} // namespace

void ComputeThrowAngles(int cylinderCount, ThrowAngleArray& throwAngles) {
    const int throws = cylinderCount / 2;
    const FiringOrderRow& order = FiringOrder[throws];
    throwAngles[1] = 0.0;
    // The search resumes where the previous throw's cylinder was found, so steps counts the
    // firing positions from cylinder i - 1 forward to cylinder i.
    int s = 1;
    for (int i = 2; i <= throws; ++i) {
        int steps = 0;
        while (order[s] != i) {
            s = s == cylinderCount ? 1 : s + 1;
            ++steps;
        }
        // Throw i fires d crank degrees after throw i - 1, so it stands d behind: turn by -d.
        const double d = std::nearbyint(static_cast<double>(steps) * WorkingCycle / cylinderCount);
        double x = WorkingCycle - d;
        if (x >= FullTurn) {
            x -= FullTurn;
        }
        throwAngles[i] = x;
    }
}

} // namespace engine
