// SPDX-License-Identifier: MIT
// The cover over the part of the cycle a student is still to predict: ahead of the cursor in
// the direction of turn, the ignition at the cursor and the gas ramping up to it hidden while
// the question is open, and nothing at all without the exercise.

#include <gtest/gtest.h>

#include <string>

#include "chart_scene.h"
#include "chart_scene_json.h"

namespace chart {
namespace {

std::string Source(const char* /*context*/, const char* text) {
    return text;
}

struct CoverCase {
    bool clockwise;
    bool pending;
    int angle;
    int shownUpTo;  // the degree the cover reaches to: none of its own ahead of it is shown
    int hiddenFrom; // the first degree the cover hides fully
};

TEST(ChartCover, HidesWhatIsAheadInTheDirectionOfTurn) {
    const CoverCase cases[] = {
        {true, false, 240, 240, 250},  // answered: the cursor's ignition shows whole
        {true, true, 240, 200, 220},   // asked: the flash's ramp from 340 hidden too
        {false, false, 240, 240, 230}, // turning back, ahead lies to the left
        {false, true, 240, 280, 260},
    };
    for (const CoverCase& c : cases) {
        ChartInput input;
        input.clockwise = c.clockwise;
        const ChartData chart = BuildChart(input);
        const ChartGeometry g = LayoutChart(640, 400, static_cast<int>(chart.rows.size()));
        ChartMoment moment;
        moment.crankAngle = c.angle;
        moment.hideAhead = true;
        moment.hideCursorAngle = c.pending;
        const ChartScene scene = BuildScene(g, chart, TranslateChartTexts(Source), moment);
        ASSERT_EQ(scene.cover.size(), 1U);
        const Rect cover = scene.cover.front().box;
        EXPECT_EQ(cover.top(), g.plot.top());
        EXPECT_EQ(cover.bottom(), g.plot.bottom());
        if (c.clockwise) {
            EXPECT_GT(cover.left(), g.X(c.shownUpTo));
            EXPECT_LE(cover.left(), g.X(c.hiddenFrom));
            EXPECT_GE(cover.right(), g.plot.right());
        } else {
            EXPECT_LT(cover.right(), g.X(c.shownUpTo));
            EXPECT_GE(cover.right(), g.X(c.hiddenFrom));
            EXPECT_LE(cover.left(), g.plot.left());
        }
    }
}

TEST(ChartCover, NoneWithoutTheExercise) {
    const ChartData chart = BuildChart(ChartInput{});
    ChartMoment moment;
    moment.crankAngle = 100;
    const ChartScene scene = BuildScene(640, 400, chart, TranslateChartTexts(Source), moment);
    EXPECT_TRUE(scene.cover.empty());
    EXPECT_EQ(SceneJson(scene).find("cover"), std::string::npos);
}

} // namespace
} // namespace chart
