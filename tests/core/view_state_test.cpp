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

// The view matrix as OpenGL composed it in the window before the view state did: read once
// from Mesa 22.3.6 (glLoadIdentity, glRotatef, glMultMatrixf, glGetFloatv), bit for bit.
const TMatrix GlStart = {0x1.bb67aep-1, -0x1.6a09e6p-2, 0x1.6a09e6p-2, 0x0p+0,
                         0x0p+0,        0x1.6a09e6p-1,  0x1.6a09e6p-1, 0x0p+0,
                         -0x1p-1,       -0x1.3988ep-1,  0x1.3988ep-1,  0x0p+0,
                         0x0p+0,        0x0p+0,         0x0p+0,        0x1p+0};
// A --view matrix: a turn with a shift, as a copied command line may carry.
const TMatrix Free = {0.8f, -0.36f, 0.48f, 0.0f, 0.6f, 0.48f,  -0.64f, 0.0f,
                      0.0f, 0.8f,   0.6f,  0.0f, 1.5f, -2.25f, 0.125f, 1.0f};

TEST(ViewMatrix, StartsAsOpenGlComposedIt) {
    EXPECT_EQ(ViewState::StartMatrix(), GlStart);
}

// Every pending turn joins the view as glRotatef and glMultMatrixf joined it, to the last bit:
// the window's pictures and the exporter's depend on it.
TEST(ViewMatrix, ComposesEachTurnAsOpenGl) {
    struct Case {
        const char* name;
        TMatrix start;
        PendingRotation turn;
        TMatrix expected;
    };
    const Case cases[] = {
        {"the start-up's half turn",
         GlStart,
         {-180.0f, {0, 1, 0}},
         {-0x1.bb67acp-1, -0x1.6a09e6p-2, -0x1.6a09ecp-2, 0x0p+0, 0x1.0980c6p-24, 0x1.6a09e6p-1,
          -0x1.6a09e6p-1, 0x0p+0, 0x1.000002p-1, -0x1.3988ep-1, -0x1.3988dep-1, 0x0p+0, 0x0p+0,
          0x0p+0, 0x0p+0, 0x1p+0}},
        {"the first frame's tilt",
         GlStart,
         {75.0f, {1, 0, 0}},
         {0x1.bb67aep-1, -0x1.bb67aep-2, -0x1.fffffcp-3, 0x0p+0, 0x0p+0, -0x1.fffffcp-2,
          0x1.bb67aep-1, 0x0p+0, -0x1p-1, -0x1.7ffffep-1, -0x1.bb67acp-2, 0x0p+0, 0x0p+0, 0x0p+0,
          0x0p+0, 0x1p+0}},
        {"arrow up",
         GlStart,
         {-15.0f, {1, 0, 0}},
         {0x1.bb67aep-1, -0x1.fffffep-3, 0x1.bb67acp-2, 0x0p+0, 0x0p+0, 0x1.bb67acp-1,
          0x1.fffffep-2, 0x0p+0, -0x1p-1, -0x1.bb67acp-2, 0x1.7ffffep-1, 0x0p+0, 0x0p+0, 0x0p+0,
          0x0p+0, 0x1p+0}},
        {"arrow right",
         GlStart,
         {15.0f, {0, 1, 0}},
         {0x1.db25c8p-1, -0x1.6a09e6p-2, 0x1.e0b778p-4, 0x0p+0, 0x1.76cf5cp-3, 0x1.6a09e6p-1,
          0x1.5db3d6p-1, 0x0p+0, -0x1.4c41acp-2, -0x1.3988ep-1, 0x1.711bep-1, 0x0p+0, 0x0p+0,
          0x0p+0, 0x0p+0, 0x1p+0}},
        {"arrow diagonal",
         GlStart,
         {15.0f, {1, 1, 0}},
         {0x1.d1e53ep-1, -0x1.970504p-2, 0x1.e496dcp-4, 0x0p+0, 0x1.21b3fap-3, 0x1.219ce8p-1,
          0x1.9ff5ccp-1, 0x0p+0, -0x1.8f32e4p-2, -0x1.71ef6ep-1, 0x1.245258p-1, 0x0p+0, 0x0p+0,
          0x0p+0, 0x0p+0, 0x1p+0}},
        {"mouse in a corner",
         GlStart,
         {90.0f, {-1, -1, 0}},
         {0x1.98ae4p-8, 0x1.03315cp-1, 0x1.b988ep-1, 0x0p+0, -0x1.2bec34p-3, 0x1.b504fp-1, -0x1p-1,
          0x0p+0, -0x1.fa7844p-1, -0x1.f884cp-4, 0x1.45771p-4, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
          0x1p+0}},
        {"mouse off the axes",
         GlStart,
         {37.3f, {0.25f, -0.6f, 0}},
         {0x1.1604e8p-1, -0x1.f3dc32p-2, 0x1.5dd5acp-1, 0x0p+0, -0x1.c99b7cp-2, 0x1.0ab42cp-1,
          0x1.745f96p-1, 0x0p+0, -0x1.6c00c8p-1, -0x1.668932p-1, 0x1.090f6p-4, 0x0p+0, 0x0p+0,
          0x0p+0, 0x0p+0, 0x1p+0}},
        {"about the line of sight",
         GlStart,
         {33.0f, {0, 0, -1}},
         {0x1.1147dp-1, -0x1.894fbp-1, 0x1.6a09e6p-2, 0x0p+0, 0x1.8a5c5cp-2, 0x1.2fa194p-1,
          0x1.6a09e6p-1, 0x0p+0, -0x1.81768p-1, -0x1.ee194cp-3, 0x1.3988ep-1, 0x0p+0, 0x0p+0,
          0x0p+0, 0x0p+0, 0x1p+0}},
        {"a free axis",
         GlStart,
         {-30.0f, {0, 0.5f, 1}},
         {0x1.06918cp-1, -0x1.5e36b4p-1, 0x1.099dd4p-1, 0x0p+0, 0x1.43d136p-3, 0x1.56a318p-1,
          0x1.73bd4cp-1, 0x0p+0, -0x1.b00728p-1, -0x1.294846p-2, 0x1.ce2d06p-2, 0x0p+0, 0x0p+0,
          0x0p+0, 0x0p+0, 0x1p+0}},
        {"no angle",
         GlStart,
         {0.0f, {1, 0, 0}},
         {0x1.bb67aep-1, -0x1.6a09e6p-2, 0x1.6a09e6p-2, 0x0p+0, 0x0p+0, 0x1.6a09e6p-1,
          0x1.6a09e6p-1, 0x0p+0, -0x1p-1, -0x1.3988ep-1, 0x1.3988ep-1, 0x0p+0, 0x0p+0, 0x0p+0,
          0x0p+0, 0x1p+0}},
        {"no axis",
         GlStart,
         {30.0f, {0, 0, 0}},
         {0x1.bb67aep-1, -0x1.6a09e6p-2, 0x1.6a09e6p-2, 0x0p+0, 0x0p+0, 0x1.6a09e6p-1,
          0x1.6a09e6p-1, 0x0p+0, -0x1p-1, -0x1.3988ep-1, 0x1.3988ep-1, 0x0p+0, 0x0p+0, 0x0p+0,
          0x0p+0, 0x1p+0}},
        {"arrow up (free start)",
         Free,
         {-15.0f, {1, 0, 0}},
         {0x1.99999ap-1, -0x1.c9ba76p-3, 0x1.1d176ap-1, 0x0p+0, 0x1.333334p-1, 0x1.3126f8p-2,
          -0x1.7c1f36p-1, 0x0p+0, 0x0p+0, 0x1.db2706p-1, 0x1.7d70b6p-2, 0x0p+0, 0x1.8p+0,
          -0x1.120ba8p+1, 0x1.67fa92p-1, 0x1p+0}},
        {"mouse off the axes (free start)",
         Free,
         {37.3f, {0.25f, -0.6f, 0}},
         {0x1.ac4302p-2, -0x1.09c3f6p-1, 0x1.7da7bcp-1, 0x0p+0, 0x1.a31d3cp-1, 0x1.246412p-1,
          -0x1.f8a8cp-5, 0x0p+0, -0x1.9329f4p-2, 0x1.459b86p-1, 0x1.53d6p-1, 0x0p+0, 0x1.550148p+0,
          -0x1.28f51p+1, 0x1.a80524p-2, 0x1p+0}},
        {"no angle (free start)",
         Free,
         {0.0f, {0, 1, 0}},
         {0x1.99999ap-1, -0x1.70a3d8p-2, 0x1.eb851ep-2, 0x0p+0, 0x1.333334p-1, 0x1.eb851ep-2,
          -0x1.47ae14p-1, 0x0p+0, 0x0p+0, 0x1.99999ap-1, 0x1.333334p-1, 0x0p+0, 0x1.8p+0, -0x1.2p+1,
          0x1p-3, 0x1p+0}},
    };
    for (const Case& c : cases) {
        ViewState view;
        view.ViewMatrix = c.start;
        view.ViewAngle = c.turn.angle;
        view.ViewAxis = c.turn.axis;
        view.ComposeTurn();
        EXPECT_EQ(view.ViewMatrix, c.expected) << c.name;
        EXPECT_EQ(view.ViewAngle, 0.0f) << c.name << ": still pending";
    }
}

TEST(ViewMatrix, ModelViewShiftsTheModelAsOpenGl) {
    const TMatrix startShifted = {0x1.bb67aep-1, -0x1.6a09e6p-2, 0x1.6a09e6p-2, 0x0p+0,
                                  0x0p+0,        0x1.6a09e6p-1,  0x1.6a09e6p-1, 0x0p+0,
                                  -0x1p-1,       -0x1.3988ep-1,  0x1.3988ep-1,  0x0p+0,
                                  0x1p-1,        0x0p+0,         0x0p+0,        0x1p+0};
    const TMatrix freeShifted = {0x1.99999ap-1, -0x1.70a3d8p-2, 0x1.eb851ep-2,  0x0p+0,
                                 0x1.333334p-1, 0x1.eb851ep-2,  -0x1.47ae14p-1, 0x0p+0,
                                 0x0p+0,        0x1.99999ap-1,  0x1.333334p-1,  0x0p+0,
                                 0x1p+1,        -0x1.2p+1,      0x1p-3,         0x1p+0};
    ViewState view;
    view.ViewMatrix = GlStart;
    EXPECT_EQ(view.ModelView(), startShifted);
    view.ViewMatrix = Free;
    EXPECT_EQ(view.ModelView(), freeShifted);
}

} // namespace
