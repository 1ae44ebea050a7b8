// SPDX-License-Identifier: MIT
#pragma once
// The state of the window's view that a picture shows, as its controls would set it: what the
// options name (option_values.h), with what a picture and a cycle follow from it.

#include <vector>

#include "core_program.h"
#include "option_values.h"

namespace output {

struct PictureState : core::options::State {
    // The picture's size in pixels, rounded as the window rounds its device pixels.
    int PixelWidth() const;
    int PixelHeight() const;
    // The state the core is set to for the picture.
    core::Settings Settings() const { return *this; }
    // The crank angles of a loop from the start angle, one step per frame as the window turns,
    // until the step after the last comes back to the start: 720 / gcd(720, step) frames.
    std::vector<int> CycleAngles() const;
};

} // namespace output
