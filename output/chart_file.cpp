// SPDX-License-Identifier: MIT
#include <cmath>

#include "chart_file.h"

#include <QFileInfo>

#include "chart_file_scene.h"
#include "chart_svg.h"
#include "cycle_chart_painter.h"
#include "image_files.h"

namespace output {

chart::ChartInput ChartFileInput(const PictureState& state) {
    chart::ChartInput input;
    input.cylinders = state.cylinders;
    input.variant = state.variant;
    input.stepWidth = state.stepWidth;
    input.clockwise = state.clockwise;
    input.crankAngle = state.crankAngle;
    input.palette = core::PaletteOf(state.colourBlind);
    return input;
}

std::unique_ptr<StagedFile> StageChart(const PictureState& state, const QString& path,
                                       QString& error) {
    const chart::ChartInput input = ChartFileInput(state);
    const chart::ChartData data = chart::BuildChart(input);
    const chart::ChartScene scene = chart::ChartFileScene(input, chart::QtChartTexts());

    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        // The title of the window's saved chart, in the window's language like the chart itself.
        const std::string svg = chart::ChartSvg(scene, chart::ChartFileTitle(data).toStdString());
        return StagedFile::Write(path, QByteArray::fromStdString(svg), error);
    }
    const QImage picture = chart::SceneImage(scene, state.scale);
    if (picture.isNull()) {
        error = NoMemoryFor(static_cast<int>(std::lround(scene.width * state.scale)),
                            static_cast<int>(std::lround(scene.height * state.scale)));
        return nullptr;
    }
    return StagePng(picture, path, error);
}

} // namespace output
