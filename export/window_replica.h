#pragma once
// The window's view without the window: the same start-up, the same control changes and the
// same frame drawing, in the OpenGL context current on this thread, so every picture comes out
// as the window shows it.

#include <QImage>

#include "headless_gl.h"
#include "picture_state.h"
#include "scene.h"

namespace exporter {

class WindowReplica final : private engine::IgnitionListener {
public:
    // Starts the view as the window starts (its unseen first frame included), then sets the
    // controls for `state` in the order a user would: the layout while the part lists still
    // take the faces style, then style, direction and zoom; then draws the first visible frame
    // and one frame for each turn. Draws into `target`, which must stay bound.
    WindowReplica(const PictureState& state, const headless::Framebuffer& target);
    ~WindowReplica();
    WindowReplica(const WindowReplica&) = delete;
    WindowReplica& operator=(const WindowReplica&) = delete;

    // The view with the engine at `crankAngle`, as the window draws it after a step there.
    QImage Picture(int crankAngle);
    // The same frame, drawn but not read back.
    void Draw(int crankAngle);

private:
    // The ignition indicator is the window's business, not the picture's.
    void OnIgnition(int /*cylinder*/) override {}
    void BuildScene();
    void ChangeLayout(int cylinders);

    const headless::Framebuffer& target_;
    ViewState view_;
    engine::EngineState engine_;
    bool clockwise_ = true;
};

} // namespace exporter
