// SPDX-License-Identifier: MIT
#include "phase.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <vector>

namespace engine {
namespace {

constexpr std::array<int, 5> Layouts = {4, 6, 8, 10, 12};

EngineState Layout(int cylinders, int stepWidth = StepTable[0]) {
    EngineState engine;
    engine.SetLayout(cylinders);
    engine.StepWidth = stepWidth;
    return engine;
}

TEST(CylinderPhase, StartUpPhasesOfTheV6) {
    const EngineState engine = Layout(6);
    const std::array<int, 7> expected = {0, 240, 720, 480, 120, 600, 360};
    for (std::int16_t number = 1; number <= 6; ++number) {
        EXPECT_EQ(CylinderPhase(engine, 0, number), expected[number]) << "cylinder " << number;
    }
}

TEST(CylinderPhase, StaysWithinOneWorkingCycle) {
    for (int cylinders : Layouts) {
        const EngineState engine = Layout(cylinders);
        for (std::int16_t number = 1; number <= cylinders; ++number) {
            for (int crank = 0; crank < WorkingCycle; ++crank) {
                const int phase = CylinderPhase(engine, crank, number);
                ASSERT_GE(phase, 1)
                    << "V" << cylinders << " cylinder " << number << " at " << crank;
                ASSERT_LE(phase, WorkingCycle)
                    << "V" << cylinders << " cylinder " << number << " at " << crank;
            }
        }
    }
}

TEST(IgnitionWindow, SpansTheTabledPhases) {
    struct Case {
        int stepWidth, halfWidth, first, last;
    };
    const Case cases[] = {
        {4, 2, 359, 361},
        {12, 6, 355, 365},
        {18, 9, 352, 368},
        {27, 14, 347, 373},
        // Not offered by the step-width bar, but 12.5 tells halves-to-even from halves-up.
        {25, 12, 349, 371},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stepWidth);
        EXPECT_EQ(IgnitionHalfWidth(c.stepWidth), c.halfWidth);
        for (int phase = 1; phase <= WorkingCycle; ++phase) {
            EXPECT_EQ(InIgnitionWindow(phase, c.stepWidth), c.first <= phase && phase <= c.last)
                << "phase " << phase;
        }
    }
}

TEST(PhaseColourBytes, MatchesTheRampInBothDirections) {
    struct Case {
        int phase;
        bool clockwise;
        ChannelBytes bytes;
    };
    const Case cases[] = {
        {360, true, {255, 255, 0}},    {360, false, {255, 255, 0}},  {720, true, {111, 111, 111}},
        {720, false, {111, 111, 111}}, {1, true, {111, 111, 111}},   {9, true, {125, 125, 125}},
        {350, true, {204, 204, 84}},   {370, true, {255, 217, 0}},   {390, true, {255, 152, 60}},
        {440, true, {192, 111, 111}},  {540, true, {79, 79, 79}},    {1, false, {108, 108, 108}},
        {350, false, {255, 217, 0}},   {361, false, {246, 246, 15}}, {370, false, {205, 205, 83}},
        {540, false, {141, 141, 141}},
    };
    for (const Case& c : cases) {
        const ChannelBytes got = PhaseColourBytes(c.phase, c.clockwise);
        EXPECT_EQ(got, c.bytes) << "phase " << c.phase << (c.clockwise ? " clockwise" : " mirrored")
                                << ": got " << got.red << ", " << got.green << ", " << got.blue;
    }
}

// Where the lookup phase meets a table angle the ramp starts there, so the entry's own colour
// must come out unchanged; an off-by-one in either search lands on a neighbour's colour.
TEST(PhaseColourBytes, GivesEachEntryItsOwnColourAtItsAngle) {
    for (const PhaseColourEntry& entry : PhaseColours) {
        const ChannelBytes own = {static_cast<int>(entry.Colour & 0xFF),
                                  static_cast<int>((entry.Colour >> 8) & 0xFF),
                                  static_cast<int>((entry.Colour >> 16) & 0xFF)};
        if (entry.Angle >= 1) {
            EXPECT_EQ(PhaseColourBytes(entry.Angle, true), own) << "clockwise " << entry.Angle;
        }
        if (entry.Angle < WorkingCycle) {
            EXPECT_EQ(PhaseColourBytes(WorkingCycle - entry.Angle, false), own)
                << "mirrored " << entry.Angle;
        }
    }
}

// Steps the crank through every angle it reaches from 0 with this step width and direction,
// the way the animation does, and notes at which steps each cylinder's phase is in the window.
std::map<int, std::vector<int>> SimulateIgnitions(const EngineState& engine, bool clockwise,
                                                  int steps) {
    std::map<int, std::vector<int>> hits;
    int crank = 0;
    for (int step = 0; step < steps; ++step) {
        for (std::int16_t number = 1; number <= engine.CylinderCount; ++number) {
            if (InIgnitionWindow(CylinderPhase(engine, crank, number), engine.StepWidth)) {
                hits[number].push_back(step);
            }
        }
        crank += clockwise ? engine.StepWidth : -engine.StepWidth;
        crank = (crank + WorkingCycle) % WorkingCycle;
    }
    return hits;
}

TEST(IgnitionDetection, EveryCylinderOncePerCycleExceptWhereTheStepMissesTheWindow) {
    const auto blind = [](int cylinders, int stepWidth) {
        return ((cylinders == 4 || cylinders == 12) && (stepWidth == 4 || stepWidth == 12)) ||
               (cylinders == 8 && stepWidth == 18);
    };
    for (int cylinders : Layouts) {
        for (int stepWidth : StepTable) {
            const EngineState engine = Layout(cylinders, stepWidth);
            // The crank angles repeat after this many steps, having covered this many cycles.
            const int period = WorkingCycle / std::gcd(stepWidth, WorkingCycle);
            const int cycles = period * stepWidth / WorkingCycle;
            for (bool clockwise : {true, false}) {
                SCOPED_TRACE(testing::Message() << "V" << cylinders << " step " << stepWidth
                                                << (clockwise ? " clockwise" : " backwards"));
                const auto hits = SimulateIgnitions(engine, clockwise, period);
                if (blind(cylinders, stepWidth)) {
                    EXPECT_TRUE(hits.empty());
                    continue;
                }
                for (int number = 1; number <= cylinders; ++number) {
                    const std::vector<int>& at =
                        hits.count(number) ? hits.at(number) : std::vector<int>{};
                    ASSERT_EQ(static_cast<int>(at.size()), cycles) << "cylinder " << number;
                    // Successive ignitions one working cycle apart, give or take a step.
                    for (std::size_t j = 0; j < at.size(); ++j) {
                        const int next = j + 1 < at.size() ? at[j + 1] : at[0] + period;
                        const int travel = (next - at[j]) * stepWidth;
                        EXPECT_GT(travel, WorkingCycle - stepWidth) << "cylinder " << number;
                        EXPECT_LT(travel, WorkingCycle + stepWidth) << "cylinder " << number;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace engine
