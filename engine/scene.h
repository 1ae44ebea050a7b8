#pragma once
// Scene assembly: places crankshaft, pistons, rods and gas columns for the current crank angle
// into a freshly generated scene list.

#include <cstdint>

#include "gl_sink.h"
#include "parameters.h"

namespace engine {

// What the scene build reads from the window besides the engine state.
struct SceneContext {
    int CrankAngle = 0;
    int DisplayMode = 1;
    bool Clockwise = true;
};

// How the window hears of an ignition; called at once, during the build.
class IgnitionListener {
public:
    virtual void OnIgnition(int cylinder) = 0;

protected:
    ~IgnitionListener() = default;
};

// Compiles the part lists when no scene list exists, then a new scene list into sceneList.
void BuildScene(GlSink& gl, EngineState& engine, const SceneContext& context, GLuint& sceneList,
                IgnitionListener& ignition);
void CompileSceneList(GlSink& gl, EngineState& engine, const SceneContext& context,
                      GLuint& sceneList, IgnitionListener& ignition);
void PlaceThrow(GlSink& gl, EngineState& engine, int throwIndex);
void GasColumnPass(GlSink& gl, const EngineState& engine, const SceneContext& context,
                   IgnitionListener& ignition);

// Sets the colour of one cylinder's gas column; reports the cylinder when its phase lies in
// the ignition window.
void PhaseColour(GlSink& gl, const EngineState& engine, const SceneContext& context,
                 IgnitionListener& ignition, std::int16_t number);
// Emits one gas column from `lower` up to the cylinder head, in the current bank frame.
void DrawGasColumn(GlSink& gl, double lower);

} // namespace engine
