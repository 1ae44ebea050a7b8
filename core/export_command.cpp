#include "export_command.h"

#include <cmath>
#include <cstdio>

namespace core {

namespace {

// Nine significant digits bring every single-precision value back unchanged.
constexpr int FloatDigits = 9;

std::string Number(double value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

} // namespace

const char* StyleName(std::int32_t displayMode) {
    switch (displayMode) {
    case DisplayLines:
        return "lines";
    case DisplayPoints:
        return "points";
    default:
        return "faces";
    }
}

std::string MatrixText(const TMatrix& matrix) {
    std::string text;
    for (float v : matrix) {
        text += (text.empty() ? "" : ",") + Number(v, FloatDigits);
    }
    return text;
}

std::string ExportCommand(const Program& program, const std::string& exporter, int width,
                          int height, double scale) {
    const ViewState& v = program.View;
    std::string command = exporter;
    command += " --layout " + std::to_string(program.Engine.CylinderCount);
    // The exporter builds the parts in the faces style of the start unless told otherwise.
    if (program.PartsDisplayMode() != DisplayFaces) {
        command += std::string(" --parts-style ") + StyleName(program.PartsDisplayMode());
    }
    command += std::string(" --style ") + StyleName(v.DisplayMode);
    command += std::string(" --direction ") + (program.Clockwise ? "cw" : "ccw");
    command += " --angle " + std::to_string(v.CrankAngle);
    command += " --step " + std::to_string(program.Engine.StepWidth);
    command += " --zoom " + std::to_string(static_cast<int>(std::lround(v.Zoom)));
    command += " --view " + MatrixText(v.ViewMatrix);
    command += " --size " + std::to_string(width) + "x" + std::to_string(height);
    if (scale != 1.0) {
        command += " --scale " + Number(scale, FloatDigits);
    }
    return command;
}

} // namespace core
