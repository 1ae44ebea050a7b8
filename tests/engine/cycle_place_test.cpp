// SPDX-License-Identifier: MIT
// Where a cylinder stands in its cycle as the status line tells it: the phase as the cycle runs
// in either direction of turn, and the dead centre or the stroke named there.
#include "cycle_place.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(CyclePlace, PhaseAsTheCycleRunsWithItsDeadCentresNamed) {
    struct Case {
        int phase;
        bool clockwise;
        int cyclePhase;
        const char* place;
    };
    const Case cases[] = {
        {359, true, 359, "Verdichten"},
        {360, true, 360, "Zünd-OT"},
        {361, true, 361, "Arbeiten"},
        {180, true, 180, "UT"},
        {540, true, 540, "UT"},
        {720, true, 720, "Ladungswechsel-OT"},
        {1, true, 1, "Ansaugen"},
        {181, true, 181, "Verdichten"},
        // Backwards the phase falls with time; as the cycle runs it is mirrored, so it names
        // the stroke the colour shows (324 falling is 396 rising: just after the ignition).
        {324, false, 396, "Arbeiten"},
        {360, false, 360, "Zünd-OT"},
        {361, false, 359, "Verdichten"},
        {359, false, 361, "Arbeiten"},
        {720, false, 720, "Ladungswechsel-OT"},
        {180, false, 540, "UT"},
        {540, false, 180, "UT"},
        {1, false, 719, "Ausstoßen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "phase " << c.phase << (c.clockwise ? "" : " backwards"));
        const int cycle = CyclePhase(c.phase, c.clockwise);
        EXPECT_EQ(cycle, c.cyclePhase);
        EXPECT_EQ(std::string(CyclePlaceName(cycle)), c.place);
        // The stroke between the dead centres is the one the colours and the chart show.
        if (DeadCentreAt(cycle) == DeadCentre::None) {
            EXPECT_EQ(std::string(StrokeName(StrokeAt(c.phase, c.clockwise))), c.place);
        }
        // A dead centre stays the same one, whichever way the engine turns.
        EXPECT_EQ(DeadCentreAt(cycle), DeadCentreAt(c.phase));
    }
}

} // namespace
} // namespace engine
