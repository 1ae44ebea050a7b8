// SPDX-License-Identifier: MIT
#pragma once
// Paints the working-cycle chart with QPainter onto any paint device at any size: the chart
// window, an image or an SVG file. Only QtGui is needed, so a program without widgets can use it.

#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <vector>

#include "cycle_chart_model.h"

namespace chart {

// What changes from one animation step to the next.
struct ChartMoment {
    int crankAngle = 0;
    int lastFired = 0; // the cylinder the ignition indicator shows
    bool ignitionStop = false;
};

// Where everything lies for a chart of a given size (logical pixels) and number of rows.
struct ChartGeometry {
    QSizeF size;
    QRectF header;
    QRectF scale;      // angle scale above the rows: degree labels, ticks, base line
    QRectF cursorLane; // between scale and rows: the cursor's degree label, clear of the scale's
    QRectF labels;     // cylinder numbers left of the rows
    QRectF plot;       // 0 to 720 crank degrees across, the rows stacked
    QRectF legend;
    int rows = 0;
    double rowPitch = 0;
    double rowHeight = 0;
    double fontPx = 0;

    double X(double angle) const { return plot.left() + plot.width() * angle / 720.0; }
    // The crank angle whose degree lies under x; beyond the plot's ends, the end's angle.
    int AngleAt(double x) const;
    // Whether the point lies over the plot's angles, from the scale down to the last row.
    bool InAngleBand(QPointF point) const;
    QRectF Row(int row) const;
    QRectF Label(int row) const;
    // Everything the moment paints for the cursor at `angle` or the highlight of `row`; what
    // lies outside stays as the background painted it.
    QRectF CursorArea(int angle) const;
    QRectF HighlightArea(int row) const;
};

ChartGeometry LayoutChart(QSizeF size, int rows);

// A degree label of the angle scale and the box its text is drawn in.
struct ScaleLabel {
    int angle = 0;
    QRectF box;
};
// The scale's degree labels: every 90 degrees where they fit, else every 180.
std::vector<ScaleLabel> ScaleLabels(const ChartGeometry& geometry);
// The box of the cursor's degree label at `angle`: in the cursor lane over the cursor, and
// inside the chart.
QRectF CursorTag(const ChartGeometry& geometry, int angle);

// The chart without cursor and highlight.
void PaintChartBackground(QPainter& painter, const ChartGeometry& geometry, const ChartData& chart,
                          bool ignitionStop);
// Cursor and highlighted row over a background painted for the same chart; with `dirty` given,
// only what reaches into it.
void PaintChartMoment(QPainter& painter, const ChartGeometry& geometry, const ChartData& chart,
                      const ChartMoment& moment, const QRectF& dirty = QRectF());

// The whole chart at `size` (logical pixels), as the chart window shows it.
void PaintCycleChart(QPainter& painter, QSizeF size, const ChartData& chart,
                     const ChartMoment& moment);

} // namespace chart
