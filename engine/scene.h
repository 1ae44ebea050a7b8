// SPDX-License-Identifier: MIT
#pragma once
// Scene assembly: places crankshaft, pistons, rods and gas columns of a pose into a freshly
// generated scene list. Reads the pose only; decides and reports nothing.

#include <cstdint>

#include "gl_sink.h"
#include "pose.h"

namespace engine {

// Compiles the part lists when no scene list exists (start-up, a new layout), then a new scene
// list for the pose into sceneList. The part lists take some shapes from displayMode.
void BuildScene(GlSink& gl, const EnginePose& pose, int displayMode, GLuint& sceneList);
void CompileSceneList(GlSink& gl, const EnginePose& pose, GLuint& sceneList);
void PlaceThrow(GlSink& gl, const EnginePose& pose, int throwIndex);
void GasColumnPass(GlSink& gl, const EnginePose& pose);

// Sets the colour of one cylinder's gas column.
void PhaseColour(GlSink& gl, const EnginePose& pose, std::int16_t number);
// Emits one gas column from `lower` up to the cylinder head, in the current bank frame.
void DrawGasColumn(GlSink& gl, double lower);

} // namespace engine
