// SPDX-License-Identifier: MIT
#include "core_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "crank_step.h"

namespace core {
namespace {

constexpr int Cycle = engine::WorkingCycle;

int Wrap720(int angle) {
    return ((angle % Cycle) + Cycle) % Cycle;
}

// Records what the core asks of a front end.
class RecordingShell final : public Shell {
public:
    std::vector<int> shown;    // every ShowLastFired
    std::vector<int> compiled; // crank angle of every compiled pose
    std::vector<bool> newLayout;
    int repaints = 0;
    int stops = 0;
    std::vector<int> zoomMoves;

    void CompileScene(const engine::EnginePose& pose, bool anew) override {
        compiled.push_back(pose.CrankAngle);
        newLayout.push_back(anew);
    }
    void RequestRepaint() override { ++repaints; }
    void ShowLastFired(int cylinder) override { shown.push_back(cylinder); }
    std::vector<int> ignited; // every Ignited: what sounds
    void Ignited(int cylinder) override { ignited.push_back(cylinder); }
    void IgnitionStopped() override { ++stops; }
    void ZoomRaised(int zoom) override { zoomMoves.push_back(zoom); }
    void StopTurning() override { ++stopRequests; }
    int stopRequests = 0;
    void StateChanged(Change what) override {
        changes.push_back(what);
        if (onChange) {
            onChange(what);
        }
    }
    std::vector<Change> changes;
    std::function<void(Change)> onChange; // sees the state as the front end would
};

// A core after the window's start-up, set to a layout, step width and direction.
struct Started {
    RecordingShell shell;
    Program program{shell};

    Started(int cylinders, int step, bool clockwise) {
        program.StartUp(
            632, 434, 515, 434, [] {}, [] {});
        Settings settings;
        settings.cylinders = cylinders;
        settings.stepWidth = step;
        settings.clockwise = clockwise;
        program.Apply(settings);
        shell.shown.clear();
    }
};

// Runs `check` for every layout, step width and direction, each in a freshly started core.
template <typename Check> void ForEveryEngine(Check check) {
    for (int cylinders : engine::Layouts) {
        for (int step : engine::StepTable) {
            for (bool clockwise : {true, false}) {
                SCOPED_TRACE(testing::Message() << "V" << cylinders << " step " << step
                                                << (clockwise ? " clockwise" : " backwards"));
                Started s(cylinders, step, clockwise);
                check(s, cylinders, step, clockwise);
            }
        }
    }
}

// The cylinders follow one another as the engine fires them, from wherever the list starts.
void ExpectFiringOrder(const std::vector<int>& cylinders, const Program& program) {
    const int n = program.Engine.CylinderCount;
    const auto order = engine::FiringSequence(program.Engine, program.Clockwise);
    ASSERT_FALSE(cylinders.empty());
    const auto first = std::find(order.begin(), order.begin() + n, cylinders[0]) - order.begin();
    for (std::size_t i = 0; i < cylinders.size(); ++i) {
        EXPECT_EQ(cylinders[i], order[(first + i) % n]) << i;
    }
}

// Window-catching combinations: a step from 0 lands in every ignition window.
bool WindowCatches(int cylinders, int step) {
    return !(((cylinders == 4 || cylinders == 12) && (step == 4 || step == 12)) ||
             (cylinders == 8 && step == 18));
}

// The cylinders registered by the steps of two working cycles, each with the crank angle at
// which it was registered.
struct Registration {
    int cylinder;
    int angle;
};

std::vector<Registration> RunTwoCycles(Started& s) {
    std::vector<Registration> registered;
    const int steps = 2 * Cycle / s.program.Engine.StepWidth;
    for (int i = 0; i < steps; ++i) {
        s.shell.shown.clear();
        s.shell.ignited.clear();
        EXPECT_TRUE(s.program.Step());
        EXPECT_LE(s.shell.shown.size(), 1u) << "one ignition per step at most";
        EXPECT_EQ(s.shell.ignited, s.shell.shown) << "every ignition a step registers sounds";
        if (!s.shell.shown.empty()) {
            registered.push_back({s.shell.shown.front(), s.program.View.CrankAngle});
        }
    }
    return registered;
}

// Every cylinder once per working cycle, in firing order (reversed backwards), in every layout,
// step width and direction; where the window catches it, exactly where the window lies.
TEST(Ignitions, EveryCylinderOncePerCycleInFiringOrder) {
    ForEveryEngine([](Started& s, int cylinders, int step, bool clockwise) {
        const std::vector<Registration> registered = RunTwoCycles(s);
        // Two cycles of whole steps; at 27 degrees they fall 9 short of 1440.
        const auto expected = static_cast<std::size_t>(2 * cylinders);
        ASSERT_GE(registered.size(), 720 % step == 0 ? expected : expected - 1);
        ASSERT_LE(registered.size(), expected);
        std::vector<int> fired;
        for (const Registration& r : registered) {
            fired.push_back(r.cylinder);
            const int phase = engine::CylinderPhase(s.program.Engine, r.angle,
                                                    static_cast<std::int16_t>(r.cylinder));
            if (WindowCatches(cylinders, step)) {
                EXPECT_TRUE(engine::InIgnitionWindow(phase, step)) << r.angle;
            } else {
                // The first step past top dead centre.
                const int past = clockwise ? phase - 360 : 360 - phase;
                EXPECT_GT(past, 0) << r.angle;
                EXPECT_LE(past, step) << r.angle;
            }
        }
        ExpectFiringOrder(fired, s.program);
    });
}

// The ignition stop halts where the window lies, and where the steps jump it, at the first step
// past top dead centre; the stop does not repeat at once when the engine turns on.
TEST(Ignitions, StopHaltsAtEveryIgnition) {
    struct Case {
        int cylinders, step;
        bool clockwise;
    };
    for (const Case& c : {Case{6, 4, true}, Case{4, 4, true}, Case{12, 12, false},
                          Case{8, 18, true}, Case{10, 27, false}}) {
        SCOPED_TRACE(testing::Message() << "V" << c.cylinders << " step " << c.step);
        Started s(c.cylinders, c.step, c.clockwise);
        s.program.SetIgnitionStop(true);
        int steps = 0;
        while (s.program.Running && steps < Cycle) {
            s.program.Step();
            ++steps;
        }
        ASSERT_FALSE(s.program.Running);
        EXPECT_EQ(s.shell.stops, 1);
        EXPECT_EQ(s.program.LastFired(), s.shell.shown.back());
        EXPECT_FALSE(s.program.Step()) << "standing engines take no steps";
        s.program.SetTurning(c.clockwise ? Turning::Clockwise : Turning::Anticlockwise);
        EXPECT_TRUE(s.program.Step());
        EXPECT_TRUE(s.program.Running) << "the stop must not trigger again on the spot";
    }
}

// Whenever the angle or layout is set from outside, the indicator names the cylinder of the
// present layout that fired last there, in the present direction.
TEST(LastFired, NamesTheCylinderThatFiredLast) {
    struct Case {
        int cylinders, step, angle;
        bool clockwise;
        int fired;
    };
    const Case cases[] = {
        {6, 4, 0, true, 6}, // start-up: cylinder 6 in its window
        {6, 4, 116, true, 6},  {6, 4, 120, true, 1}, {6, 4, 240, true, 4},
        {6, 4, 716, true, 3},  {6, 4, 4, false, 1},  // backwards, 1 at 120 was passed last
        {6, 4, 0, false, 6},   {4, 4, 360, true, 3}, // the V4's 3 fires at 270
        {12, 4, 300, true, 5}, {8, 18, 90, true, 6}, {6, 27, 9, true, 6},
    };
    for (const Case& c : cases) {
        engine::EngineState e;
        e.SetLayout(c.cylinders);
        e.StepWidth = c.step;
        EXPECT_EQ(engine::LastFired(e, c.angle, c.clockwise), c.fired)
            << "V" << c.cylinders << " step " << c.step << " at " << c.angle
            << (c.clockwise ? " clockwise" : " backwards");
    }
}

TEST(LastFired, FollowsALayoutChangeAndAnAngleSetFromOutside) {
    Started s(6, 4, true);
    s.program.SetTurning(Turning::Stopped);
    s.program.SetCrankAngle(360);
    EXPECT_EQ(s.program.LastFired(), 2); // the V6's 2 is in its window at 360
    s.program.ChooseLayout(4);
    EXPECT_EQ(s.program.LastFired(), 3);
    EXPECT_EQ(s.shell.shown.back(), 3);
    s.program.ChooseLayout(12);
    s.program.SetCrankAngle(300);
    EXPECT_EQ(s.program.LastFired(), 5);
}

// Along any run of steps the indicator agrees with what it would show if the angle had been
// set from outside.
TEST(LastFired, AgreesWithTheStepsAlongTheWay) {
    ForEveryEngine([](Started& s, int /*cylinders*/, int step, bool clockwise) {
        for (int i = 0; i < Cycle / step; ++i) {
            s.program.Step();
            ASSERT_EQ(s.program.LastFired(),
                      engine::LastFired(s.program.Engine, s.program.View.CrankAngle, clockwise))
                << "at " << s.program.View.CrankAngle;
        }
    });
}

TEST(Layout, WideLayoutsRaiseALowZoomThroughTheShell) {
    struct Case {
        int cylinders;
        float zoomBefore;
        std::vector<int> moves;
        float zoomAfter;
    };
    const Case cases[] = {
        {10, 44, {60}, 60}, {12, 59, {60}, 60}, {12, 60, {}, 60}, {8, 44, {}, 44}, {4, 20, {}, 20},
    };
    for (const Case& c : cases) {
        Started s(6, 4, true);
        s.program.SetZoom(c.zoomBefore);
        s.shell.newLayout.clear();
        s.program.ChooseLayout(c.cylinders);
        EXPECT_EQ(s.shell.zoomMoves, c.moves) << "V" << c.cylinders;
        EXPECT_EQ(s.program.View.Zoom, c.zoomAfter) << "V" << c.cylinders;
        EXPECT_EQ(s.shell.newLayout, std::vector<bool>{true}) << "part lists anew, once";
    }
}

// A step width set as a whole (a link, a picture) puts the bar where choosing it would.
TEST(Stepping, TheBarStandsWhereItsStepWidthIs) {
    for (int position = 0; position < static_cast<int>(engine::StepTable.size()); ++position) {
        Started s(6, engine::StepTable[static_cast<std::size_t>(position)], true);
        EXPECT_EQ(s.program.StepPosition(), position);
    }
}

// Stepping by a degree over an ignition, forward and back in time, in both directions of turn:
// forward registers it once (and stops there once with the stop on), back names who fired
// last at the new angle without stopping anything.
TEST(Stepping, OneDegreeOverAnIgnitionBothWays) {
    for (bool clockwise : {true, false}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "backwards");
        Started s(6, 4, clockwise);
        s.program.SetIgnitionStop(true);
        // Cylinder 1 fires at 120; start four degrees before it in time.
        s.program.SetCrankAngle(clockwise ? 116 : 124);
        s.shell.shown.clear();
        std::vector<int> fired;
        for (int i = 0; i < 8; ++i) {
            s.program.StepDegree(true);
            if (!s.shell.shown.empty()) {
                fired.push_back(s.shell.shown.back());
                s.shell.shown.clear();
            }
        }
        EXPECT_FALSE(s.program.Running) << "stepping stops a turning engine first";
        EXPECT_EQ(fired, std::vector<int>{1});
        EXPECT_EQ(s.shell.stops, 1) << "the stop takes the ignition once, never again on the spot";
        EXPECT_EQ(s.program.View.CrankAngle, clockwise ? 124 : 116);
        for (int i = 0; i < 8; ++i) {
            s.program.StepDegree(false);
        }
        EXPECT_EQ(s.program.View.CrankAngle, clockwise ? 116 : 124);
        EXPECT_EQ(s.program.LastFired(), clockwise ? 6 : 4) << "the one before 1 in time";
        EXPECT_EQ(s.shell.stops, 1);
    }
}

// The crank moved by degrees rather than by the animation's steps: a cylinder has fired once its
// phase has reached 360 in time, and not a degree before, in every layout, both directions of
// turn and by every kind of move (a degree, a jump, a slow pace, an angle set from outside,
// and the animation's next step from where such a move left the crank). With the ignition stop
// on, a move forward in time that reaches 360 registers the ignition and halts there, once.
TEST(Ignitions, ExactWhenMovedByDegrees) {
    // Each move gets `at`: the crank angle so many degrees of time from the ignition.
    struct Move {
        const char* name;
        int endsAt; // degrees of time from the ignition
        bool fired; // whether that ignition's cylinder has fired there
        bool stops; // whether the ignition stop halted the engine on the way
        std::function<void(Program&, const std::function<int(int)>& at)> run;
    };
    const std::vector<Move> moves = {
        {"a degree forward, one short of it", -1, false, false,
         [](Program& p, auto at) {
             p.SetCrankAngle(at(-2));
             p.StepDegree(true);
         }},
        {"a degree forward onto it", 0, true, true,
         [](Program& p, auto at) {
             p.SetCrankAngle(at(-1));
             p.StepDegree(true);
         }},
        {"a degree back off it", -1, false, false,
         [](Program& p, auto at) {
             p.SetCrankAngle(at(0));
             p.StepDegree(false);
         }},
        {"a degree back onto it", 0, true, false,
         [](Program& p, auto at) {
             p.SetCrankAngle(at(1));
             p.StepDegree(false);
         }},
        {"a jump forward onto it", 0, true, true,
         [](Program& p, auto at) {
             p.SetCrankAngle(at(-5));
             p.JumpToIgnition(true);
         }},
        {"a jump forward onto it, then a degree back", -1, false, true,
         [](Program& p, auto at) {
             p.SetCrankAngle(at(-5));
             p.JumpToIgnition(true);
             p.StepDegree(false);
         }},
        {"a jump back onto it", 0, true, false,
         [](Program& p, auto at) {
             p.SetCrankAngle(at(5));
             p.JumpToIgnition(false);
         }},
        // 6 s a cycle: 120 degrees a second; 24 degrees due, from 20 short of it.
        {"a slow pace onto it", 0, true, true,
         [](Program& p, auto at) {
             p.SetCrankAngle(at(-20));
             p.SetPace(SlowCycleSeconds);
             p.SetTurning(p.Clockwise ? Turning::Clockwise : Turning::Anticlockwise);
             p.Step(0);
             p.Step(0.2);
         }},
        {"a slow pace to one short of it", -1, false, false,
         [](Program& p, auto at) {
             p.SetCrankAngle(at(-20));
             p.SetPace(SlowCycleSeconds);
             p.SetTurning(p.Clockwise ? Turning::Clockwise : Turning::Anticlockwise);
             p.Step(0);
             p.Step(19.0 / 120);
         }},
        {"an angle set one short of it", -1, false, false,
         [](Program& p, auto at) { p.SetCrankAngle(at(-1)); }},
        {"an angle set onto it", 0, true, false,
         [](Program& p, auto at) { p.SetCrankAngle(at(0)); }},
        {"an angle set past it", 1, true, false,
         [](Program& p, auto at) { p.SetCrankAngle(at(1)); }},
        // Off the 4-degree grid, one short of it: the next step carries it past 360.
        {"a step of the animation from one short of it", 3, true, true,
         [](Program& p, auto at) {
             p.SetCrankAngle(at(-2));
             p.StepDegree(true);
             p.SetTurning(p.Clockwise ? Turning::Clockwise : Turning::Anticlockwise);
             p.Step();
         }},
    };
    for (int cylinders : engine::Layouts) {
        for (bool clockwise : {true, false}) {
            engine::EngineState e;
            e.SetLayout(cylinders);
            const auto order = engine::FiringSequence(e, clockwise);
            for (int i = 0; i < cylinders; ++i) {
                const int cylinder = order[i];
                const int before = order[(i + cylinders - 1) % cylinders];
                const int ignition = engine::IgnitionAngle(e, cylinder);
                // Time runs with the crank angle turning clockwise, against it backwards.
                const auto at = [&](int time) {
                    return Wrap720(ignition + (clockwise ? time : -time));
                };
                for (const Move& m : moves) {
                    SCOPED_TRACE(testing::Message()
                                 << "V" << cylinders << (clockwise ? "" : " backwards")
                                 << ", cylinder " << cylinder << " at " << ignition << ": "
                                 << m.name);
                    Started s(cylinders, engine::StepTable[0], clockwise);
                    s.program.SetTurning(Turning::Stopped);
                    s.program.SetIgnitionStop(true);
                    m.run(s.program, at);
                    EXPECT_EQ(s.program.View.CrankAngle, at(m.endsAt));
                    EXPECT_EQ(s.program.Pose().CrankAngle, at(m.endsAt)) << "the picture follows";
                    EXPECT_EQ(s.program.LastFired(), m.fired ? cylinder : before);
                    EXPECT_EQ(s.shell.stops, m.stops ? 1 : 0);
                    // Heard where time carried the crank onto it, as the stop halts there.
                    EXPECT_EQ(s.shell.ignited,
                              m.stops ? std::vector<int>{cylinder} : std::vector<int>{});
                    if (m.stops) {
                        EXPECT_FALSE(s.program.Running);
                    }
                }
            }
        }
    }
}

// The lesson: the V6 standing, to cylinder 3's ignition at 600 and a degree back, and
// from 598 a degree forward: 3 has not fired at 599; the status line says who has and where.
TEST(Ignitions, TheV6AtCylinderThreesIgnition) {
    Started s(6, 4, true);
    s.program.SetTurning(Turning::Stopped);
    s.program.SetCrankAngle(590);
    s.program.JumpToIgnition(true);
    Program::Readout r = s.program.ReadoutNow();
    EXPECT_EQ(r.crankAngle, 600);
    EXPECT_EQ(r.cylinder, 3);
    EXPECT_EQ(r.phase, 360);
    EXPECT_STREQ(r.place, "Zünd-OT");
    for (const auto& [from, forward] : {std::pair{600, false}, std::pair{598, true}}) {
        s.program.SetCrankAngle(from);
        s.program.StepDegree(forward);
        r = s.program.ReadoutNow();
        EXPECT_EQ(r.crankAngle, 599);
        EXPECT_EQ(r.cylinder, 5) << "the one before 3 in 1-4-2-5-3-6";
        EXPECT_EQ(r.phase, 479);
        EXPECT_STREQ(r.place, "Arbeiten");
    }
}

// Backwards the status line gives the phase as the cycle runs, so that its number names the
// stroke the colours show and the help's table lists.
TEST(Readout, BackwardsThePhaseRunsAsTheCycleDoes) {
    Started s(8, 4, false);
    s.program.SetTurning(Turning::Stopped);
    s.program.JumpToIgnition(true);
    const int cylinder = s.program.LastFired();
    for (int degree = 0; degree < 36; ++degree) {
        const Program::Readout r = s.program.ReadoutNow();
        const int phase = engine::CylinderPhase(s.program.Engine, s.program.View.CrankAngle,
                                                static_cast<std::int16_t>(cylinder));
        EXPECT_EQ(r.phase, 360 + degree);
        EXPECT_EQ(phase, 360 - degree) << "the phase itself falls";
        EXPECT_STREQ(r.place, degree == 0 ? "Zünd-OT" : "Arbeiten");
        s.program.StepDegree(true);
    }
}

// Jumps land exactly on the phase-360 angle of the next (previous) cylinder in firing order,
// from any angle, in every layout, step width and direction.
TEST(Stepping, JumpsVisitTheIgnitionsInFiringOrder) {
    ForEveryEngine([](Started& s, int cylinders, int /*step*/, bool /*clockwise*/) {
        s.program.SetCrankAngle(37);
        std::vector<int> forward, back;
        for (int i = 0; i < cylinders + 1; ++i) {
            s.program.JumpToIgnition(true);
            const int c = s.program.LastFired();
            forward.push_back(c);
            ASSERT_EQ(engine::CylinderPhase(s.program.Engine, s.program.View.CrankAngle,
                                            static_cast<std::int16_t>(c)),
                      360);
        }
        ExpectFiringOrder(forward, s.program);
        for (int i = 0; i < cylinders; ++i) {
            s.program.JumpToIgnition(false);
            back.push_back(s.program.LastFired());
        }
        // Back in time from the last one: the ones before it, in reverse.
        for (int i = 0; i < cylinders; ++i) {
            EXPECT_EQ(back[i], forward[cylinders - 1 - i]) << i;
        }
    });
}

// A slow pace moves by whole degrees as real time passes, whatever the frame rate, meets every
// ignition in order, and goes back to one step per frame when switched off.
TEST(Pace, RealTimeDegreesAtAnyFrameRateAndEveryIgnition) {
    struct Case {
        double cycleSeconds;
        double frameSeconds;
    };
    for (const Case& c : {Case{24, 1.0 / 60}, Case{24, 0.5}, Case{6, 1.0 / 144}, Case{6, 0.2}}) {
        SCOPED_TRACE(testing::Message()
                     << c.cycleSeconds << " s per cycle, frames of " << c.frameSeconds << " s");
        Started s(12, 4, true);
        s.program.SetPace(c.cycleSeconds);
        double now = 100;
        std::vector<int> fired;
        int travelled = 0;
        int angle = s.program.View.CrankAngle;
        for (; now < 100 + c.cycleSeconds; now += c.frameSeconds) {
            s.shell.shown.clear();
            s.program.Step(now);
            // The shell's wake-up: the next degree is due within one degree's time.
            const double wait = s.program.SecondsToNextStep(now);
            ASSERT_GT(wait, 0.0);
            ASSERT_LE(wait, c.cycleSeconds / 720 + 1e-9);
            travelled += Wrap720(s.program.View.CrankAngle - angle);
            angle = s.program.View.CrankAngle;
            if (!s.shell.shown.empty()) {
                fired.push_back(s.shell.shown.back());
            }
        }
        // One cycle of real time: 720 degrees, less what the last frame had not reached yet.
        EXPECT_GE(travelled,
                  720 - static_cast<int>(std::ceil(720 * c.frameSeconds / c.cycleSeconds)) - 1);
        EXPECT_LE(travelled, 720);
        ASSERT_GE(fired.size(), 11u);
        ExpectFiringOrder(fired, s.program);
        s.program.SetPace(std::nullopt);
        const int before = s.program.View.CrankAngle;
        EXPECT_TRUE(s.program.Step(now));
        EXPECT_EQ(s.program.View.CrankAngle, (before + 4) % 720);
    }
}

TEST(View, ResetGivesTheStartTurnAndTheLayoutsZoom) {
    Started s(12, 4, true);
    const TMatrix start = s.program.View.ViewMatrix;
    s.program.ViewButton(7);
    s.program.View.ViewMatrix[0] = 0.5f; // as if the turn had been drawn
    s.program.SetZoom(20);
    s.shell.zoomMoves.clear();
    s.program.ResetView();
    EXPECT_EQ(s.program.View.ViewMatrix, start);
    EXPECT_EQ(s.program.View.ViewAngle, window_view::FirstFrameTilt.angle);
    EXPECT_EQ(s.program.View.Zoom, 60.0f);
    EXPECT_EQ(s.shell.zoomMoves, std::vector<int>{60});
}

// Every command tells the front end what it changed, once the change is complete: what the
// front end then reads is the new state.
TEST(Notifications, EveryCommandTellsWhatItChangedAfterTheChange) {
    struct Case {
        const char* name;
        std::function<void(Program&)> command;
        Change expected;
        std::function<bool(const Program&)> done; // the new state, as seen when told
    };
    const std::vector<Case> cases = {
        {"step", [](Program& p) { p.Step(); }, Change::Angle,
         [](const Program& p) { return p.View.CrankAngle == 4 && p.Pose().CrankAngle == 4; }},
        {"degree", [](Program& p) { p.StepDegree(true); }, Change::Angle,
         [](const Program& p) { return p.View.CrankAngle == 1 && !p.Running; }},
        {"ignition", [](Program& p) { p.JumpToIgnition(true); }, Change::LastFired,
         [](const Program& p) {
             return p.View.CrankAngle != 0 &&
                    p.LastFired() == engine::LastFired(p.Engine, p.View.CrankAngle, p.Clockwise);
         }},
        {"angle", [](Program& p) { p.SetCrankAngle(300); }, Change::Angle,
         [](const Program& p) { return p.Pose().CrankAngle == 300; }},
        {"layout", [](Program& p) { p.ChooseLayout(12); }, Change::Layout,
         [](const Program& p) { return p.Pose().Engine.CylinderCount == 12; }},
        {"standing", [](Program& p) { p.SetTurning(Turning::Stopped); }, Change::Direction,
         [](const Program& p) { return !p.Running; }},
        {"backwards", [](Program& p) { p.SetTurning(Turning::Anticlockwise); }, Change::Direction,
         [](const Program& p) { return !p.Clockwise && p.Running; }},
        {"step width", [](Program& p) { p.SetStepPosition(2); }, Change::StepWidth,
         [](const Program& p) { return p.Engine.StepWidth == engine::StepTable[2]; }},
        {"ignition stop", [](Program& p) { p.SetIgnitionStop(true); }, Change::IgnitionStop,
         [](const Program& p) { return p.IgnitionStop(); }},
        {"style", [](Program& p) { p.SetDisplayMode(DisplayLines); }, Change::Style,
         [](const Program& p) { return p.View.DisplayMode == DisplayLines; }},
        {"zoom", [](Program& p) { p.SetZoom(30); }, Change::Zoom,
         [](const Program& p) { return p.View.Zoom == 30.0f; }},
        {"arrow", [](Program& p) { p.ViewButton(8); }, Change::View,
         [](const Program& p) { return p.View.ViewAngle != 0; }},
        {"reset", [](Program& p) { p.ResetView(); }, Change::View,
         [](const Program& p) { return p.View.Zoom == float(window_view::ZoomStart); }},
        {"pace", [](Program& p) { p.SetPace(6.0); }, Change::Pace,
         [](const Program& p) { return p.Pace() == 6.0; }},
        {"labels", [](Program& p) { p.SetCylinderNumbers(true); }, Change::Labels,
         [](const Program& p) { return p.CylinderNumbers(); }},
        {"status line", [](Program& p) { p.SetStatusLine(true); }, Change::StatusLine,
         [](const Program& p) { return p.StatusLine(); }},
        {"palette", [](Program& p) { p.SetPalette(engine::Palette::ColourBlind); }, Change::Palette,
         [](const Program& p) {
             const engine::CylinderPose& first = p.Pose().Cylinders[1];
             return p.Palette() == engine::Palette::ColourBlind &&
                    first.Colour ==
                        engine::PhaseColourBytes(first.Phase, true, engine::Palette::ColourBlind);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Started s(6, 4, true);
        s.program.SetCrankAngle(0);
        s.shell.changes.clear();
        bool toldAfter = false;
        s.shell.onChange = [&](Change what) {
            if (what == c.expected) {
                toldAfter = c.done(s.program);
            }
        };
        c.command(s.program);
        EXPECT_NE(std::find(s.shell.changes.begin(), s.shell.changes.end(), c.expected),
                  s.shell.changes.end());
        EXPECT_TRUE(toldAfter);
    }
}

} // namespace
} // namespace core
