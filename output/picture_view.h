// SPDX-License-Identifier: MIT
#pragma once
// The window's view without the window: a front end of the program's core that draws into the
// framebuffer bound on this thread, through the same renderer as the window, so every picture
// comes out as the window shows it.

#include <QImage>

#include "core_program.h"
#include "headless_gl.h"
#include "labels.h"
#include "picture_state.h"
#include "scene_renderer.h"

namespace output {

class PictureView final : private core::Shell {
public:
    // Starts the core as the window starts (its unseen first frame included), sets the state
    // of `state`, then draws the first visible frame and composes the turns after it. Draws
    // into `target`, which must stay bound.
    PictureView(const PictureState& state, const headless::Framebuffer& target);
    ~PictureView();
    PictureView(const PictureView&) = delete;
    PictureView& operator=(const PictureView&) = delete;

    // The view with the engine at `crankAngle`, as the window draws it after a step there; a
    // null image when there is no memory for it.
    QImage Picture(int crankAngle);
    // The same frame, drawn but not read back.
    void Draw(int crankAngle);

private:
    // The next frame into the whole target.
    void DrawNext();
    void CompileScene(const engine::EnginePose& pose, bool newLayout) override;
    // A picture has no panel: no indicator, no direction control, no zoom bar to move.
    void RequestRepaint() override {}
    void ShowLastFired(int /*cylinder*/) override {}
    void IgnitionStopped() override {}
    void ZoomRaised(int /*zoom*/) override {}
    void StopTurning() override {}

    const headless::Framebuffer& target_;
    bool labels_ = false; // the cylinder numbers over every frame
    // Drawn as the window's buffer is filled (where the context can): the window's pixels.
    bool topRowFirst_ = false;
    core::Program core_{*this};
    SceneRenderer renderer_;
};

} // namespace output
