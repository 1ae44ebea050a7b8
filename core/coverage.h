// SPDX-License-Identifier: MIT
#pragma once
// How much of each pixel a set of closed contours covers under the non-zero rule: exact along
// each row, sampled on sixteen rows a pixel down. Pure arithmetic, so that every front end
// smooths the labels' digits alike, pixel for pixel.

#include <vector>

#include "digit_outlines.h"

namespace core {

// The coverage, 0 to 1, of the pixels of a `width` x `height` block whose top left pixel is
// (left, top), row by row.
std::vector<float> Coverage(const std::vector<Contour>& contours, int left, int top, int width,
                            int height);

} // namespace core
