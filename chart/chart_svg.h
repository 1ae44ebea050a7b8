// SPDX-License-Identifier: MIT
#pragma once
// The chart scene as an SVG document: the one writer of the chart's SVG, for the window's
// "Speichern", the exporter's --chart and the page's download alike.

#include <string>

#include "chart_scene.h"

namespace chart {

// At the scene's size in pixels (1/96 inch, as viewers take them at 100 %), titled `title`.
std::string ChartSvg(const ChartScene& scene, const std::string& title);

} // namespace chart
