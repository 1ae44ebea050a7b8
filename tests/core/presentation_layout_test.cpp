// SPDX-License-Identifier: MIT
// Projector mode's places: the band across the top, below it view and chart left of the panel,
// together tiling the room; the band's capitals a twenty-fifth of the height, the chart giving
// way first where the room is short.

#include <gtest/gtest.h>

#include "presentation_layout.h"

namespace {

constexpr int Panel = 117;

struct Room {
    int width;
    int height;
    int capHeight;
    int viewHeight; // what is left for the engine
};

class PresentationPlaces : public testing::TestWithParam<Room> {};

TEST_P(PresentationPlaces, TileTheRoom) {
    const Room room = GetParam();
    const core::PresentationPlaces p = core::ArrangePresentation(room.width, room.height, Panel);
    EXPECT_EQ(p.capHeight, room.capHeight);
    EXPECT_EQ(p.view.height, room.viewHeight);
    EXPECT_EQ(p.band.x, 0);
    EXPECT_EQ(p.band.y, 0);
    EXPECT_EQ(p.band.width, room.width);
    // A line of capitals fits into the band.
    EXPECT_GE(p.band.height, 2 * p.capHeight);
    for (const core::Box& box : {p.view, p.chart}) {
        EXPECT_EQ(box.x, 0);
        EXPECT_EQ(box.width, room.width - Panel);
    }
    EXPECT_EQ(p.view.y, p.band.height);
    EXPECT_EQ(p.chart.y, p.view.y + p.view.height);
    EXPECT_EQ(p.chart.y + p.chart.height, room.height);
    EXPECT_EQ(p.panel.x, room.width - Panel);
    EXPECT_EQ(p.panel.y, p.band.height);
    EXPECT_EQ(p.panel.width, Panel);
    EXPECT_EQ(p.panel.y + p.panel.height, room.height);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PresentationPlaces,
    testing::Values(
        // 1080 / 25 = 43.2: a capital of 44 pixels; band 88, chart 34 % (367), the rest.
        Room{1920, 1080, 44, 625}, Room{1280, 800, 32, 464}, Room{3840, 2160, 87, 1252},
        // Small windows: the chart keeps its least height while the view keeps its own.
        Room{640, 480, 20, 240}, Room{632, 300, 12, 120}));

TEST(PresentationPlaces, NoRoomGivesEmptyBoxesNotNegativeOnes) {
    const core::PresentationPlaces p = core::ArrangePresentation(50, 10, Panel);
    for (const core::Box& box : {p.band, p.view, p.chart, p.panel}) {
        EXPECT_GE(box.width, 0);
        EXPECT_GE(box.height, 0);
    }
    EXPECT_LE(p.band.height + p.view.height + p.chart.height, 10);
}

} // namespace
