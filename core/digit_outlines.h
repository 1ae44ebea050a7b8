// SPDX-License-Identifier: MIT
#pragma once
// The cylinder numbers' digits as outlines: closed contours in cells of the labels' 5 x 7 digit
// box (x right, y down), filled by the non-zero rule, so that every front end draws them crisp
// at any size from the same shapes.

#include <string>
#include <vector>

namespace core {

struct OutlinePoint {
    double x = 0;
    double y = 0;
};
using Contour = std::vector<OutlinePoint>;

inline constexpr int DigitColumns = 5;
inline constexpr int DigitRows = 7;

// The contours of the digit `digit` (0 to 9) in its box.
const std::vector<Contour>& DigitOutline(int digit);

// The contours of `text` (digits only), its digits a column apart, with its box's top left
// corner at (x, y) and `cell` pixels to a cell.
std::vector<Contour> TextOutline(const std::string& text, double x, double y, double cell);
// Width of `text` in cells.
int TextColumns(const std::string& text);

} // namespace core
