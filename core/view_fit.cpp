// SPDX-License-Identifier: MIT
#include "view_fit.h"

#include <algorithm>
#include <cmath>

#include "window_view.h"

namespace core {

namespace {
constexpr int Revolution = 360;
} // namespace

std::vector<engine::EnginePose> RevolutionPoses(const engine::EngineState& engine, bool clockwise) {
    std::vector<engine::EnginePose> poses;
    for (int angle = 0; angle < Revolution; angle += FitSampleDegrees) {
        poses.push_back(engine::ComputePose(engine, angle, clockwise));
    }
    return poses;
}

int FitZoom(const EyeReach& reach, double aspect) {
    // The zoom is the view's half width in eye units; its half height is zoom / aspect.
    const double needed = std::max(reach.x, reach.y * aspect) / (1.0 - FitMargin);
    const double zoom = std::ceil(needed);
    return static_cast<int>(std::clamp(zoom, static_cast<double>(window_view::ZoomMin),
                                       static_cast<double>(window_view::ZoomMax)));
}

} // namespace core
