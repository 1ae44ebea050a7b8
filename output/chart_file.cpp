// SPDX-License-Identifier: MIT
#include "chart_file.h"

#include <QFileInfo>

#include "chart_svg.h"
#include "cycle_chart_painter.h"
#include "image_files.h"
#include "pose.h"

namespace output {

std::unique_ptr<StagedFile> StageChart(const PictureState& state, const QString& path,
                                       QString& error) {
    chart::ChartInput input;
    input.cylinders = state.cylinders;
    input.variant = state.variant;
    input.stepWidth = state.stepWidth;
    input.clockwise = state.clockwise;
    input.crankAngle = state.crankAngle;
    const chart::ChartData data = chart::BuildChart(input);
    chart::ChartMoment moment;
    moment.crankAngle = state.crankAngle;
    // A set angle, as the window's chart and the page's link set it.
    moment.lastFired =
        engine::LastIgnition(chart::EngineFor(state.cylinders, state.stepWidth, state.variant),
                             state.crankAngle, state.clockwise)
            .cylinder;
    const chart::ChartScene scene =
        chart::BuildScene(ChartWidth, ChartHeight, data, chart::QtChartTexts(), moment);

    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        // The title of the window's saved chart, in the window's language like the chart itself.
        const std::string svg = chart::ChartSvg(scene, chart::ChartFileTitle(data).toStdString());
        return StagedFile::Write(path, QByteArray::fromStdString(svg), error);
    }
    return StagePng(chart::SceneImage(scene, state.scale), path, error);
}

} // namespace output
