// SPDX-License-Identifier: MIT
#pragma once
// Draws the working-cycle chart's scene with QPainter onto any paint device at any size: the
// chart window, an image, a PDF or a printer. It draws only what the scene says; the chart's
// layout and look are the scene's.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <vector>

#include "chart_scene.h"

namespace chart {

QRectF ToQt(const Rect& rect);
QFont QtFont(const TextFont& font);

// The chart's texts in the running language, from Qt's catalogue.
ChartTexts QtChartTexts();

void PaintShapes(QPainter& painter, const std::vector<Shape>& shapes);

// The chart without cursor and highlight.
void PaintChartBackground(QPainter& painter, const ChartGeometry& geometry, const ChartData& chart,
                          const ChartTexts& texts, bool ignitionStop);
// Cursor and highlighted row over a background painted for the same chart; with `dirty` given,
// only what reaches into it.
void PaintChartMoment(QPainter& painter, const ChartGeometry& geometry, const ChartData& chart,
                      const ChartTexts& texts, const ChartMoment& moment,
                      const QRectF& dirty = QRectF());

// The whole scene, background first.
void PaintScene(QPainter& painter, const ChartScene& scene);
// The scene on an image of `ratio` device pixels to one of the scene's.
QImage SceneImage(const ChartScene& scene, double ratio);
// The title of a chart's file: "Taktdiagramm V6", in the running language.
QString ChartFileTitle(const ChartData& chart);

} // namespace chart
