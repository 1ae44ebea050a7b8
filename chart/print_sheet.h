// SPDX-License-Identifier: MIT
#pragma once
// The chart as it goes onto a printed page: a title line with the engine, its firing order and
// the day it was printed, and under it the chart in the print style, laid out for the page's
// printable area so that it fills it. The window's printer and the page's print draw this one
// scene.

#include <string>

#include "chart_scene.h"

namespace chart {

struct PrintTexts {
    std::string title; // %1 the chart's title, %2 the firing order
    std::string date;  // the day it was printed: %1 day, %2 month (two digits each), %3 year
};

PrintTexts TranslatePrintTexts(const Translate& translate);

struct Date {
    int year = 2000;
    int month = 1;
    int day = 1;
};

std::string DateText(const PrintTexts& texts, Date date);

// The printable area `width` x `height` (1/96 inch, as the chart's pixels) with the title line
// and the chart of `chart` at `moment` below it.
ChartScene PrintScene(double width, double height, const ChartData& chart,
                      const ChartTexts& chartTexts, const PrintTexts& texts,
                      const ChartMoment& moment, Date date);

} // namespace chart
