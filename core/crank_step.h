// SPDX-License-Identifier: MIT
#pragma once
// One animation step of the crank angle.

#include "parameters.h"

// Moves the angle by one step up (clockwise) or down and brings it back into 0 .. 719; one
// correction suffices since a step is far below a working cycle. The result is not rounded to
// a multiple of the step.
inline int AdvanceCrankAngle(int angle, int step, bool clockwise) {
    angle += clockwise ? step : -step;
    if (angle >= engine::WorkingCycle) {
        angle -= engine::WorkingCycle;
    }
    if (angle < 0) {
        angle += engine::WorkingCycle;
    }
    return angle;
}
