// SPDX-License-Identifier: MIT
#include "cycle_chart_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "pose.h"
#include "recording_gl.h"
#include "scene.h"

namespace chart {
namespace {

constexpr std::array<int, 5> Layouts = {4, 6, 8, 10, 12};
constexpr int Cycle = engine::WorkingCycle;

// The colour the engine gives the cylinder's gas column, read back from the command it emits.
engine::ChannelBytes GasColumnColour(const engine::EngineState& e, int angle, bool clockwise,
                                     int cylinder) {
    testing_support::RecordingGl gl;
    engine::PhaseColour(gl, engine::ComputePose(e, angle, clockwise),
                        static_cast<std::int16_t>(cylinder));
    const testing_support::Command& colour = gl.immediate.back();
    EXPECT_EQ(colour.op, testing_support::Op::Color4);
    const auto byte = [&](int channel) { return static_cast<int>(colour.v[channel] * 256.0f); };
    return {byte(0), byte(1), byte(2)};
}

engine::ChannelBytes ChartColour(const ChartRow& row, int angle) {
    for (const ColourRun& run : row.colours) {
        if (run.angles.first <= angle && angle <= run.angles.last) {
            return run.colour;
        }
    }
    ADD_FAILURE() << "angle " << angle << " lies in no colour run";
    return {};
}

template <typename Run> void ExpectCoversTheCycle(const std::vector<Run>& runs) {
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().angles.first, 0);
    EXPECT_EQ(runs.back().angles.last, Cycle - 1);
    for (std::size_t i = 1; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].angles.first, runs[i - 1].angles.last + 1);
    }
}

TEST(ChartRows, ColoursEqualTheGasColumnsAtEveryTabledAngle) {
    // Angles around the ignition, the stroke ends, the ends of the cycle and some in between.
    const int angles[] = {0,   1,   4,   9,   10,  11,  90,  179, 180, 181, 333, 358, 359, 360,
                          361, 362, 370, 390, 440, 539, 540, 541, 600, 709, 710, 718, 719};
    for (int cylinders : Layouts) {
        for (bool clockwise : {true, false}) {
            ChartInput input;
            input.cylinders = cylinders;
            input.clockwise = clockwise;
            const ChartData chart = BuildChart(input);
            const engine::EngineState e = EngineFor(cylinders, input.stepWidth);
            for (const ChartRow& row : chart.rows) {
                ExpectCoversTheCycle(row.colours);
                for (int angle : angles) {
                    SCOPED_TRACE(testing::Message()
                                 << "V" << cylinders << " cylinder " << row.cylinder << " angle "
                                 << angle << (clockwise ? " clockwise" : " backwards"));
                    EXPECT_EQ(ChartColour(row, angle),
                              GasColumnColour(e, angle, clockwise, row.cylinder));
                }
            }
        }
    }
}

TEST(ChartRows, InFiringOrderOrByNumber) {
    struct Case {
        int cylinders;
        std::vector<int> firing;
    };
    const Case cases[] = {
        {4, {1, 3, 4, 2}},
        {6, {1, 4, 2, 5, 3, 6}},
        {8, {1, 8, 2, 7, 4, 5, 3, 6}},
        {10, {1, 6, 2, 7, 4, 9, 5, 10, 3, 8}},
        {12, {1, 7, 5, 11, 3, 9, 6, 12, 2, 8, 4, 10}},
    };
    for (const Case& c : cases) {
        ChartInput input;
        input.cylinders = c.cylinders;
        const ChartData chart = BuildChart(input);
        std::vector<int> rows;
        for (const ChartRow& row : chart.rows) {
            rows.push_back(row.cylinder);
        }
        EXPECT_EQ(rows, c.firing) << "V" << c.cylinders;
        EXPECT_EQ(chart.firingOrder, c.firing);
        input.byNumber = true;
        const ChartData sorted = BuildChart(input);
        for (int i = 0; i < c.cylinders; ++i) {
            EXPECT_EQ(sorted.rows[i].cylinder, i + 1);
            EXPECT_EQ(RowOf(sorted, i + 1), i);
        }
        EXPECT_EQ(RowOf(sorted, c.cylinders + 1), -1); // a number of a larger layout
    }
    ChartInput v6;
    EXPECT_EQ(FiringOrderText(BuildChart(v6)), "1-4-2-5-3-6");
}

TEST(ChartRows, NameTheCrankPinBothBanksShare) {
    struct Case {
        int cylinders, cylinder, pin;
    };
    const Case cases[] = {{4, 1, 1}, {4, 3, 1},  {4, 4, 2},  {6, 3, 3},  {6, 4, 1},
                          {8, 8, 4}, {10, 6, 1}, {12, 6, 6}, {12, 7, 1}, {12, 12, 6}};
    for (const Case& c : cases) {
        ChartInput input;
        input.cylinders = c.cylinders;
        const ChartData chart = BuildChart(input);
        EXPECT_EQ(chart.rows[RowOf(chart, c.cylinder)].crankPin, c.pin)
            << "V" << c.cylinders << " cylinder " << c.cylinder;
    }
}

TEST(Strokes, FollowThePhaseAndTheDirectionAsTheColoursDo) {
    struct Case {
        int phase;
        bool clockwise;
        Stroke stroke;
    };
    const Case cases[] = {
        {1, true, Stroke::Intake},
        {180, true, Stroke::Intake},
        {181, true, Stroke::Compression},
        {360, true, Stroke::Compression},
        {361, true, Stroke::Power},
        {540, true, Stroke::Power},
        {541, true, Stroke::Exhaust},
        {720, true, Stroke::Exhaust},
        // Backwards the ramp is looked up mirrored: after the flash at 360 the phase falls.
        {361, false, Stroke::Compression},
        {359, false, Stroke::Power},
        {720, false, Stroke::Exhaust},
        {1, false, Stroke::Exhaust},
        {540, false, Stroke::Intake},
        {541, false, Stroke::Intake},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StrokeAt(c.phase, c.clockwise), c.stroke)
            << "phase " << c.phase << (c.clockwise ? " clockwise" : " backwards");
    }
    EXPECT_STREQ(StrokeName(Stroke::Intake), "Ansaugen");
    EXPECT_STREQ(StrokeName(Stroke::Compression), "Verdichten");
    EXPECT_STREQ(StrokeName(Stroke::Power), "Arbeiten");
    EXPECT_STREQ(StrokeName(Stroke::Exhaust), "Ausstoßen");
}

TEST(Strokes, EveryRowHasFourStrokesOfAQuarterCycleEach) {
    for (int cylinders : Layouts) {
        for (bool clockwise : {true, false}) {
            ChartInput input;
            input.cylinders = cylinders;
            input.clockwise = clockwise;
            for (const ChartRow& row : BuildChart(input).rows) {
                ExpectCoversTheCycle(row.strokes);
                std::array<int, 4> degrees{};
                for (const StrokeBand& band : row.strokes) {
                    degrees[static_cast<int>(band.stroke)] += band.angles.Length();
                }
                EXPECT_EQ(degrees, (std::array<int, 4>{180, 180, 180, 180}))
                    << "V" << cylinders << " cylinder " << row.cylinder;
                // In the order of the working cycle, whichever way the engine turns.
                for (std::size_t i = 1; i < row.strokes.size(); ++i) {
                    const int before = static_cast<int>(row.strokes[i - 1].stroke);
                    const int after = static_cast<int>(row.strokes[i].stroke);
                    EXPECT_EQ(after, clockwise ? (before + 1) % 4 : (before + 3) % 4);
                }
            }
        }
    }
}

// The marks hold exactly the crank angles at which a build reports the cylinder's ignition,
// that is where the indicator switches to it.
TEST(IgnitionMarks, SitWhereTheEngineReportsTheIgnition) {
    for (int cylinders : Layouts) {
        for (int step : engine::StepTable) {
            ChartInput input;
            input.cylinders = cylinders;
            input.stepWidth = step;
            const ChartData chart = BuildChart(input);
            const engine::EngineState e = EngineFor(cylinders, step);
            for (int angle = 0; angle < Cycle; ++angle) {
                const engine::EnginePose pose = engine::ComputePose(e, angle, true);
                for (const ChartRow& row : chart.rows) {
                    const bool reported = pose.Cylinders[row.cylinder].Ignites;
                    ASSERT_EQ(InMark(row.ignition, angle), reported)
                        << "V" << cylinders << " step " << step << " cylinder " << row.cylinder
                        << " angle " << angle;
                }
            }
        }
    }
}

// Every row marks the piston's four turning points where the model's piston turns: the top
// ones at its highest lift (the ignition's where the ignition mark stands, the gas exchange's a
// revolution away), the bottom ones at its lowest, half a revolution from each; the same in
// either direction of turn.
TEST(DeadCentreMarks, WhereTheModelsPistonTurns) {
    using engine::DeadCentre;
    const auto lift = [](const engine::EngineState& e, int angle, int cylinder) {
        return engine::ComputePose(e, (angle + Cycle) % Cycle, true).Cylinders[cylinder].PistonLift;
    };
    for (int cylinders : Layouts) {
        for (bool clockwise : {true, false}) {
            ChartInput input;
            input.cylinders = cylinders;
            input.clockwise = clockwise;
            const ChartData chart = BuildChart(input);
            const engine::EngineState e = EngineFor(cylinders, input.stepWidth);
            for (const ChartRow& row : chart.rows) {
                SCOPED_TRACE(testing::Message() << "V" << cylinders << " cylinder " << row.cylinder
                                                << (clockwise ? "" : " backwards"));
                std::map<DeadCentre, std::vector<int>> at;
                for (const DeadCentreMark& mark : row.deadCentres) {
                    at[mark.centre].push_back(mark.angle);
                    const double here = lift(e, mark.angle, row.cylinder);
                    const double before = lift(e, mark.angle - 1, row.cylinder);
                    const double after = lift(e, mark.angle + 1, row.cylinder);
                    if (mark.centre == DeadCentre::Bottom) {
                        EXPECT_LT(here, std::min(before, after)) << mark.angle;
                    } else {
                        EXPECT_GT(here, std::max(before, after)) << mark.angle;
                    }
                }
                const int ignition = row.ignition.centre;
                EXPECT_EQ(at[DeadCentre::IgnitionTop], std::vector<int>{ignition});
                EXPECT_EQ(at[DeadCentre::GasExchangeTop],
                          std::vector<int>{(ignition + Cycle / 2) % Cycle});
                std::vector<int> bottoms = {(ignition + Cycle / 4) % Cycle,
                                            (ignition + 3 * Cycle / 4) % Cycle};
                std::sort(bottoms.begin(), bottoms.end());
                EXPECT_EQ(at[DeadCentre::Bottom], bottoms);
            }
        }
    }
}

// The header names the firing order as it runs: backwards when the engine turns backwards.
TEST(ChartHeader, FiringOrderFollowsTheDirection) {
    ChartInput input;
    EXPECT_EQ(FiringOrderText(BuildChart(input)), "1-4-2-5-3-6");
    input.clockwise = false;
    EXPECT_EQ(FiringOrderText(BuildChart(input)), "1-6-3-5-2-4");
    input.cylinders = 4;
    EXPECT_EQ(FiringOrderText(BuildChart(input)), "1-2-4-3");
}

TEST(IgnitionMarks, RunOverTheEndOfTheCycle) {
    IgnitionMark mark;
    mark.centre = 0;
    mark.width = 3;
    EXPECT_TRUE(InMark(mark, 719));
    EXPECT_TRUE(InMark(mark, 0));
    EXPECT_TRUE(InMark(mark, 1));
    EXPECT_FALSE(InMark(mark, 2));
    EXPECT_FALSE(InMark(mark, 718));
}

} // namespace
} // namespace chart
