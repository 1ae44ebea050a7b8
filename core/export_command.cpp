// SPDX-License-Identifier: MIT
#include "export_command.h"

namespace core {

options::State ShownState(const Program& program, int width, int height, double scale) {
    const ViewState& v = program.View;
    options::State s;
    s.cylinders = program.Engine.CylinderCount;
    s.variant = program.Engine.Variant;
    // The exporter builds the parts in the faces style of the start unless told otherwise.
    if (program.PartsDisplayMode() != DisplayFaces) {
        s.partsDisplayMode = program.PartsDisplayMode();
    }
    s.displayMode = v.DisplayMode;
    s.clockwise = program.Clockwise;
    s.crankAngle = v.CrankAngle;
    s.stepWidth = program.Engine.StepWidth;
    s.zoom = v.Zoom;
    s.colourBlind = program.Palette() == engine::Palette::ColourBlind;
    s.viewMatrix = v.ViewMatrix;
    s.size = {width, height};
    s.scale = scale;
    s.labels = program.CylinderNumbers();
    return s;
}

std::string PictureFileName(const options::State& state) {
    const std::string key = options::DesignKey(state.cylinders, state.variant);
    const std::string engine = key.empty() ? "v" + std::to_string(state.cylinders) : key;
    return "kurbelschau-" + engine + "-" + std::to_string(state.crankAngle) + ".png";
}

std::string ExportCommand(const Program& program, const std::string& exporter, int width,
                          int height, double scale) {
    const options::State state = ShownState(program, width, height, scale);
    return exporter + options::CommandLine(state) + " --out " + PictureFileName(state);
}

} // namespace core
