// SPDX-License-Identifier: MIT
#include "picture_state.h"

#include <cmath>
#include <numeric>

#include "crank_step.h"

namespace output {

int PictureState::PixelWidth() const {
    return static_cast<int>(std::lround(size.width * scale));
}

int PictureState::PixelHeight() const {
    return static_cast<int>(std::lround(size.height * scale));
}

std::vector<int> PictureState::CycleAngles() const {
    // As many steps as bring the crank back to where it began, so that the loop is seamless.
    const int frames = engine::WorkingCycle / std::gcd(engine::WorkingCycle, stepWidth);
    std::vector<int> angles;
    int angle = crankAngle;
    for (int i = 0; i < frames; ++i) {
        angles.push_back(angle);
        angle = AdvanceCrankAngle(angle, stepWidth, clockwise);
    }
    return angles;
}

} // namespace output
