// SPDX-License-Identifier: MIT
#pragma once
// The scene of the engine in the OpenGL context current on this thread: its display lists,
// compiled from a pose, and the frames drawn from them. No Qt: the window's view and the
// exporter draw through the same renderer, so their pictures cannot drift apart.

#include <GL/gl.h>

#include <vector>

#include "labels.h"
#include "pose.h"
#include "view_state.h"

class SceneRenderer {
public:
    // Compiles a new scene list for the pose; with `newLayout`, the part lists are compiled
    // again first, in `displayMode`.
    void Compile(const engine::EnginePose& pose, std::int32_t displayMode, bool newLayout);
    // The next frame into width x height pixels of the current framebuffer: the view's pending
    // turn joins its matrix first.
    void Draw(ViewState& view, int width, int height) const;
    // The view as it stands, drawn again; a pending turn stays pending.
    void Redraw(const ViewState& view, int width, int height) const;
    // The cylinder numbers over the frame just drawn, in a view of width x height pixels;
    // every state it changes is restored.
    static void DrawLabels(const std::vector<core::CylinderLabel>& labels, int width, int height);
    // Deletes the scene list (the part lists go with the context).
    void Release();
    // The context went away with its lists: no name of it may be taken for one of the next.
    void Forget() { sceneList_ = 0; }
    // Draws a list compiled elsewhere as the scene.
    void Adopt(GLuint list) { sceneList_ = list; }
    GLuint SceneList() const { return sceneList_; }

private:
    GLuint sceneList_ = 0;
};
