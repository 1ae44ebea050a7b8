// SPDX-License-Identifier: MIT
#pragma once
// The working-cycle chart of a state, as the chart window draws it, written as SVG or PNG.

#include <QString>

#include <memory>

#include "chart_file_scene.h"
#include "picture_state.h"
#include "staged_file.h"

namespace output {

// The chart at about the size the chart window opens with, in the window's pixels.
inline constexpr int ChartWidth = chart::FileWidth;
inline constexpr int ChartHeight = chart::FileHeight;

// What of the state the chart shows.
chart::ChartInput ChartFileInput(const PictureState& state);

// The chart of the state's layout, direction, step width and crank angle; SVG or PNG by
// the file name's ending, a PNG with the state's scale of device pixels. The row highlighted is
// the cylinder the ignition indicator shows once the engine has turned to that angle. The file
// is staged: null with the reason in `error` when it cannot be written.
std::unique_ptr<StagedFile> StageChart(const PictureState& state, const QString& path,
                                       QString& error);

} // namespace output
