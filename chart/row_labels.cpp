// SPDX-License-Identifier: MIT
#include "row_labels.h"

#include <algorithm>
#include <string>

#include "chart_look.h"

namespace chart {

namespace {

using namespace look;

// Beside: between the number and its throw, and at each end of the line, in font sizes.
constexpr double BesideGap = 0.4;
constexpr double BesidePadding = 0.3;

template <typename TextOf>
double Widest(const ChartData& chart, const TextFont& font, TextOf text) {
    double widest = 0;
    for (const ChartRow& row : chart.rows) {
        widest = std::max(widest, TextWidth(text(row), font));
    }
    return widest;
}

// Whether the number and, under it, the throw each keep to their share of the row.
bool FitBelow(const ChartGeometry& g, const RowLabelLook& look, double pinWidth) {
    const double column = g.fontPx * (LabelColumn - LabelGap);
    if (std::max(look.numberWidth, pinWidth) > column) {
        return false;
    }
    if (g.rowHeight >= g.fontPx * PinLabelRows) {
        return true;
    }
    const double top = g.rowHeight * PinLabelSplit;
    return LineHeight(look.number) <= top && LineHeight(look.pin) <= g.rowHeight - top;
}

} // namespace

RowLabelLook RowLabelsFor(const ChartGeometry& g, const ChartData& chart, const ChartTexts& texts) {
    RowLabelLook look;
    look.number = FontOf(std::min(g.fontPx * NumberScale, g.rowHeight * NumberHeight), true);
    look.pin = FontOf(g.fontPx * PinLabelScale);
    look.numberWidth = Widest(chart, look.number,
                              [](const ChartRow& row) { return std::to_string(row.cylinder); });
    const double pinWidth = Widest(
        chart, look.pin, [&](const ChartRow& row) { return Arg(texts.crankPin, row.crankPin); });
    look.column = g.fontPx * LabelColumn;
    if (FitBelow(g, look, pinWidth)) {
        return look;
    }
    look.place = PinPlace::Beside;
    look.gap = g.fontPx * BesideGap;
    const double line = look.numberWidth + look.gap + pinWidth + 2 * g.fontPx * BesidePadding;
    look.column = std::max(look.column, line + g.fontPx * LabelGap);
    return look;
}

ChartGeometry LayoutChart(double width, double height, const ChartData& chart,
                          const ChartTexts& texts, double margin) {
    const int rows = static_cast<int>(chart.rows.size());
    ChartFrame frame;
    frame.margin = margin;
    const ChartGeometry first = LayoutChart(width, height, rows, frame);
    // The rows' heights do not depend on the column's width, so one look decides it.
    const RowLabelLook look = RowLabelsFor(first, chart, texts);
    if (look.column <= first.labels.width()) {
        return first;
    }
    frame.labelColumn = look.column / first.fontPx;
    return LayoutChart(width, height, rows, frame);
}

} // namespace chart
