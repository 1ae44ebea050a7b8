// SPDX-License-Identifier: MIT
#pragma once
// The look of the working-cycle chart: its colours, fonts and proportions, in one place for
// every front end.

#include <cstdint>

namespace chart {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
    bool operator==(const Colour&) const = default;
};

namespace look {

inline constexpr Colour None{0, 0, 0, 0};
inline constexpr Colour Paper{0xfb, 0xfb, 0xf8};
inline constexpr Colour Ink{0x1e, 0x1e, 0x1e};
inline constexpr Colour SoftInk{0x55, 0x55, 0x55};
inline constexpr Colour GridLine{0, 0, 0, 38};
inline constexpr Colour RowOutline{0x4a, 0x4a, 0x4a};
inline constexpr Colour StrokeSeparator{255, 255, 255, 190};
inline constexpr Colour IgnitionInk{0x1b, 0x1b, 0x1b};
inline constexpr Colour StopInk{0xc0, 0x14, 0x1c};
inline constexpr Colour Accent{0x1f, 0x5f, 0xbf};
inline constexpr Colour CursorHalo{255, 255, 255, 220};
inline constexpr Colour LightText{0xff, 0xff, 0xff};
inline constexpr Colour DarkText{0x14, 0x14, 0x14};
// Over the part of the cycle a student is still to predict.
inline constexpr Colour Cover{0xd6, 0xd6, 0xd0};

// On paper: white, and each stroke's band in a light tint of its own, lighter to darker in the
// order intake, compression, exhaust, power, with its name on it, so that a black-and-white
// print tells the strokes apart; by engine::Stroke.
inline constexpr Colour PrintPaper{0xff, 0xff, 0xff};
inline constexpr Colour PrintStrokeFills[] = {
    {0xf5, 0xf9, 0xfd}, // intake: fresh air
    {0xdc, 0xeb, 0xd5}, // compression
    {0xf2, 0xb5, 0x7a}, // power: the burning charge
    {0xd0, 0xd0, 0xd0}, // exhaust
};
inline constexpr Colour PrintStrokeSeparator = RowOutline;

// The chart's typeface, first choice first; its widths are the ones the layout measures with.
inline constexpr const char* FontFamilies[] = {"DejaVu Sans", "Liberation Sans", "sans-serif"};

// Text sizes follow the chart's size between these bounds (pixels).
inline constexpr double MinFontPx = 9.0;
inline constexpr double MaxFontPx = 22.0;
inline constexpr double FontPerWidth = 1.0 / 55.0;
inline constexpr double FontPerHeight = 1.0 / 30.0;
inline constexpr double MinMargin = 6.0;
inline constexpr double MaxMargin = 22.0;
inline constexpr double MarginPerSide = 0.025;

// Heights and widths in multiples of the font size.
// Title, details and two lines on the engine's kind.
inline constexpr double HeaderLines = 5.6;
inline constexpr double ScaleLines = 2.0;
// A little higher than the cursor's label, so that the label never reaches the scale's.
inline constexpr double CursorLaneLines = 1.5;
inline constexpr double LegendLines = 2.0;
inline constexpr double LabelColumn = 4.4;
inline constexpr double RightRoom = 1.4; // half the width of the "720°" label
inline constexpr double RowFill = 0.84;  // share of a row's pitch its bar takes; the rest is gap
inline constexpr double LabelGap = 0.5;  // between a row's number and its bar
inline constexpr double TitleScale = 1.3;
inline constexpr double SubtitleScale = 0.95;
// The crank pin is named under the number when a row is this many font sizes high, or where
// both lines keep to their shares of the row; else beside it.
inline constexpr double PinLabelRows = 2.6;
inline constexpr double PinLabelScale = 0.78;
inline constexpr double PinLabelSplit = 0.58; // of the number's box, the number above the pin
inline constexpr double NumberScale = 1.15;
inline constexpr double NumberHeight = 0.6;

// Strokes change every quarter of the cycle; the scale ticks every 30 degrees.
inline constexpr int StrokeDegrees = 180;
inline constexpr int MinorTick = 30;
inline constexpr int MajorTick = 90;
// The scale's base line lies this far over the scale's bottom, its labels this far over it.
inline constexpr double BaseLineRaise = 0.25;
inline constexpr double LabelRaise = 0.55;
inline constexpr double MajorTickLength = 0.5;
inline constexpr double MinorTickLength = 0.28;
// Labels every 90 degrees need this many times their width between two of them.
inline constexpr double LabelSpacing = 1.4;
// The cursor's label: room beside its text and its corners' radius in font sizes, its height
// in the text's line heights.
inline constexpr double TagPadding = 0.7;
inline constexpr double TagCorner = 0.25;
inline constexpr double TagLines = 1.1;

inline constexpr double CursorWidth = 2.0;
inline constexpr double HaloWidth = 5.0;
inline constexpr double HighlightWidth = 2.5;
inline constexpr double MinMarkWidth = 2.0;
inline constexpr double LineWidth = 1.0;
inline constexpr double WedgeOutline = 0.8;
// The grid's dashes, in line widths: drawn, then left out.
inline constexpr double GridDash[] = {4.0, 2.0};

} // namespace look

} // namespace chart
