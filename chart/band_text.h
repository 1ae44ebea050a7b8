// SPDX-License-Identifier: MIT
#pragma once
// What a band of the chart says of its stroke and where: the stroke's name where it fits,
// else its short form, placed and inked (light or dark) so that it stands out from every
// colour under it by WCAG's 4.5:1 wherever the band allows it.

#include <optional>
#include <string>
#include <vector>

#include "chart_geometry.h"
#include "chart_look.h"
#include "chart_text_metrics.h"
#include "cycle_chart_model.h"

namespace chart {

// A short form shrinks to fit its band down to this size (pixels).
inline constexpr double MinLetterPx = 6.0;
// WCAG's least contrast of text against what is behind it.
inline constexpr double ReadableText = 4.5;

struct TextInk {
    Colour colour;
    double contrast = 0; // against the worst of the colours under the text
};

// Light or dark text, whichever stands out more against the worst of `under`.
TextInk InkOver(const std::vector<Colour>& under);

// The band's text size, and the room it leaves beside a text (pixels).
struct BandFont {
    TextFont font;
    double room = 0;
};

struct BandText {
    std::string text;
    TextFont font;
    double middle = 0; // x of the text's middle
    TextInk ink;
};

// The text of the band `box` of `row`: the name where it fits and reads well, else the short
// form, smaller where needed; whichever reads best when none reads well enough. Nothing when
// not even the smallest short form fits.
std::optional<BandText> TextOfBand(const ChartGeometry& g, const ChartRow& row, const Rect& box,
                                   const BandFont& font, const std::string& name,
                                   const std::string& letter);

} // namespace chart
