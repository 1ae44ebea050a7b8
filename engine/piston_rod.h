// SPDX-License-Identifier: MIT
#pragma once
// Piston and connecting rod: the shapes and the compile steps of their display lists.

#include "gl_sink.h"

namespace engine {

// Emits the piston's five primitives in its own frame (pin axis = z, crown towards +y).
void DrawPiston(GlSink& gl);
// Emits the rod (small eye at the origin, big eye at (0, -RodLength, 0)); the big eye gets end
// faces only when displayMode is 2 (lines).
void DrawRod(GlSink& gl, int displayMode);

// Replace PistonList and RodList with the part wrapped in its colour and material state.
void CompilePistonList(GlSink& gl);
void CompileRodList(GlSink& gl, int displayMode);

} // namespace engine
