// SPDX-License-Identifier: MIT
#include "chart_geometry.h"

#include <algorithm>
#include <cmath>

#include "chart_look.h"
#include "chart_text_metrics.h"
#include "chart_texts.h"
#include "pose.h"

namespace chart {

namespace {

constexpr double Cycle = engine::WorkingCycle;

TextFont TagFont(const ChartGeometry& g) {
    return FontOf(g.fontPx, true);
}

} // namespace

double ChartGeometry::X(double angle) const {
    return plot.left() + plot.width() * angle / Cycle;
}

Rect ChartGeometry::Row(int row) const {
    const double top = plot.top() + row * rowPitch + (rowPitch - rowHeight) / 2;
    return {plot.left(), top, plot.width(), rowHeight};
}

Rect ChartGeometry::Label(int row) const {
    const Rect bar = Row(row);
    return {labels.left(), bar.top(), labels.width() - fontPx * look::LabelGap, bar.height()};
}

double ChartGeometry::BaseLine() const {
    return scale.bottom() - fontPx * look::BaseLineRaise;
}

int ChartGeometry::AngleAt(double x) const {
    if (plot.width() <= 0) {
        return 0; // a chart too small for a plot
    }
    const double angle = std::floor((x - plot.left()) * Cycle / plot.width());
    return static_cast<int>(std::clamp(angle, 0.0, Cycle - 1));
}

bool ChartGeometry::InAngleBand(Point point) const {
    return point.x >= plot.left() && point.x <= plot.right() && point.y >= scale.top() &&
           point.y <= plot.bottom();
}

int ChartGeometry::RowAt(Point point) const {
    if (rowPitch <= 0 || point.x < labels.left() || point.x > plot.right()) {
        return -1;
    }
    for (int row = 0; row < rows; ++row) {
        const Rect bar = Row(row);
        if (point.y >= bar.top() && point.y <= bar.bottom()) {
            return row;
        }
    }
    return -1;
}

Rect ChartGeometry::CursorArea(int angle) const {
    // A pixel more all round for the smoothed edges of the label.
    constexpr double Edge = 1.0;
    return CursorBar(*this, angle, look::HaloWidth)
        .united(CursorTag(*this, angle))
        .adjusted(-Edge, -Edge, Edge, Edge);
}

Rect ChartGeometry::HighlightArea(int row) const {
    const double out = look::HighlightWidth + 1;
    return Label(row).united(Row(row)).adjusted(-out, -out, out, out);
}

ChartGeometry LayoutChart(double w, double h, int rows, const ChartFrame& frame) {
    using namespace look;
    ChartGeometry g;
    g.width = w;
    g.height = h;
    g.rows = std::max(rows, 1);
    g.fontPx = std::clamp(std::min(w * FontPerWidth, h * FontPerHeight), MinFontPx, MaxFontPx);
    const double margin = frame.margin >= 0
                              ? frame.margin
                              : std::clamp(std::min(w, h) * MarginPerSide, MinMargin, MaxMargin);
    const double f = g.fontPx;
    g.header = Rect{margin, margin, w - 2 * margin, f * HeaderLines};
    const double labelsLeft = margin;
    const double plotLeft = labelsLeft + f * frame.labelColumn;
    const double plotRight = w - margin - f * RightRoom;
    g.scale = Rect::Between({plotLeft, g.header.bottom()},
                            {plotRight, g.header.bottom() + f * ScaleLines});
    g.legend = Rect::Between({margin, h - margin - f * LegendLines}, {w - margin, h - margin});
    g.cursorLane = Rect::Between({plotLeft, g.scale.bottom()},
                                 {plotRight, g.scale.bottom() + f * CursorLaneLines});
    g.plot = Rect::Between({plotLeft, g.cursorLane.bottom()}, {plotRight, g.legend.top()});
    g.labels = Rect::Between({labelsLeft, g.plot.top()}, {plotLeft, g.plot.bottom()});
    g.rowPitch = g.plot.height() / g.rows;
    g.rowHeight = g.rowPitch * RowFill;
    return g;
}

std::vector<ScaleLabel> ScaleLabels(const ChartGeometry& g) {
    const TextFont font = FontOf(g.fontPx);
    const double room = g.X(look::MajorTick) - g.X(0);
    const int step = room > TextWidth(Degrees(engine::WorkingCycle), font) * look::LabelSpacing
                         ? look::MajorTick
                         : look::StrokeDegrees;
    const double bottom = g.BaseLine() - g.fontPx * look::LabelRaise;
    const double height = LineHeight(font);
    std::vector<ScaleLabel> labels;
    for (int angle = 0; angle <= engine::WorkingCycle; angle += step) {
        const double width = TextWidth(Degrees(angle), font);
        labels.push_back({angle, Rect{g.X(angle) - width / 2, bottom - height, width, height}});
    }
    return labels;
}

Rect CursorTag(const ChartGeometry& g, int angle) {
    const TextFont font = TagFont(g);
    const double width = TextWidth(Degrees(angle), font) + g.fontPx * look::TagPadding;
    const double height = LineHeight(font) * look::TagLines;
    // Near the ends of a narrow chart, the label keeps inside it rather than centred.
    const double left = std::max(0.0, std::min(g.X(angle + 0.5) - width / 2, g.width - width));
    return {left, g.cursorLane.center().y - height / 2, width, height};
}

Rect CursorBar(const ChartGeometry& g, int angle, double width) {
    const double x = g.X(angle + 0.5);
    return Rect::Between({x - width / 2, g.BaseLine()}, {x + width / 2, g.plot.bottom()});
}

} // namespace chart
