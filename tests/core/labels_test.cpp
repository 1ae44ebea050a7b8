// SPDX-License-Identifier: MIT
#include "labels.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "coverage.h"
#include "recording_gl.h"
#include "scene.h"

namespace core {
namespace {

// The scene goes through single-precision translations and turns.
constexpr double PositionTolerance = 1e-3;

// The centre of each gas column's cap, as the scene list draws it: the columns are the scene's
// last primitives, cap then wall, in the order the column pass visits the cylinders.
TEST(CylinderHead, StandsOnTheCapOfTheCylindersGasColumn) {
    for (int cylinders : engine::Layouts) {
        engine::EngineState e;
        e.SetLayout(cylinders);
        const engine::EnginePose pose = engine::ComputePose(e, 77, true);
        testing_support::RecordingGl gl;
        GLuint list = 0;
        engine::BuildScene(gl, pose, DisplayFaces, list);
        const testing_support::Replay replay = testing_support::FlattenList(gl, list);
        const int m = cylinders / 2;
        for (int i = 1; i <= m; ++i) {
            for (int bank = 0; bank < 2; ++bank) {
                // Second bank first within a throw, from the gear end back.
                const int k = bank == 0 ? cylinders - i + 1 : m - i + 1;
                const std::size_t column = 2 * (2 * (i - 1) + bank);
                const auto& cap =
                    replay.primitives[replay.primitives.size() - 2 * cylinders + column];
                std::array<double, 3> centre{};
                for (const auto& v : cap.vertices) {
                    for (int c = 0; c < 3; ++c) {
                        centre[c] += v.position[c] / static_cast<double>(cap.vertices.size());
                    }
                }
                const ScenePoint head = CylinderHead(pose, k);
                EXPECT_NEAR(head.x, centre[0], PositionTolerance) << "V" << cylinders << " " << k;
                EXPECT_NEAR(head.y, centre[1], PositionTolerance) << "V" << cylinders << " " << k;
                EXPECT_NEAR(head.z, centre[2], PositionTolerance) << "V" << cylinders << " " << k;
            }
        }
    }
}

TEST(CylinderLabels, OneForEveryCylinderTheLastFiredMarked) {
    engine::EngineState e;
    e.SetLayout(8);
    ViewState view;
    view.ViewMatrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    view.Zoom = 40;
    view.Aspect = 2;
    const auto labels = CylinderLabels(engine::ComputePose(e, 0, true), view, 3, 400, 200);
    ASSERT_EQ(labels.size(), 8u);
    for (const CylinderLabel& l : labels) {
        EXPECT_EQ(l.lastFired, l.cylinder == 3);
        // Head-on, x and y of the scene map straight onto the view.
        const ScenePoint p = CylinderHead(engine::ComputePose(e, 0, true), l.cylinder, 5);
        EXPECT_NEAR(l.x, ((p.x + 0.5) / 40 + 1) / 2 * 400, 1e-9);
        EXPECT_NEAR(l.y, (1 - p.y / 20) / 2 * 200, 1e-9);
    }
    view.Zoom = 0; // no projection yet: nothing to place
    EXPECT_TRUE(CylinderLabels(engine::ComputePose(e, 0, true), view, 3, 400, 200).empty());
}

// The outlines of a number: its digits side by side a column apart, each inside its box.
TEST(TextOutline, TwoDigitNumbersSideBySideInTheirBoxes) {
    EXPECT_EQ(TextColumns("1"), DigitColumns);
    EXPECT_EQ(TextColumns("12"), 2 * DigitColumns + 1);
    for (int digit = 0; digit <= 9; ++digit) {
        ASSERT_FALSE(DigitOutline(digit).empty()) << digit;
    }
    constexpr double Cell = 3;
    const std::vector<Contour> one = TextOutline("1", 10, 20, Cell);
    const std::vector<Contour> twelve = TextOutline("12", 10, 20, Cell);
    ASSERT_EQ(twelve.size(), one.size() + DigitOutline(2).size());
    // A stroke's square end may reach half a stroke beyond the box's centre lines.
    const double slack = Cell / 2;
    for (std::size_t i = 0; i < twelve.size(); ++i) {
        const double left = i < one.size() ? 10 : 10 + (DigitColumns + 1) * Cell;
        for (const OutlinePoint& p : twelve[i]) {
            EXPECT_GE(p.x, left - slack);
            EXPECT_LE(p.x, left + DigitColumns * Cell + slack);
            EXPECT_GE(p.y, 20 - slack);
            EXPECT_LE(p.y, 20 + DigitRows * Cell + slack);
        }
    }
}

// Coverage is the share of each pixel inside the contours: whole inside, none outside, the
// share along a slanting edge, and overlapping parts counted once.
TEST(Coverage, IsTheShareOfEachPixelInside) {
    const Contour square = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
    const std::vector<float> c = Coverage({square, square}, 0, 0, 4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool inside = x >= 1 && x < 3 && y >= 1 && y < 3;
            EXPECT_FLOAT_EQ(c[y * 4 + x], inside ? 1.0f : 0.0f) << x << "," << y;
        }
    }
    const Contour half = {{0, 0}, {2, 0}, {2.5, 1}, {0, 1}};
    EXPECT_NEAR(Coverage({half}, 0, 0, 3, 1)[2], 0.25, 0.01);
    // A hole turned the other way is left out.
    const Contour outer = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const Contour hole = {{1, 1}, {1, 3}, {3, 3}, {3, 1}};
    EXPECT_FLOAT_EQ(Coverage({outer, hole}, 0, 0, 4, 4)[1 * 4 + 1], 0.0f);
    EXPECT_FLOAT_EQ(Coverage({outer, hole}, 0, 0, 4, 4)[0], 1.0f);
}

// Each label: a frame of ink one pixel around its paper; the last-fired label after every
// other, so that it stays on top where they overlap.
TEST(LabelBoxes, FrameThenPaperTheLastFiredOnTop) {
    const std::vector<CylinderLabel> labels = {{12, 100.2, 50.7, true}, {3, 300, 120, false}};
    const std::vector<LabelRect> boxes = LabelBoxes(labels, 434); // cells of 3 pixels
    ASSERT_EQ(boxes.size(), 4u);
    // The unfired label first; "3" is 5 + 4 cells wide, 7 + 4 high, centred and rounded.
    const LabelRect& paper3 = boxes[1];
    EXPECT_EQ(paper3.colour, LabelPaper);
    EXPECT_EQ(paper3.width, 27);
    EXPECT_EQ(paper3.height, 33);
    EXPECT_EQ(paper3.x, std::round(300 - 13.5));
    EXPECT_EQ(paper3.y, std::round(120 - 16.5));
    const LabelRect& frame12 = boxes[2];
    const LabelRect& paper12 = boxes[3];
    EXPECT_EQ(paper12.colour, LabelFired);
    EXPECT_EQ(frame12.colour, LabelInk);
    EXPECT_EQ(frame12.x, paper12.x - 1);
    EXPECT_EQ(frame12.y, paper12.y - 1);
    EXPECT_EQ(frame12.width, paper12.width + 2);
    EXPECT_EQ(frame12.height, paper12.height + 2);
}

TEST(LabelBoxes, CellsGrowWithTheViewNeverBelowTwoPixels) {
    struct Case {
        int viewHeight, cell;
    };
    const Case cases[] = {{100, 2}, {224, 2}, {375, 3}, {434, 3}, {1080, 7}};
    for (const Case& c : cases) {
        const std::vector<LabelRect> boxes = LabelBoxes({{1, 50, 50, false}}, c.viewHeight);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].height, (DigitRows + 4) * c.cell) << c.viewHeight;
    }
}

std::array<int, 3> At(const LabelPicture& p, int x, int y) {
    const std::size_t i = static_cast<std::size_t>(((y - p.y) * p.width + (x - p.x)) * 4);
    return {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]};
}

std::array<int, 3> Bytes(const Rgb& c) {
    return {int(std::lround(c[0] * 255)), int(std::lround(c[1] * 255)),
            int(std::lround(c[2] * 255))};
}

// A label's picture is its frame, its paper and its number in ink, smoothed at the strokes'
// edges, and cut to the view.
TEST(LabelPictures, FramePaperAndNumberCutToTheView) {
    const std::vector<CylinderLabel> labels = {{1, 100, 100, false}, {8, 5, 100, true}};
    const std::vector<LabelPicture> pictures = LabelPictures(labels, 400, 434);
    const std::vector<LabelRect> boxes = LabelBoxes(labels, 434);
    ASSERT_EQ(pictures.size(), 2u);
    const LabelPicture& one = pictures[0];
    const LabelRect& frame = boxes[0];
    EXPECT_EQ(one.x, frame.x);
    EXPECT_EQ(one.y, frame.y);
    EXPECT_EQ(one.width, frame.width);
    EXPECT_EQ(one.height, frame.height);
    EXPECT_EQ(one.rgba.size(), std::size_t(one.width * one.height * 4));
    EXPECT_EQ(At(one, one.x, one.y), Bytes(LabelInk));
    EXPECT_EQ(At(one, one.x + 1, one.y + 1), Bytes(LabelPaper)); // paddings' corner
    // The stem of the 1 (its centre line 2.5 cells in, on whole cells) is ink.
    const int left = one.x + 1 + 2 * 3;
    const int middle = one.y + 1 + (2 + 3) * 3;
    EXPECT_EQ(At(one, left + 8, middle), Bytes(LabelInk));
    // The 8 stands at the view's left edge: cut there, in the fired yellow, drawn last.
    const LabelPicture& eight = pictures[1];
    EXPECT_EQ(eight.x, 0);
    EXPECT_EQ(eight.width, boxes[2].x + boxes[2].width);
    EXPECT_EQ(At(eight, eight.x + eight.width - 2, eight.y + 1), Bytes(LabelFired));
    // Its curves are smoothed: between ink and paper some pixels take a share of each.
    int smoothed = 0;
    for (int y = eight.y; y < eight.y + eight.height; ++y) {
        for (int x = eight.x; x < eight.x + eight.width; ++x) {
            const int green = At(eight, x, y)[1];
            smoothed += green > Bytes(LabelInk)[1] && green < Bytes(LabelFired)[1] ? 1 : 0;
        }
    }
    EXPECT_GT(smoothed, 20);
    EXPECT_TRUE(LabelPictures({{1, -100, 100, false}}, 400, 434).empty());
}

} // namespace
} // namespace core
