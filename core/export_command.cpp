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
    s.viewMatrix = v.ViewMatrix;
    s.size = {width, height};
    s.scale = scale;
    return s;
}

std::string ExportCommand(const Program& program, const std::string& exporter, int width,
                          int height, double scale) {
    return exporter + options::CommandLine(ShownState(program, width, height, scale));
}

} // namespace core
