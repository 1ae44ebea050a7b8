// SPDX-License-Identifier: MIT
#include "labels.h"

#include <gtest/gtest.h>

#include <cmath>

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

TEST(DigitCells, TwoDigitNumbersSideBySide) {
    EXPECT_EQ(TextColumns("1"), DigitColumns);
    EXPECT_EQ(TextColumns("12"), 2 * DigitColumns + 1);
    for (const Cell& c : DigitCells("12")) {
        EXPECT_GE(c.x, 0);
        EXPECT_LT(c.x, TextColumns("12"));
        EXPECT_NE(c.x, DigitColumns) << "a blank column between the digits";
        EXPECT_LT(c.y, DigitRows);
    }
    // "8" lights more cells than "1", and both light some.
    EXPECT_GT(DigitCells("8").size(), DigitCells("1").size());
    EXPECT_FALSE(DigitCells("1").empty());
}

// Each label: a frame of ink one pixel around its paper, then the digits' cells on the paper;
// the last-fired label after every other, so that it stays on top where they overlap.
TEST(LabelBoxes, FrameThenPaperThenDigitsTheLastFiredOnTop) {
    const std::vector<CylinderLabel> labels = {{12, 100.2, 50.7, true}, {3, 300, 120, false}};
    const std::vector<LabelRect> boxes = LabelBoxes(labels, 434); // cells of 3 pixels
    const std::size_t three = 2 + DigitCells("3").size();
    ASSERT_EQ(boxes.size(), three + 2 + DigitCells("12").size());
    // The unfired label first; "3" is 5 + 4 cells wide, 7 + 4 high, centred and rounded.
    const LabelRect& paper3 = boxes[1];
    EXPECT_EQ(paper3.colour, LabelPaper);
    EXPECT_EQ(paper3.width, 27);
    EXPECT_EQ(paper3.height, 33);
    EXPECT_EQ(paper3.x, std::round(300 - 13.5));
    EXPECT_EQ(paper3.y, std::round(120 - 16.5));
    const LabelRect& frame12 = boxes[three];
    const LabelRect& paper12 = boxes[three + 1];
    EXPECT_EQ(paper12.colour, LabelFired);
    EXPECT_EQ(frame12.colour, LabelInk);
    EXPECT_EQ(frame12.x, paper12.x - 1);
    EXPECT_EQ(frame12.y, paper12.y - 1);
    EXPECT_EQ(frame12.width, paper12.width + 2);
    EXPECT_EQ(frame12.height, paper12.height + 2);
    for (std::size_t i = three + 2; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].colour, LabelInk);
        EXPECT_GE(boxes[i].x, paper12.x + 2 * 3) << "two cells of paper around the digits";
        EXPECT_LE(boxes[i].y + boxes[i].height, paper12.y + paper12.height - 2 * 3);
    }
}

TEST(LabelBoxes, CellsGrowWithTheViewNeverBelowTwoPixels) {
    struct Case {
        int viewHeight, cell;
    };
    const Case cases[] = {{100, 2}, {224, 2}, {375, 3}, {434, 3}, {1080, 7}};
    for (const Case& c : cases) {
        const std::vector<LabelRect> boxes = LabelBoxes({{1, 50, 50, false}}, c.viewHeight);
        ASSERT_GT(boxes.size(), 2u);
        EXPECT_EQ(boxes.back().width, c.cell) << c.viewHeight;
        EXPECT_EQ(boxes[1].height, (DigitRows + 4) * c.cell) << c.viewHeight;
    }
}

} // namespace
} // namespace core
