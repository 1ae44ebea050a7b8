// SPDX-License-Identifier: MIT
#pragma once
// The worksheet as one SVG document: an SVG has no pages, so its two sheets stand one below
// the other, a gap between them, the second one's chart written as the chart file writes it.

#include <string>

#include "worksheet_scene.h"

namespace chart {

// Where the second sheet begins: on a whole pixel, so that its chart does too.
double SecondSheetTop();

std::string WorksheetSvg(const Worksheet& sheet, const std::string& title);

} // namespace chart
