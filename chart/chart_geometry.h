// SPDX-License-Identifier: MIT
#pragma once
// Where everything of the working-cycle chart lies for a size and number of rows, and what lies
// under a point: the crank angle a click or drag chooses, or a row.

#include <vector>

#include "chart_look.h"
#include "chart_rect.h"

namespace chart {

// Where everything lies for a chart of a given size (logical pixels) and number of rows.
struct ChartGeometry {
    double width = 0;
    double height = 0;
    Rect header;
    Rect scale;      // angle scale above the rows: degree labels, ticks, base line
    Rect cursorLane; // between scale and rows: the cursor's degree label, clear of the scale's
    Rect labels;     // cylinder numbers left of the rows
    Rect plot;       // 0 to 720 crank degrees across, the rows stacked
    Rect legend;
    int rows = 0;
    double rowPitch = 0;
    double rowHeight = 0;
    double fontPx = 0;

    double X(double angle) const;
    // The crank angle whose degree lies under x; beyond the plot's ends, the end's angle.
    int AngleAt(double x) const;
    // Whether the point lies over the plot's angles, from the scale down to the last row.
    bool InAngleBand(Point point) const;
    // The row whose bar or number lies at the point's height, or -1 outside the rows.
    int RowAt(Point point) const;
    Rect Row(int row) const;
    Rect Label(int row) const;
    // The scale's base line, where the cursor begins.
    double BaseLine() const;
    // Everything the moment paints for the cursor at `angle` or the highlight of `row`; what
    // lies outside stays as the background painted it.
    Rect CursorArea(int angle) const;
    Rect HighlightArea(int row) const;
};

// What a front end may set of the layout beyond its size.
struct ChartFrame {
    double labelColumn = look::LabelColumn; // in font sizes, the gap to the bars included
    double margin = -1;                     // around it all; negative: as the size gives
};

ChartGeometry LayoutChart(double width, double height, int rows, const ChartFrame& frame = {});

// A degree label of the angle scale and the box its text is drawn in.
struct ScaleLabel {
    int angle = 0;
    Rect box;
};
// The scale's degree labels: every 90 degrees where they fit, else every 180.
std::vector<ScaleLabel> ScaleLabels(const ChartGeometry& geometry);
// The box of the cursor's degree label at `angle`: in the cursor lane over the cursor, and
// inside the chart.
Rect CursorTag(const ChartGeometry& geometry, int angle);
// The cursor's bar from the scale's base line to the bottom row, `width` wide.
Rect CursorBar(const ChartGeometry& geometry, int angle, double width);

} // namespace chart
