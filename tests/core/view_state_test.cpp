// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "crank_step.h"
#include "view_state.h"

namespace {

// Single-precision offsets feed the angle; a few ulps of 90 degrees.
constexpr float AngleTolerance = 1e-4f;

TEST(MouseRotation, CornerCentreAndEdges) {
    struct Case {
        int x, y;
        float angle;
        TAxis axis;
    };
    // A 515 x 434 view, as at start-up.
    const Case cases[] = {
        {0, 0, 90.0f, {-1, -1, 0}},            // top-left pixel: the largest turn
        {515, 434, 90.0f, {1, 1, 0}},          // just past the bottom-right pixel
        {257, 217, 0.0f, {0, -1.0f / 515, 0}}, // centre row: no turn, whatever the column
        {0, 217, 0.0f, {0, -1, 0}},            // on the horizontal centre line
    };
    for (const Case& c : cases) {
        const PendingRotation r = MouseRotation(c.x, c.y, 515, 434);
        SCOPED_TRACE(testing::Message() << "pixel " << c.x << "," << c.y);
        EXPECT_NEAR(r.angle, c.angle, AngleTolerance);
        EXPECT_NEAR(r.axis.x, c.axis.x, 1e-6f);
        EXPECT_NEAR(r.axis.y, c.axis.y, 1e-6f);
        EXPECT_EQ(r.axis.z, 0.0f);
    }
}

TEST(MouseRotation, AxisTakesVerticalOffsetAsX) {
    // Moving down the left edge: p = -1 throughout, q runs from -1 to +1.
    const PendingRotation top = MouseRotation(0, 0, 400, 400);
    const PendingRotation bottom = MouseRotation(0, 300, 400, 400);
    EXPECT_FLOAT_EQ(top.axis.x, -1.0f);
    EXPECT_FLOAT_EQ(bottom.axis.x, 0.5f);
    EXPECT_FLOAT_EQ(bottom.axis.y, -1.0f);
    EXPECT_FLOAT_EQ(bottom.angle, 45.0f);
}

TEST(ClientSize, NeverBelowHundredEitherWay) {
    EXPECT_EQ(ClampClientSize({80, 300}), (ClientSize{100, 300}));
    EXPECT_EQ(ClampClientSize({300, 20}), (ClientSize{300, 100}));
    EXPECT_EQ(ClampClientSize({0, 0}), (ClientSize{100, 100}));
    EXPECT_EQ(ClampClientSize({632, 434}), (ClientSize{632, 434}));
}

TEST(ProjectionBounds, ZoomIsHalfWidthAndAspectScalesHeight) {
    const OrthoBounds b = ProjectionBounds(44.0f, 515.0 / 434.0);
    EXPECT_DOUBLE_EQ(b.left, -44.0);
    EXPECT_DOUBLE_EQ(b.right, 44.0);
    EXPECT_DOUBLE_EQ(b.top, 44.0 / (515.0 / 434.0));
    EXPECT_DOUBLE_EQ(b.bottom, -b.top);
    EXPECT_DOUBLE_EQ(b.nearPlane, -400.0);
    EXPECT_DOUBLE_EQ(b.farPlane, 400.0);
}

TEST(CrankStep, WrapsOnceIntoOneWorkingCycle) {
    struct Case {
        int angle, step;
        bool clockwise;
        int expected;
    };
    const Case cases[] = {
        {716, 4, true, 0},   {0, 4, false, 716},   {702, 27, true, 9},
        {9, 27, false, 702}, {100, 12, true, 112}, {100, 18, false, 82},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AdvanceCrankAngle(c.angle, c.step, c.clockwise), c.expected)
            << c.angle << (c.clockwise ? " + " : " - ") << c.step;
    }
}

} // namespace
