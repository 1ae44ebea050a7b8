// SPDX-License-Identifier: MIT
#pragma once
// Text widths and line heights of the chart's typeface, from a table measured once from
// DejaVu Sans (chart/tools/measure_font.cpp), not from the fonts a front end happens to have:
// the window and the page lay the chart out alike, on any machine, and the page needs no font
// of its own to do it. The numbers are the ones Qt's shaping gives for DejaVu Sans (advances and
// kerning in 1/64 pixel), so the window measures as it would with Qt's own metrics.

#include <string>

namespace chart {

struct TextFont {
    int pixels = 12;
    bool bold = false;
};

// The font of `pixels` rounded to whole pixels, as the chart sets its fonts.
TextFont FontOf(double pixels, bool bold = false);

double TextWidth(const std::string& utf8, const TextFont& font);
double Ascent(const TextFont& font);
double Descent(const TextFont& font);
// Ascent and descent, as a line of text needs.
double LineHeight(const TextFont& font);

// The text cut at its end and closed with "…" so that it fits into `width`; whole when it fits.
std::string Elided(const std::string& utf8, const TextFont& font, double width);

} // namespace chart
