// SPDX-License-Identifier: MIT
#pragma once
// The chart scene as an SVG document: the one writer of the chart's SVG, for the window's
// "Speichern", the exporter's --chart and the page's download alike.

#include <string>

#include "chart_scene.h"

namespace chart {

// At the scene's size in pixels (1/96 inch, as viewers take them at 100 %), titled `title`.
std::string ChartSvg(const ChartScene& scene, const std::string& title);

// The parts of the document, for drawings that hold a chart among other shapes: the scene's
// elements, one a line, as ChartSvg writes them; any shapes so; the root's font-family; a
// number as the elements write them; a text escaped for XML.
std::string SceneSvg(const ChartScene& scene);
std::string ShapesSvg(const std::vector<Shape>& shapes);
std::string SvgFontFamily();
std::string SvgNumber(double value);
std::string SvgEscaped(const std::string& text);

} // namespace chart
