// SPDX-License-Identifier: MIT
#pragma once
// Where the cylinder numbers stand in the view, and their pictures drawn from the digits'
// outlines: pure arithmetic, so that every front end puts the same numbers in the same places,
// pixel for pixel.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "digit_outlines.h"
#include "pose.h"
#include "view_state.h"

namespace core {

// A number beside one cylinder head, in the view's pixels (x right, y down).
struct CylinderLabel {
    int cylinder = 0;
    double x = 0;
    double y = 0;
    bool lastFired = false;
};

// The point `beyond` model units past cylinder k's head along its axis, in the scene frame.
struct ScenePoint {
    double x, y, z;
};
ScenePoint CylinderHead(const engine::EnginePose& pose, int cylinder, double beyond = 0);

// The labels of every cylinder of the pose, seen under the view's matrix, zoom and aspect in a
// view of width x height pixels.
std::vector<CylinderLabel> CylinderLabels(const engine::EnginePose& pose, const ViewState& view,
                                          int lastFired, double width, double height);

using Rgb = std::array<float, 3>;
inline constexpr Rgb LabelPaper = {0.93f, 0.93f, 0.93f};
// The last-fired cylinder's label in the yellow of the ignition flash.
inline constexpr Rgb LabelFired = {1.0f, 0.85f, 0.1f};
inline constexpr Rgb LabelInk = {0.1f, 0.1f, 0.1f};

// A filled rectangle of a label, in the view's pixels (x right, y down).
struct LabelRect {
    double x, y, width, height;
    Rgb colour;
};
// The frame of ink and the paper of each of `labels` over a view `viewHeight` pixels high, in
// drawing order: the last-fired label last, so that it stays on top where labels overlap.
std::vector<LabelRect> LabelBoxes(const std::vector<CylinderLabel>& labels, int viewHeight);

// A label as it is drawn: frame, paper and number, opaque, in whole pixels of the view.
struct LabelPicture {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // row by row from the top
};
// The pictures of `labels` over a view of width x height pixels, in the order of LabelBoxes,
// each cut to the view; those wholly outside it left out.
std::vector<LabelPicture> LabelPictures(const std::vector<CylinderLabel>& labels, int width,
                                        int height);

} // namespace core
