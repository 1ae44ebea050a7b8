// SPDX-License-Identifier: MIT
#include "colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

// WCAG 2's own constants of the sRGB curve and the luminance weights.
constexpr double LinearLimit = 0.04045;
constexpr double LinearSlope = 12.92;
constexpr double CurveOffset = 0.055;
constexpr double CurveExponent = 2.4;
constexpr double RedWeight = 0.2126;
constexpr double GreenWeight = 0.7152;
constexpr double BlueWeight = 0.0722;
constexpr double Flare = 0.05;
constexpr double ChannelMax = 255.0;

double Linear(std::uint8_t channel) {
    const double c = channel / ChannelMax;
    return c <= LinearLimit ? c / LinearSlope
                            : std::pow((c + CurveOffset) / (1 + CurveOffset), CurveExponent);
}

} // namespace

double RelativeLuminance(const Colour& colour) {
    return RedWeight * Linear(colour.red) + GreenWeight * Linear(colour.green) +
           BlueWeight * Linear(colour.blue);
}

double ContrastRatio(const Colour& a, const Colour& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + Flare) / (std::min(la, lb) + Flare);
}

} // namespace chart
