#pragma once
// The crankshaft of the current layout: gear, journals and throws, and the turn of each throw
// derived from the firing order.

#include "gl_sink.h"
#include "parameters.h"

namespace engine {

using ThrowAngleArray = std::array<double, MaxThrows + 1>;

// Writes throwAngles[1 .. cylinderCount div 2] from the firing order; higher entries are left
// as they are.
void ComputeThrowAngles(int cylinderCount, ThrowAngleArray& throwAngles);

// Shape routines: each first translates along z and leaves the translation on the matrix.
void DrawGear(GlSink& gl, int displayMode);
void DrawCrankWeb(GlSink& gl);
void DrawCrankPin(GlSink& gl, int displayMode);
void DrawThrow(GlSink& gl, int displayMode);
void DrawJournal(GlSink& gl, int displayMode);
void DrawEndJournal(GlSink& gl);
void DrawFlangedJournal(GlSink& gl);

// Replaces CrankshaftList for engine.CylinderCount and rewrites engine.ThrowAngles.
void CompileCrankshaftList(GlSink& gl, EngineState& engine, int displayMode);

} // namespace engine
