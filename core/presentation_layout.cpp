// SPDX-License-Identifier: MIT
#include "presentation_layout.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// Capital letters a twenty-fifth of the screen's height are read from the back of a
// classroom (the usual rule for projected text).
constexpr double ScreenHeightsPerCapital = 25.0;
// A line of text with its capitals this high needs about twice their height.
constexpr double BandHeightPerCapital = 2.0;
// The chart's share of the height: its rows stay readable, the engine stays the largest part.
constexpr double ChartShare = 0.34;
// Below these the parts are no use; a window that small gets them all the same, smaller.
constexpr int LeastChartHeight = 200;
constexpr int LeastViewHeight = 120;

} // namespace

PresentationPlaces ArrangePresentation(int width, int height, int panelWidth) {
    PresentationPlaces places;
    width = std::max(0, width);
    height = std::max(0, height);
    panelWidth = std::clamp(panelWidth, 0, width);
    places.capHeight = static_cast<int>(std::ceil(height / ScreenHeightsPerCapital));
    // The band goes across the whole width: the longest line has all the room there is.
    const int band =
        std::min(height, static_cast<int>(std::lround(places.capHeight * BandHeightPerCapital)));
    const int below = height - band;
    int chart = std::max(LeastChartHeight, static_cast<int>(std::lround(height * ChartShare)));
    // Where the room is short the chart gives way to the view first.
    chart = std::max(0, std::min(chart, below - LeastViewHeight));
    const int left = width - panelWidth;
    places.band = {0, 0, width, band};
    places.view = {0, band, left, below - chart};
    places.chart = {0, band + below - chart, left, chart};
    places.panel = {left, band, panelWidth, below};
    return places;
}

} // namespace core
