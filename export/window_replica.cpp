#include "window_replica.h"

#include "frame_drawing.h"
#include "opengl_sink.h"

namespace exporter {

namespace {

void SetPending(ViewState& view, const PendingRotation& turn) {
    view.ViewAngle = turn.angle;
    view.ViewAxis = turn.axis;
}

} // namespace

WindowReplica::WindowReplica(const PictureState& state, const headless::Framebuffer& target)
    : target_(target) {
    // The window's start: the turn pending before InitGL, then InitGL over the whole client
    // area with its own zoom, the scene for the default layout in the faces style, and the
    // unseen first frame that consumes the turn.
    SetPending(view_, window_view::StartTurn);
    view_.DisplayMode = DisplayFaces;
    view_.Zoom = window_view::InitGlZoom;
    view_.CrankAngle = 0;
    frame::SetFixedState();
    view_.ViewMatrix = frame::InitialViewMatrix();
    view_.ViewRect = {0, 0, window_view::ClientWidth, window_view::ClientHeight, 0, 0};
    UpdateExtent(view_.ViewRect);
    view_.Aspect = static_cast<double>(view_.ViewRect.Width) / view_.ViewRect.Height;
    BuildScene();
    frame::DrawFrame(view_);

    // The view beside the panel, at the size asked for, with the zoom bar's start and the
    // tilt of the first visible frame pending.
    view_.Zoom = static_cast<float>(window_view::ZoomStart);
    view_.ViewRect = {0, 0, state.width, state.height, 0, 0};
    UpdateExtent(view_.ViewRect);
    view_.Aspect = static_cast<double>(state.width) / state.height;
    SetPending(view_, window_view::FirstFrameTilt);
    engine_.StepWidth = state.stepWidth;

    ChangeLayout(state.cylinders);
    view_.DisplayMode = state.displayMode;
    clockwise_ = state.clockwise;
    if (state.zoom) {
        view_.Zoom = static_cast<float>(*state.zoom);
    }
    view_.CrankAngle = state.crankAngle;
    BuildScene();
    glViewport(0, 0, target_.Width(), target_.Height());
    frame::DrawFrame(view_);
    for (const PendingRotation& turn : state.turns) {
        SetPending(view_, turn);
        frame::DrawFrame(view_);
    }
}

WindowReplica::~WindowReplica() {
    glDeleteLists(view_.SceneList, 1);
}

void WindowReplica::ChangeLayout(int cylinders) {
    // As the layout command does: a new scene list with new part lists, compiled in the style
    // the view has now.
    engine_.SetLayout(cylinders);
    if (window_view::LayoutRaisesZoom(engine_.CylinderCount, view_.Zoom)) {
        view_.Zoom = static_cast<float>(window_view::WideLayoutZoom);
    }
    if (glIsList(view_.SceneList)) {
        glDeleteLists(view_.SceneList, 1);
    }
    BuildScene();
}

void WindowReplica::BuildScene() {
    engine::OpenGlSink gl;
    const engine::SceneContext context{view_.CrankAngle, view_.DisplayMode, clockwise_};
    engine::BuildScene(gl, engine_, context, view_.SceneList, *this);
}

void WindowReplica::Draw(int crankAngle) {
    if (crankAngle != view_.CrankAngle) {
        view_.CrankAngle = crankAngle;
        BuildScene();
    }
    frame::DrawFrame(view_);
}

QImage WindowReplica::Picture(int crankAngle) {
    Draw(crankAngle);
    glFinish();
    return target_.Read();
}

} // namespace exporter
