// SPDX-License-Identifier: MIT
#pragma once
// The state of the window's view that a picture shows, as its controls would set it.

#include <optional>
#include <vector>

#include "core_program.h"
#include "parameters.h"
#include "view_state.h"
#include "window_view.h"

namespace exporter {

struct PictureState {
    int cylinders = engine::EngineState{}.CylinderCount;
    std::int32_t displayMode = DisplayFaces;
    bool clockwise = true;
    int crankAngle = 0;
    int stepWidth = engine::StepTable.front();
    // Unset: the zoom the window has for the layout (its start, raised for wide layouts).
    std::optional<int> zoom;
    // The style the part lists are built in, when it differs from the start's.
    std::optional<std::int32_t> partsDisplayMode;
    // The view's turn exactly, in place of the start's; the turns below follow it.
    std::optional<TMatrix> viewMatrix;
    // Turns the view takes one frame after another, after the first visible frame.
    std::vector<PendingRotation> turns;
    // The view in the window's pixels, and the factor of device pixels per window pixel.
    int width = window_view::ViewWidth;
    int height = window_view::ViewHeight;
    double scale = 1.0;

    // The picture's size in pixels, rounded as the window rounds its device pixels.
    int PixelWidth() const;
    int PixelHeight() const;
    // The state the core is set to for the picture.
    core::Settings Settings() const;
    // The crank angles of a loop from the start angle, one step per frame as the window turns,
    // until the step after the last comes back to the start: 720 / gcd(720, step) frames.
    std::vector<int> CycleAngles() const;
};

} // namespace exporter
