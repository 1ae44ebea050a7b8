#include "scene_renderer.h"

#include "frame_drawing.h"
#include "opengl_sink.h"
#include "scene.h"

void SceneRenderer::InitContext(ViewState& view) {
    frame::SetFixedState();
    view.ViewMatrix = frame::InitialViewMatrix();
}

void SceneRenderer::Compile(const engine::EnginePose& pose, std::int32_t displayMode,
                            bool newLayout) {
    // A new layout needs new part lists: without a scene list the build compiles them.
    if (newLayout && glIsList(sceneList_)) {
        glDeleteLists(sceneList_, 1);
    }
    engine::OpenGlSink gl;
    engine::BuildScene(gl, pose, displayMode, sceneList_);
}

void SceneRenderer::Draw(ViewState& view) const {
    frame::DrawFrame(view, sceneList_);
}

void SceneRenderer::Release() {
    glDeleteLists(sceneList_, 1);
}
