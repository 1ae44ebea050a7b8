// SPDX-License-Identifier: MIT
#pragma once
// Where the cylinder numbers stand in the view, and the dot-matrix digits they are drawn with:
// pure arithmetic, so that every front end puts the same numbers in the same places.

#include <array>
#include <string>
#include <vector>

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

// A cell of a digit, in pixels from the text's top left corner.
struct Cell {
    int x, y;
};
inline constexpr int DigitColumns = 5;
inline constexpr int DigitRows = 7;
// The lit cells of `text` (digits only), a column of space between digits; a cell is one unit.
std::vector<Cell> DigitCells(const std::string& text);
// Width of `text` in cells.
int TextColumns(const std::string& text);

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
// What draws `labels` over a view `viewHeight` pixels high, in drawing order: for each label a
// frame of ink, its paper and the cells of its digits; the last-fired label last, so that it
// stays on top where labels overlap.
std::vector<LabelRect> LabelBoxes(const std::vector<CylinderLabel>& labels, int viewHeight);

} // namespace core
