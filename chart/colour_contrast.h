// SPDX-License-Identifier: MIT
#pragma once
// How far two colours stand apart in brightness, as WCAG 2 measures it: the relative luminance
// of an sRGB colour and the contrast ratio of two, from 1:1 to 21:1. The chart picks the ink
// of a band's text by it; its tests hold text and marks to WCAG's ratios by it.

#include "chart_look.h"

namespace chart {

// Of the colour's red, green and blue (its alpha left out), linearised: 0 black to 1 white.
double RelativeLuminance(const Colour& colour);
// (lighter + 0.05) / (darker + 0.05)
double ContrastRatio(const Colour& a, const Colour& b);

} // namespace chart
