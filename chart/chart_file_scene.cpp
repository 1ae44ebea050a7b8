// SPDX-License-Identifier: MIT
#include "chart_file_scene.h"

#include "pose.h"

namespace chart {

ChartMoment FileMoment(const ChartInput& input) {
    ChartMoment moment;
    moment.crankAngle = input.crankAngle;
    moment.lastFired =
        engine::LastIgnition(EngineFor(input), input.crankAngle, input.clockwise).cylinder;
    return moment;
}

ChartScene ChartFileScene(const ChartInput& input, const ChartTexts& texts) {
    return BuildScene(FileWidth, FileHeight, BuildChart(input), texts, FileMoment(input));
}

} // namespace chart
