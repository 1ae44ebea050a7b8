// SPDX-License-Identifier: MIT
#pragma once
// How far the engine's scene reaches from the view's centre: the scene built for a pose through
// the engine's GlSink, as every front end builds it, its display lists replayed here under a
// matrix stack in place of OpenGL. No OpenGL context.

#include <vector>

#include "gl_arithmetic.h"
#include "pose.h"

namespace core {

// The largest distances of any vertex from the view's centre, in eye units, across and up.
struct EyeReach {
    double x = 0;
    double y = 0;
};

// The reach of the scenes of all `poses` (one design, its part lists compiled in
// `partsDisplayMode`), every vertex carried through `modelView`.
EyeReach SceneReach(const std::vector<engine::EnginePose>& poses, int partsDisplayMode,
                    const TMatrix& modelView);

} // namespace core
