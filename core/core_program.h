// SPDX-License-Identifier: MIT
#pragma once
// The program's core: its state and its rules, the same for every front end (the window, the
// exporter, the browser edition). No Qt and no OpenGL context: a front end is a Shell that
// turns what the core decides into pictures and controls, and hands the user's commands back.

#include <optional>

#include "parameters.h"
#include "pose.h"
#include "view_state.h"
#include "window_view.h"

namespace core {

// What a change of the core's state touched. The core tells its front end after every change,
// so that what the front end shows of it (the chart, the status line, a menu's check mark)
// follows without the front end knowing which command changes what.
enum class Change {
    Angle,     // the crank angle and the pose drawn for it
    LastFired, // the cylinder the ignition indicator names
    Layout,    // the number of cylinders and everything drawn from it
    Direction, // turning one way or the other, or standing
    StepWidth,
    IgnitionStop, // the ignition stop switched on or off
    Style,        // the drawing style
    Zoom,
    View, // the view turned or put back
    Pace,
    Labels,     // the numbers beside the cylinders shown or hidden
    StatusLine, // the status line shown or hidden
    Palette,    // the gas colours switched between the standard and the colour-blind ones
};

// Whether a change touches what the working-cycle chart and the status line show: the angle,
// the cylinder fired last, the layout, the direction, the step width or the ignition stop.
bool ShownInCycle(Change what);

// The palette a colour-blind switch (a menu item, an option) stands for.
engine::Palette PaletteOf(bool colourBlind);

// What the core asks of a front end.
class Shell {
public:
    // Compile the scene for the pose; with `newLayout` the part lists first, for the layout.
    virtual void CompileScene(const engine::EnginePose& pose, bool newLayout) = 0;
    // A new frame is wanted.
    virtual void RequestRepaint() = 0;
    // The ignition indicator now names this cylinder.
    virtual void ShowLastFired(int cylinder) = 0;
    // The ignition stop has halted the engine: a direction control now shows it standing
    // (setting it runs SetTurning(Turning::Stopped), as every change of it does).
    virtual void IgnitionStopped() = 0;
    // The core has set the zoom: a zoom control moves there (which runs SetZoom).
    virtual void ZoomRaised(int zoom) = 0;
    // A command needs the engine standing: a direction control shows it standing (setting it
    // runs SetTurning(Turning::Stopped)).
    virtual void StopTurning() = 0;
    // The state has changed as `what` says; called once the change is complete. A front end
    // without anything that follows the state (the exporter) leaves it alone.
    virtual void StateChanged(Change what) { (void)what; }
    // A cylinder has fired: a step or a move forward in time carried it to its ignition (once
    // per ignition, before the indicator is told); a build where it stands does not count.
    virtual void Ignited(int cylinder) { (void)cylinder; }

protected:
    ~Shell() = default;
};

// The seconds of a working cycle at each slow pace the program offers besides one step per
// frame.
inline constexpr double SlowCycleSeconds = 6.0;
inline constexpr double SlowerCycleSeconds = 24.0;

// The three choices of the direction control, in its order.
enum class Turning { Anticlockwise = 0, Stopped = 1, Clockwise = 2 };

// A whole state to set at once, as a picture or a saved lesson describes it.
struct Settings {
    int cylinders = engine::EngineState{}.CylinderCount;
    int variant = 0; // a further design of that many cylinders, from 1 on
    int stepWidth = engine::StepTable.front();
    std::int32_t displayMode = DisplayFaces;
    bool clockwise = true;
    std::optional<float> zoom; // unset: the zoom the layout gets from the start value
    int crankAngle = 0;
    bool colourBlind = false; // the colour-blind palette instead of the standard one
    // The style the part lists are compiled in, when it is not the faces style of the start.
    std::optional<std::int32_t> partsDisplayMode;
};

class Program {
public:
    explicit Program(Shell& shell) : shell_(shell) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ViewState View;
    engine::EngineState Engine;
    // An animation step, the start-up or the shut-down is under way: idle steps do nothing.
    bool Busy = false;
    bool Clockwise = false;
    bool MouseTracking = false;
    bool Running = false;

    // The ignition stop: the engine halts at each ignition.
    bool IgnitionStop() const { return ignitionStop_; }
    // The cylinder the ignition indicator names; it starts as laid out.
    int LastFired() const { return lastFired_; }
    // Numbers beside the cylinders in the view; off as the program starts.
    bool CylinderNumbers() const { return cylinderNumbers_; }
    // A line under the view with the crank angle and the stroke; off as the program starts.
    bool StatusLine() const { return statusLine_; }
    // The gas columns' and the chart's colours; the standard ones as the program starts.
    engine::Palette Palette() const { return palette_; }

    // The pose of the last build.
    const engine::EnginePose& Pose() const { return pose_; }
    // The drawing style the part lists were last compiled in: some shapes keep it until the
    // next layout change.
    std::int32_t PartsDisplayMode() const { return partsDisplayMode_; }

    // --- Start-up, in this order; a front end may put its own steps between them -----------
    // Busy, clockwise, and the turn the unseen first frame takes.
    void BeginStart();
    // The values the view starts with (its start matrix too), over the whole client area.
    void InitView(int clientWidth, int clientHeight);
    // The view beside the panel, at the zoom bar's value, with the first visible frame's tilt
    // pending. The aspect stays until the next resize.
    void NarrowView(int viewWidth, int viewHeight, float zoom);
    // The end of start-up, once the controls have their first values: mouse tracking as its
    // check box says, idle steps allowed, the engine running.
    void EndStart(bool mouseTracking = false);
    // Shut-down has begun: no step runs from now on, for good.
    void ShutDown() { Busy = true; }
    // The whole start-up for a front end without controls: the context is made by `initGl`,
    // the scene built and the unseen first frame drawn by `drawFrame`.
    template <typename InitGl, typename DrawFrame>
    void StartUp(int clientWidth, int clientHeight, int viewWidth, int viewHeight, InitGl initGl,
                 DrawFrame drawFrame);
    // Sets a whole state in the order the controls would: the layout (its part lists in the
    // style the view has), the step width, style, direction, zoom and crank angle.
    void Apply(const Settings& settings);

    // --- Commands --------------------------------------------------------------------------
    void SetDisplayMode(std::int32_t mode);
    void SetTurning(Turning turning);
    void SetZoom(float zoom);
    void SetMouseTracking(bool on) { MouseTracking = on; }
    void SetIgnitionStop(bool on);
    void SetCylinderNumbers(bool on);
    void SetStatusLine(bool on);
    // The same pose in the palette's colours; nothing is registered again.
    void SetPalette(engine::Palette palette);
    // The turn of an arrow button, by its tag (the digit of its place on a numeric keypad).
    void ViewButton(int tag);
    // A pending view turn; it replaces one not drawn yet.
    void TurnView(const PendingRotation& turn);
    // The turn joined to the view matrix at once, as the next frame would join it: a front end
    // given many turns before its first picture composes them all and draws once.
    void ComposeTurn(const PendingRotation& turn);
    // Mouse movement over the view at (x, y): a turn while mouse tracking is on.
    void MouseMoved(int x, int y);
    // The turn the mouse at (x, y) asks for, whether tracking is on or not.
    void TrackMouse(int x, int y);
    // The step-width bar at `position`: the crank angle is rounded down to the new grid.
    void SetStepPosition(int position);
    // Where the step-width bar stands for the step width.
    int StepPosition() const;
    void ChooseLayout(int cylinders);
    // One of the further designs (engine::MoreDesigns, from 1 on), as a layout is chosen.
    void ChooseDesign(int variant);
    // The crank angle set from outside (the chart, a link, a picture's options); the indicator
    // then names the cylinder whose phase last reached 360 there, and nothing is registered.
    void SetCrankAngle(int angle);
    // The animation step of an idle moment at `nowSeconds` (any steady clock); false when the
    // engine stands, a step is under way, or a slow pace has no degree due yet.
    bool Step(double nowSeconds = 0);
    // The scene as a front end must compile it when the core has not: a build at the current
    // angle after the angle was set from outside.
    void Build();
    // The same pose compiled again with its part lists, as a new drawing context needs it;
    // nothing is registered again.
    void Recompile();

    // --- Teaching commands -------------------------------------------------------------------
    // One crank degree forward or back in time; forward is the direction last chosen. A running
    // engine stops first. A cylinder has fired once its phase has reached 360 in time: going
    // forward it is registered there, going back to a degree short of it the indicator names
    // the cylinder before.
    void StepDegree(bool forward);
    // To where the next (or, back in time, the previous) cylinder fires: its phase at 360.
    void JumpToIgnition(bool forward);
    // One working cycle in `cycleSeconds` of real time instead of one step per frame; unset
    // goes back to one step per frame. The ignition stop halts it with the phase at 360.
    void SetPace(std::optional<double> cycleSeconds);
    std::optional<double> Pace() const {
        return pace_ ? std::optional(pace_->cycleSeconds) : std::nullopt;
    }
    // Seconds from `nowSeconds` until a slow pace has its next degree due; 0 without one.
    double SecondsToNextStep(double nowSeconds) const;
    // The view turn and zoom the layout starts with.
    void ResetView();
    // The zoom at which the whole engine stays inside the view as it turns (view_fit.h), for
    // the view's turn and shape as the next frame shows them; the turn stays.
    void FitView();

    // What a status line tells: the crank angle, and where the cylinder that fired last is.
    struct Readout {
        int crankAngle = 0;
        int cylinder = 0;
        int phase = 0; // as the working cycle runs, the same in either direction of turn
        // The dead centre at the phase, or else the stroke, to translate under StrokeContext.
        const char* place = "";
    };
    Readout ReadoutNow() const;

private:
    enum class Cause { Step, Outside };
    void BuildPose(Cause cause, std::optional<int> stepFrom, bool newLayout);
    // After the engine's design changed: the zoom it needs, the pose and its part lists.
    void LayoutChosen();
    // `travelled`: the engine got there by a step or a move, rather than being built anew where
    // a cylinder stands in its ignition window.
    void Register(int cylinder, bool travelled = true);
    // The indicator names `cylinder`.
    void ShowLastFired(int cylinder);
    // Moves the crank to `angle` by hand, `travelled` crank degrees forward in time (0 for a move
    // back in time or to a set angle): an ignition reached on the way forward is registered as
    // in a step; otherwise the indicator names the cylinder whose phase last reached 360.
    void MoveTo(int angle, int travelled);
    // After an animation step of `travelled` degrees: an ignition the step carried to or past
    // 360 that no build registered, as when a move by degrees left the crank one degree short
    // of it, off the step width's grid.
    void RegisterPassedIgnition(int travelled);
    void RestartPaceClock();
    void StopForCommand();
    int DegreesDue(double nowSeconds) const;

    // A slow pace counts whole degrees from a moment and an angle; any other change of the
    // angle or the direction starts it afresh.
    struct SlowPace {
        double cycleSeconds = 0;
        std::optional<double> since;
        int degreesDone = 0;
    };

    Shell& shell_;
    bool ignitionStop_ = false;
    int lastFired_ = 1;
    bool cylinderNumbers_ = false;
    bool statusLine_ = false;
    engine::Palette palette_ = engine::Palette::Standard;
    engine::EnginePose pose_;
    std::optional<SlowPace> pace_;
    std::int32_t partsDisplayMode_ = DisplayFaces;
    TMatrix startMatrix_{};
};

template <typename InitGl, typename DrawFrame>
void Program::StartUp(int clientWidth, int clientHeight, int viewWidth, int viewHeight,
                      InitGl initGl, DrawFrame drawFrame) {
    BeginStart();
    InitView(clientWidth, clientHeight);
    initGl();
    Build();
    drawFrame();
    NarrowView(viewWidth, viewHeight, static_cast<float>(window_view::ZoomStart));
    View.UpdateAspect();
    // What the window's controls do when start-up gives them their first values.
    SetDisplayMode(DisplayFaces);
    SetTurning(Turning::Clockwise);
    SetStepPosition(0);
    EndStart();
}

} // namespace core
