// SPDX-License-Identifier: MIT
#pragma once
// The zoom that shows the whole engine: every vertex of its scene inside the view with a small
// margin, however the view is turned and the window shaped. It holds for a whole revolution,
// so that the engine stays inside as it turns.

#include <vector>

#include "parameters.h"
#include "pose.h"
#include "scene_reach.h"

namespace core {

// The share of the view's half width and half height kept free around the engine.
inline constexpr double FitMargin = 0.05;
// Crank degrees between the poses a fit looks at: between two of them a vertex moves by far
// less than the margin.
inline constexpr int FitSampleDegrees = 5;

// The poses of one revolution, every FitSampleDegrees from 0: the scene's shape repeats every
// 360 crank degrees, only its colours take 720.
std::vector<engine::EnginePose> RevolutionPoses(const engine::EngineState& engine, bool clockwise);

// The smallest zoom bar position at which `reach` lies inside a view of `aspect` (width by
// height) with the margin, within the bar's range: a view far wider than high (the presentation
// on a 16:9 screen, about 2.9 to 1) can need more than its end for the V8 to V12, and gets the
// end.
int FitZoom(const EyeReach& reach, double aspect);

} // namespace core
