// SPDX-License-Identifier: MIT
// The help's colour table: the four strokes tile the working cycle, and the flash and the
// burning charge it names within them are where the gas colour table has them.
#include "stroke_colours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace chart {
namespace {

bool IsGrey(const engine::ChannelBytes& c) {
    return c.red == c.green && c.green == c.blue;
}

bool IsColourStop(int phase) {
    return std::any_of(engine::PhaseColours.begin(), engine::PhaseColours.end(),
                       [phase](const engine::PhaseColourEntry& e) { return e.Angle == phase; });
}

TEST(StrokeColours, TheStrokesTileTheCycleInOrder) {
    const std::vector<StrokeColours> table = StrokeColourTable();
    ASSERT_EQ(table.size(), 4u);
    int phase = 0;
    for (const StrokeColours& s : table) {
        EXPECT_EQ(s.run.from, phase);
        EXPECT_EQ(s.run.to, phase + engine::WorkingCycle / 4);
        // The stroke the status line and the chart name there.
        EXPECT_EQ(engine::StrokeAt(s.run.from + 1, true), s.stroke);
        EXPECT_EQ(engine::StrokeAt(s.run.to, true), s.stroke);
        phase = s.run.to;
    }
    EXPECT_EQ(phase, engine::WorkingCycle);
}

// A part begins and ends at a stop of the colour table; the flash holds the yellow of top dead
// centre; before the flash the gas is grey, inside the parts it is not (the ramp leaves a stop
// a degree after it).
TEST(StrokeColours, TheNamedPartsAreTheColouredStretches) {
    std::vector<PhaseRun> parts;
    for (const StrokeColours& s : StrokeColourTable()) {
        parts.insert(parts.end(), s.parts.begin(), s.parts.end());
    }
    ASSERT_EQ(parts.size(), 2u);
    for (const PhaseRun& part : parts) {
        EXPECT_TRUE(IsColourStop(part.from)) << part.name;
        EXPECT_TRUE(IsColourStop(part.to)) << part.name;
        for (int phase = part.from + 2; phase < part.to; ++phase) {
            EXPECT_FALSE(IsGrey(engine::PhaseColourBytes(phase, true))) << phase;
        }
    }
    EXPECT_EQ(parts.front().to, parts.back().from);
    const engine::ChannelBytes flash = engine::PhaseColourBytes(engine::WorkingCycle / 2, true);
    EXPECT_EQ(flash, (engine::ChannelBytes{255, 255, 0}));
    EXPECT_LT(parts.front().from, engine::WorkingCycle / 2);
    EXPECT_GT(parts.front().to, engine::WorkingCycle / 2);
    for (int phase = 1; phase <= parts.front().from + 1; ++phase) {
        EXPECT_TRUE(IsGrey(engine::PhaseColourBytes(phase, true))) << phase;
    }
}

// A row per stroke and per part, each with its phases and a strip of its colours to scale.
TEST(StrokeColours, TheSectionHasARowForEveryRun) {
    const std::string html =
        StrokeColoursHtml([](const char* /*context*/, const char* source) { return source; });
    for (const char* row :
         {"<b>Ansaugen</b>", "<b>Verdichten</b>", "<b>Arbeiten</b>", "<b>Ausstoßen</b>",
          "Zündblitz", "Verbrennung", "0°–180°", "340°–380°", "380°–480°", "540°–720°"}) {
        EXPECT_NE(html.find(row), std::string::npos) << row;
    }
    std::size_t cells = 0;
    for (std::size_t at = html.find("bgcolor="); at != std::string::npos;
         at = html.find("bgcolor=", at + 1)) {
        ++cells;
    }
    EXPECT_EQ(cells, (720 + 40 + 100) / 10u);
}

} // namespace
} // namespace chart
