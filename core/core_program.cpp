// SPDX-License-Identifier: MIT
#include "core_program.h"

#include <algorithm>
#include <cmath>

#include "crank_step.h"
#include "cycle_place.h"
#include "view_fit.h"

namespace core {

namespace {

// A slow pace never moves further in one step than this, so no ignition is ever jumped over
// (the shortest firing interval is 60 degrees); a machine too slow for it falls behind.
constexpr int MaxPacedMove = 30;
// In degrees: far below a degree, far above the rounding of a clock's seconds.
constexpr double DueTolerance = 1e-6;
// Into 0 to 719.
int Wrap(int angle) {
    return ((angle % engine::WorkingCycle) + engine::WorkingCycle) % engine::WorkingCycle;
}

} // namespace

engine::Palette PaletteOf(bool colourBlind) {
    return colourBlind ? engine::Palette::ColourBlind : engine::Palette::Standard;
}

bool ShownInCycle(Change what) {
    switch (what) {
    case Change::Angle:
    case Change::LastFired:
    case Change::Layout:
    case Change::Direction:
    case Change::StepWidth:
    case Change::IgnitionStop:
    case Change::Palette:
        return true;
    case Change::Style:
    case Change::Zoom:
    case Change::View:
    case Change::Pace:
    case Change::Labels:
    case Change::StatusLine:
        return false;
    }
    return false;
}

void Program::BeginStart() {
    Busy = true;
    Clockwise = true;
    TurnView(window_view::StartTurn);
}

void Program::InitView(int clientWidth, int clientHeight) {
    View.DisplayMode = DisplayFaces;
    View.Zoom = window_view::InitGlZoom;
    View.CrankAngle = 0;
    View.ViewMatrix = ViewState::StartMatrix();
    View.SetArea(clientWidth, clientHeight);
    View.UpdateAspect();
}

void Program::NarrowView(int viewWidth, int viewHeight, float zoom) {
    // The unseen first frame has taken its turn: what the first visible one turns from.
    startMatrix_ = View.ViewMatrix;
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
    if (settings.partsDisplayMode) {
        SetDisplayMode(*settings.partsDisplayMode);
    }
    if (settings.variant != 0) {
        ChooseDesign(settings.variant);
    } else {
        ChooseLayout(settings.cylinders);
    }
    Engine.StepWidth = settings.stepWidth;
    shell_.StateChanged(Change::StepWidth);
    SetDisplayMode(settings.displayMode);
    SetTurning(settings.clockwise ? Turning::Clockwise : Turning::Anticlockwise);
    if (settings.zoom) {
        SetZoom(*settings.zoom);
    }
    if (const engine::Palette palette = PaletteOf(settings.colourBlind); palette != palette_) {
        SetPalette(palette);
    }
    SetCrankAngle(settings.crankAngle);
}

void Program::SetDisplayMode(std::int32_t mode) {
    View.DisplayMode = mode;
    shell_.RequestRepaint();
    shell_.StateChanged(Change::Style);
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
    if (pace_) {
        pace_->since.reset();
    }
    shell_.RequestRepaint();
    shell_.StateChanged(Change::Direction);
}

void Program::SetZoom(float zoom) {
    View.Zoom = zoom;
    shell_.RequestRepaint();
    shell_.StateChanged(Change::Zoom);
}

void Program::SetIgnitionStop(bool on) {
    ignitionStop_ = on;
    shell_.StateChanged(Change::IgnitionStop);
}

void Program::SetCylinderNumbers(bool on) {
    cylinderNumbers_ = on;
    shell_.RequestRepaint();
    shell_.StateChanged(Change::Labels);
}

void Program::SetStatusLine(bool on) {
    statusLine_ = on;
    shell_.StateChanged(Change::StatusLine);
}

void Program::SetPalette(engine::Palette palette) {
    palette_ = palette;
    for (int k = 1; k <= Engine.CylinderCount; ++k) {
        engine::CylinderPose& cylinder = pose_.Cylinders[k];
        cylinder.Colour = engine::PhaseColourBytes(cylinder.Phase, pose_.Clockwise, palette);
    }
    shell_.CompileScene(pose_, false);
    shell_.RequestRepaint();
    shell_.StateChanged(Change::Palette);
}

void Program::ViewButton(int tag) {
    TurnView(window_view::ViewButtonTurn(tag));
    shell_.RequestRepaint();
    shell_.StateChanged(Change::View);
}

void Program::TurnView(const PendingRotation& turn) {
    View.ViewAngle = turn.angle;
    View.ViewAxis = turn.axis;
}

void Program::ComposeTurn(const PendingRotation& turn) {
    TurnView(turn);
    View.ComposeTurn();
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
    shell_.StateChanged(Change::View);
}

void Program::SetStepPosition(int position) {
    Engine.StepWidth = engine::StepTable.at(static_cast<std::size_t>(position));
    // Whole steps from 0 keep every phase on the same grid as the ignition windows.
    View.CrankAngle = (View.CrankAngle / Engine.StepWidth) * Engine.StepWidth;
    shell_.StateChanged(Change::StepWidth);
}

int Program::StepPosition() const {
    const auto at = std::find(engine::StepTable.begin(), engine::StepTable.end(), Engine.StepWidth);
    return static_cast<int>(at - engine::StepTable.begin());
}

void Program::ChooseLayout(int cylinders) {
    Engine.SetLayout(cylinders);
    LayoutChosen();
}

void Program::ChooseDesign(int variant) {
    Engine.SetDesign(variant);
    LayoutChosen();
}

void Program::LayoutChosen() {
    if (window_view::LayoutRaisesZoom(Engine.CylinderCount, View.Zoom)) {
        shell_.ZoomRaised(window_view::WideLayoutZoom);
        View.Zoom = static_cast<float>(window_view::WideLayoutZoom);
    }
    BuildPose(Cause::Outside, std::nullopt, true);
    shell_.RequestRepaint();
}

void Program::SetCrankAngle(int angle) {
    RestartPaceClock();
    // Set, not travelled to: nothing is registered, the indicator names who fired last there.
    MoveTo(angle, 0);
}

bool Program::Step(double nowSeconds) {
    if (Busy || !Running) {
        return false;
    }
    if (pace_ && !pace_->since) {
        pace_->since = nowSeconds;
        pace_->degreesDone = 0;
    }
    const int due = pace_ ? std::min(DegreesDue(nowSeconds), MaxPacedMove) : 0;
    if (pace_ && due == 0) {
        return false;
    }
    Busy = true;
    const int from = View.CrankAngle;
    if (pace_) {
        // The ignition stop halts with the phase at 360 exactly, however far the time has run.
        const int move =
            ignitionStop_ ? std::min(due, engine::DegreesToIgnition(Engine, from, Clockwise)) : due;
        pace_->degreesDone += move;
        MoveTo(from + (Clockwise ? move : -move), move);
    } else {
        View.CrankAngle = AdvanceCrankAngle(from, Engine.StepWidth, Clockwise);
        BuildPose(Cause::Step, from, false);
        RegisterPassedIgnition(Engine.StepWidth);
        shell_.RequestRepaint();
    }
    Busy = false;
    return true;
}

int Program::DegreesDue(double nowSeconds) const {
    const double elapsed = std::max(0.0, nowSeconds - pace_->since.value_or(nowSeconds));
    // A degree due at exactly this moment counts, whatever the rounding of the seconds.
    const auto reached = static_cast<int>(
        std::floor(elapsed * engine::WorkingCycle / pace_->cycleSeconds + DueTolerance));
    // More than a move's worth comes in the steps that follow.
    return std::max(0, reached - pace_->degreesDone);
}

double Program::SecondsToNextStep(double nowSeconds) const {
    if (!pace_ || !pace_->since) {
        return 0;
    }
    const double next = (pace_->degreesDone + 1) * pace_->cycleSeconds / engine::WorkingCycle;
    return std::max(0.0, *pace_->since + next - nowSeconds);
}

void Program::SetPace(std::optional<double> cycleSeconds) {
    if (cycleSeconds && *cycleSeconds > 0) {
        pace_ = SlowPace{*cycleSeconds, std::nullopt, 0};
    } else {
        pace_.reset();
    }
    shell_.RequestRepaint();
    shell_.StateChanged(Change::Pace);
}

void Program::StopForCommand() {
    if (Running) {
        shell_.StopTurning();
        SetTurning(Turning::Stopped);
    }
}

void Program::StepDegree(bool forward) {
    StopForCommand();
    RestartPaceClock();
    const bool up = Clockwise == forward;
    MoveTo(View.CrankAngle + (up ? 1 : -1), forward ? 1 : 0);
}

void Program::JumpToIgnition(bool forward) {
    StopForCommand();
    RestartPaceClock();
    const bool up = Clockwise == forward;
    const int travel = engine::DegreesToIgnition(Engine, View.CrankAngle, up);
    MoveTo(View.CrankAngle + (up ? travel : -travel), forward ? travel : 0);
}

void Program::MoveTo(int angle, int travelled) {
    View.CrankAngle = Wrap(angle);
    pose_ = engine::ComputePose(Engine, View.CrankAngle, Clockwise, std::nullopt, palette_);
    shell_.CompileScene(pose_, false);
    const engine::RecentIgnition last = engine::LastIgnition(Engine, View.CrankAngle, Clockwise);
    if (last.degreesAgo < travelled) {
        Register(last.cylinder);
    } else if (last.cylinder != lastFired_) {
        ShowLastFired(last.cylinder);
    }
    shell_.RequestRepaint();
    shell_.StateChanged(Change::Angle);
}

void Program::RegisterPassedIgnition(int travelled) {
    const engine::RecentIgnition last = engine::LastIgnition(Engine, View.CrankAngle, Clockwise);
    if (last.degreesAgo < travelled && last.cylinder != lastFired_) {
        Register(last.cylinder);
    }
}

void Program::RestartPaceClock() {
    if (pace_) {
        pace_->since.reset();
    }
}

Program::Readout Program::ReadoutNow() const {
    Readout r;
    r.crankAngle = View.CrankAngle;
    r.cylinder = lastFired_;
    if (lastFired_ >= 1 && lastFired_ <= Engine.CylinderCount) {
        const int phase =
            engine::CylinderPhase(Engine, View.CrankAngle, static_cast<std::int16_t>(lastFired_));
        r.phase = engine::CyclePhase(phase, Clockwise);
        r.place = engine::CyclePlaceName(r.phase);
    }
    return r;
}

void Program::ResetView() {
    View.ViewMatrix = startMatrix_;
    TurnView(window_view::FirstFrameTilt);
    float zoom = static_cast<float>(window_view::ZoomStart);
    if (window_view::LayoutRaisesZoom(Engine.CylinderCount, zoom)) {
        zoom = static_cast<float>(window_view::WideLayoutZoom);
    }
    shell_.ZoomRaised(static_cast<int>(zoom));
    View.Zoom = zoom;
    shell_.RequestRepaint();
    shell_.StateChanged(Change::View);
}

void Program::FitView() {
    if (View.IsEmpty()) {
        return;
    }
    ViewState seen = View;
    seen.ComposeTurn();
    const int zoom =
        FitZoom(SceneReach(RevolutionPoses(Engine, Clockwise), partsDisplayMode_, seen.ModelView()),
                View.Aspect);
    shell_.ZoomRaised(zoom);
    // A front end whose zoom control follows has set it already.
    if (View.Zoom != static_cast<float>(zoom)) {
        SetZoom(static_cast<float>(zoom));
    }
}

void Program::Build() {
    BuildPose(Cause::Outside, std::nullopt, false);
}

void Program::Recompile() {
    partsDisplayMode_ = View.DisplayMode;
    shell_.CompileScene(pose_, true);
}

void Program::BuildPose(Cause cause, std::optional<int> stepFrom, bool newLayout) {
    pose_ = engine::ComputePose(Engine, View.CrankAngle, Clockwise, stepFrom, palette_);
    if (newLayout) {
        partsDisplayMode_ = View.DisplayMode;
    }
    shell_.CompileScene(pose_, newLayout);
    if (const int cylinder = pose_.Ignition(); cylinder != 0) {
        Register(cylinder, cause == Cause::Step);
    } else if (cause == Cause::Outside) {
        // Whatever the indicator said belonged to another angle or layout. (An ignition in
        // the window is the cylinder that fired last there too, so Register said it already.)
        ShowLastFired(engine::LastFired(Engine, View.CrankAngle, Clockwise));
    }
    shell_.StateChanged(newLayout ? Change::Layout : Change::Angle);
}

void Program::ShowLastFired(int cylinder) {
    lastFired_ = cylinder;
    shell_.ShowLastFired(cylinder);
    shell_.StateChanged(Change::LastFired);
}

void Program::Register(int cylinder, bool travelled) {
    if (travelled) {
        shell_.Ignited(cylinder);
    }
    ShowLastFired(cylinder);
    if (ignitionStop_) {
        Running = false;
        shell_.IgnitionStopped();
    }
}

} // namespace core
