// SPDX-License-Identifier: MIT
#pragma once
// The working-cycle chart as the window shows it, into an SVG, PNG or PDF file or onto a
// printer, from the same chart scene as the window.

#include <QString>
#include <QStringList>

#include "chart_scene.h"

class QPrinter;

enum class ChartFileFormat { Svg, Png, Pdf };

// What the chart shows, at the window's size in its pixels.
struct ChartPicture {
    chart::ChartScene scene;
    QString title;
    double pixelRatio = 1.0; // device pixels per window pixel, for PNG
};

// The file dialog's filters, one per format in the order above.
QStringList ChartFilters();
// The format of the path's suffix, else the one the chosen filter stands for.
ChartFileFormat ChartFormatOf(const QString& path, const QString& filter);
// The path with the format's suffix added when it has none of its own.
QString WithChartSuffix(const QString& path, ChartFileFormat format);

// Writes the chart under a temporary name and renames it when complete; false with the
// reason in `error`.
bool WriteChartFile(const ChartPicture& picture, const QString& path, ChartFileFormat format,
                    QString& error);
// The printed chart's scene for the printer's printable area, as the canvas shows the chart now.
chart::ChartScene PrintedChart(const chart::ChartData& chart, const chart::ChartMoment& moment,
                               const QPrinter& printer);
// `sheet` (from PrintedChart) on the printer's page; false when the printer cannot start.
bool PrintChart(const chart::ChartScene& sheet, QPrinter& printer);
