// SPDX-License-Identifier: MIT
#pragma once
// The chart as a saved file shows a state: at one size for every front end, its cursor at the
// state's crank angle and the row of the cylinder that fired last by that angle highlighted. The
// exporter's --chart and the worksheet's answer page draw this one scene.

#include "chart_scene.h"

namespace chart {

// About the size the chart window opens with, in the window's pixels.
inline constexpr int FileWidth = 640;
inline constexpr int FileHeight = 410;

// The moment a set crank angle shows, as the window's chart and the page's link set it.
ChartMoment FileMoment(const ChartInput& input);
// The chart of `input` (rows in its order) at the file's size.
ChartScene ChartFileScene(const ChartInput& input, const ChartTexts& texts);

} // namespace chart
