// SPDX-License-Identifier: MIT
#include "picture_view.h"

#include "frame_drawing.h"
#include "window_view.h"

namespace output {

PictureView::PictureView(const PictureState& state, const headless::Framebuffer& target)
    : target_(target), labels_(state.labels) {
    topRowFirst_ = frame::DrawTopRowFirst(headless::ClipControl());
    ViewState& view = core_.View;
    // The context is current already; the unseen first frame goes to the target as well.
    core_.StartUp(
        window_view::ClientWidth, window_view::ClientHeight, state.size.width, state.size.height,
        [] {}, [this] { DrawNext(); });
    core_.Apply(state.Settings());
    if (state.viewMatrix) {
        // The turn as the window had it drawn, with nothing pending any more.
        view.ViewMatrix = *state.viewMatrix;
        view.ViewAngle = 0;
    }
    DrawNext();
    // Each turn joins the matrix as its frame would have joined it, in the same arithmetic:
    // the picture is the same, and a thousand turns cost no more than one.
    for (const PendingRotation& turn : state.turns) {
        core_.ComposeTurn(turn);
    }
}

PictureView::~PictureView() {
    renderer_.Release();
}

void PictureView::CompileScene(const engine::EnginePose& pose, bool newLayout) {
    renderer_.Compile(pose, core_.View.DisplayMode, newLayout);
}

void PictureView::DrawNext() {
    const int width = target_.Width();
    const int height = target_.Height();
    renderer_.Draw(core_.View, width, height);
    if (labels_) {
        SceneRenderer::DrawLabels(
            core::CylinderLabels(core_.Pose(), core_.View, core_.LastFired(), width, height), width,
            height);
    }
}

void PictureView::Draw(int crankAngle) {
    if (crankAngle != core_.View.CrankAngle) {
        core_.SetCrankAngle(crankAngle);
    }
    DrawNext();
}

QImage PictureView::Picture(int crankAngle) {
    Draw(crankAngle);
    glFinish();
    return target_.Read(topRowFirst_);
}

} // namespace output
