#include "core_program.h"

#include "crank_step.h"

namespace core {

void Program::BeginStart() {
    Busy = true;
    Clockwise = true;
    TurnView(window_view::StartTurn);
}

void Program::InitView(int clientWidth, int clientHeight) {
    View.DisplayMode = DisplayFaces;
    View.Zoom = window_view::InitGlZoom;
    View.CrankAngle = 0;
    View.SetArea(clientWidth, clientHeight);
    View.UpdateAspect();
}

void Program::NarrowView(int viewWidth, int viewHeight, float zoom) {
    View.Zoom = zoom;
    View.SetArea(viewWidth, viewHeight);
    TurnView(window_view::FirstFrameTilt);
}

void Program::EndStart(bool mouseTracking) {
    MouseTracking = mouseTracking;
    Busy = false;
    Running = true;
}

void Program::Apply(const Settings& settings) {
    ChooseLayout(settings.cylinders);
    Engine.StepWidth = settings.stepWidth;
    SetDisplayMode(settings.displayMode);
    SetTurning(settings.clockwise ? Turning::Clockwise : Turning::Anticlockwise);
    if (settings.zoom) {
        SetZoom(*settings.zoom);
    }
    SetCrankAngle(settings.crankAngle);
}

void Program::SetDisplayMode(std::int32_t mode) {
    View.DisplayMode = mode;
    shell_.RequestRepaint();
}

void Program::SetTurning(Turning turning) {
    switch (turning) {
    case Turning::Anticlockwise:
        Clockwise = false;
        Running = true;
        break;
    case Turning::Clockwise:
        Clockwise = true;
        Running = true;
        break;
    case Turning::Stopped: // keeps its direction for later
        Running = false;
        break;
    }
    shell_.RequestRepaint();
}

void Program::SetZoom(float zoom) {
    View.Zoom = zoom;
    shell_.RequestRepaint();
}

void Program::ViewButton(int tag) {
    TurnView(window_view::ViewButtonTurn(tag));
    shell_.RequestRepaint();
}

void Program::TurnView(const PendingRotation& turn) {
    View.ViewAngle = turn.angle;
    View.ViewAxis = turn.axis;
}

void Program::MouseMoved(int x, int y) {
    if (MouseTracking) {
        TrackMouse(x, y);
    }
}

void Program::TrackMouse(int x, int y) {
    if (View.ViewRect.Width <= 0 || View.ViewRect.Height <= 0) {
        return;
    }
    TurnView(MouseRotation(x, y, View.ViewRect.Width, View.ViewRect.Height));
    shell_.RequestRepaint();
}

void Program::SetStepPosition(int position) {
    Engine.StepWidth = engine::StepTable.at(static_cast<std::size_t>(position));
    // Whole steps from 0 keep every phase on the same grid as the ignition windows.
    View.CrankAngle = (View.CrankAngle / Engine.StepWidth) * Engine.StepWidth;
}

void Program::ChooseLayout(int cylinders) {
    Engine.SetLayout(cylinders);
    if (window_view::LayoutRaisesZoom(Engine.CylinderCount, View.Zoom)) {
        shell_.ZoomRaised(window_view::WideLayoutZoom);
        View.Zoom = static_cast<float>(window_view::WideLayoutZoom);
    }
    BuildPose(Cause::Outside, std::nullopt, true);
    shell_.RequestRepaint();
}

void Program::SetCrankAngle(int angle) {
    View.CrankAngle = angle;
    Build();
    shell_.RequestRepaint();
}

bool Program::Step() {
    if (Busy || !Running) {
        return false;
    }
    Busy = true;
    const int from = View.CrankAngle;
    View.CrankAngle = AdvanceCrankAngle(from, Engine.StepWidth, Clockwise);
    BuildPose(Cause::Step, from, false);
    shell_.RequestRepaint();
    Busy = false;
    return true;
}

void Program::Build() {
    BuildPose(Cause::Outside, std::nullopt, false);
}

void Program::BuildPose(Cause cause, std::optional<int> stepFrom, bool newLayout) {
    pose_ = engine::ComputePose(Engine, View.CrankAngle, Clockwise, stepFrom);
    shell_.CompileScene(pose_, newLayout);
    if (cause == Cause::Outside) {
        // Whatever the indicator said belonged to another angle or layout.
        LastFired = engine::LastFired(Engine, View.CrankAngle, Clockwise);
        shell_.ShowLastFired(LastFired);
    }
    if (const int cylinder = pose_.Ignition(); cylinder != 0) {
        Register(cylinder);
    }
}

void Program::Register(int cylinder) {
    LastFired = cylinder;
    shell_.ShowLastFired(cylinder);
    if (IgnitionStop) {
        Running = false;
        shell_.IgnitionStopped();
    }
}

} // namespace core
