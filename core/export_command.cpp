// SPDX-License-Identifier: MIT
#include "export_command.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace core {

namespace {

// Nine significant digits bring every single-precision value back unchanged.
constexpr int FloatDigits = 9;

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

// Plain decimal notation, as the exporter reads every number: no exponent, and enough
// decimals for nine significant digits however small the value.
std::string Plain(float value) {
    if (value == 0.0f) {
        return "0";
    }
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, FloatDigits - 1 - magnitude);
    std::string text(64 + decimals, '\0');
    text.resize(static_cast<std::size_t>(
        std::snprintf(text.data(), text.size(), "%.*f", decimals, static_cast<double>(value))));
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

std::string MatrixText(const TMatrix& matrix) {
    std::string text;
    for (float v : matrix) {
        text += (text.empty() ? "" : ",") + Plain(v);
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
        command += " --scale " + Plain(static_cast<float>(scale));
    }
    return command;
}

} // namespace core
