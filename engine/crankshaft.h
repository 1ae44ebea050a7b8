// SPDX-License-Identifier: MIT
#pragma once
// The crankshaft of the current layout: gear, journals and throws, and the turn of each throw
// derived from the firing order.

#include "gl_sink.h"
#include "parameters.h"
#include "throw_angles.h"

namespace engine {

// Shape routines: each first translates along z and leaves the translation on the matrix.
void DrawGear(GlSink& gl, int displayMode);
void DrawCrankWeb(GlSink& gl);
void DrawCrankPin(GlSink& gl, int displayMode);
void DrawThrow(GlSink& gl, int displayMode);
void DrawJournal(GlSink& gl, int displayMode);
void DrawEndJournal(GlSink& gl);
void DrawFlangedJournal(GlSink& gl);

// Replaces CrankshaftList for the layout, its throws turned by ThrowAngles.
void CompileCrankshaftList(GlSink& gl, const EngineState& engine, int displayMode);

} // namespace engine
