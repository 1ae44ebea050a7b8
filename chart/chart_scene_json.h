// SPDX-License-Identifier: MIT
#pragma once
// The chart scene as JSON: how the page receives it to draw, and how a test compares the
// page's scene with the window's.

#include <string>

#include "chart_scene.h"

namespace chart {

// {"width", "height", "background", "highlight", "highlightArea", "cursor", "cursorArea"}; a
// shape is {"kind": "box"|"line"|"polygon"|"text", …} with only the fields its kind uses.
std::string SceneJson(const ChartScene& scene);
// The same for a list of shapes alone, as the page asks for a moment's shapes.
std::string ShapesJson(const std::vector<Shape>& shapes);
std::string RectJson(const Rect& rect);

} // namespace chart
