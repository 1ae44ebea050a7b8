// SPDX-License-Identifier: MIT
#pragma once
// The exporter's command line that draws what a front end shows now: the layout, the style
// its part lists were compiled in, the style, direction, angle, step width, zoom, the view's
// accumulated turn exactly and its size, and a file to write, so that pasted into a shell it
// draws the same picture.

#include <string>

#include "core_program.h"
#include "option_values.h"

namespace core {

// What `program` shows now as the options name it; width x height is the view in window
// pixels, `scale` the device pixels per window pixel.
options::State ShownState(const Program& program, int width, int height, double scale);

// The picture's file name the command writes: the engine and the crank angle,
// "kurbelschau-v8-136.png" (a further design by its key, "kurbelschau-v8-crossplane-136.png").
std::string PictureFileName(const options::State& state);

// The command line of ShownState with --out PictureFileName, the exporter called `exporter`.
std::string ExportCommand(const Program& program, const std::string& exporter, int width,
                          int height, double scale);

} // namespace core
