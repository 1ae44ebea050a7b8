#include "chart_file.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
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

bool WriteSvg(const QString& path, const chart::ChartData& data, const chart::ChartMoment& moment,
              QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(QSize(ChartWidth, ChartHeight));
    svg.setResolution(ScreenDpi); // so that viewers show it at the window's size
    svg.setViewBox(QRect(0, 0, ChartWidth, ChartHeight));
    svg.setTitle(QStringLiteral("Taktdiagramm V%1").arg(data.input.cylinders));
    Paint(svg, data, moment);
    if (!file.commit()) {
        error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

bool WriteChart(const PictureState& state, const QString& path, QString& error) {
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
        return WriteSvg(path, data, moment, error);
    }
    QImage picture(static_cast<int>(std::lround(ChartWidth * state.scale)),
                   static_cast<int>(std::lround(ChartHeight * state.scale)), QImage::Format_RGB32);
    picture.setDevicePixelRatio(state.scale);
    Paint(picture, data, moment);
    return WritePng(picture, path, error);
}

} // namespace exporter
