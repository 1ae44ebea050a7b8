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

} // namespace
} // namespace core
