// SPDX-License-Identifier: MIT
#include "chart_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>

#include "cycle_chart_painter.h"
#include "image_files.h"
#include "pose.h"

namespace exporter {

namespace {

constexpr int ScreenDpi = 96;

void Paint(QPaintDevice& device, const chart::ChartData& data, const chart::ChartMoment& moment) {
    QPainter painter(&device);
    chart::PaintCycleChart(painter, QSizeF(ChartWidth, ChartHeight), data, moment);
}

QByteArray EncodeSvg(const chart::ChartData& data, const chart::ChartMoment& moment) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(ChartWidth, ChartHeight));
    svg.setResolution(ScreenDpi); // so that viewers show it at the window's size
    svg.setViewBox(QRect(0, 0, ChartWidth, ChartHeight));
    // The title of the window's saved chart, in the window's language like the chart itself.
    svg.setTitle(
        QCoreApplication::translate("ChartFiles", "Taktdiagramm V%1").arg(data.input.cylinders));
    Paint(svg, data, moment);
    return bytes;
}

} // namespace

std::unique_ptr<StagedFile> StageChart(const PictureState& state, const QString& path,
                                       QString& error) {
    chart::ChartInput input;
    input.cylinders = state.cylinders;
    input.stepWidth = state.stepWidth;
    input.clockwise = state.clockwise;
    input.crankAngle = state.crankAngle;
    const chart::ChartData data = chart::BuildChart(input);
    chart::ChartMoment moment;
    moment.crankAngle = state.crankAngle;
    moment.lastFired = engine::LastFired(chart::EngineFor(state.cylinders, state.stepWidth),
                                         state.crankAngle, state.clockwise);

    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        return StagedFile::Write(path, EncodeSvg(data, moment), error);
    }
    QImage picture(static_cast<int>(std::lround(ChartWidth * state.scale)),
                   static_cast<int>(std::lround(ChartHeight * state.scale)), QImage::Format_RGB32);
    picture.setDevicePixelRatio(state.scale);
    Paint(picture, data, moment);
    return StagePng(picture, path, error);
}

} // namespace exporter
