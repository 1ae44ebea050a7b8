// SPDX-License-Identifier: MIT
#pragma once
// The exporter's command line that draws what a front end shows now: the layout, the style
// its part lists were compiled in, the style, direction, angle, step width, zoom, the view's
// accumulated turn exactly and its size. Run with an output added, it gives the same picture.

#include <string>

#include "core_program.h"

namespace core {

// `program` names the exporter; width x height is the view in window pixels, `scale` the
// device pixels per window pixel.
std::string ExportCommand(const Program& program, const std::string& exporter, int width,
                          int height, double scale);

// A matrix as the exporter's --view takes it: 16 numbers, column by column, each written so
// that it reads back to the same single-precision value.
std::string MatrixText(const TMatrix& matrix);

// The exporter's names of the drawing styles and directions.
const char* StyleName(std::int32_t displayMode);

} // namespace core
