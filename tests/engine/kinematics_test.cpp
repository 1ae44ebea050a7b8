// SPDX-License-Identifier: MIT
#include "kinematics.h"

#include <gtest/gtest.h>

#include "parameters.h"

namespace engine {
namespace {

TEST(ReduceBankAngle, BringsAnyAngleIntoOneTurn) {
    struct Case {
        double angle, reduced;
    };
    const Case cases[] = {
        {0, 0},
        {359, 359},
        {360, 0},
        {780, 60},
        {-60, 300},
        {-360, 0},
        // The largest reachable: crank 719, five throws of 359 and half the V4 bank.
        {719 + 5 * 359 + 90, 84},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReduceBankAngle(c.angle), c.reduced) << c.angle;
    }
}

TEST(SliderCrank, WorkedV6Poses) {
    struct Case {
        double bankCrankAngle, rodAngle, lift;
    };
    // The reference values are given to four decimals.
    constexpr double tolerance = 5e-5;
    const Case cases[] = {
        {60, 12.5039, 17.0256},
        {300, -12.5039, 17.0256},
        {180, 0, 25},
        {0, 0, 15},
    };
    for (const Case& c : cases) {
        const BankPose pose = SliderCrank(c.bankCrankAngle);
        EXPECT_NEAR(pose.rodAngle, c.rodAngle, tolerance) << c.bankCrankAngle;
        EXPECT_NEAR(pose.lift, c.lift, tolerance) << c.bankCrankAngle;
    }
}

TEST(SliderCrank, LiftStaysBetweenTheDeadCentres) {
    // Exact at the dead centres: the pin meets the cylinder axis there.
    EXPECT_EQ(SliderCrank(0).lift, RodLength - CrankRadius);
    EXPECT_EQ(SliderCrank(180).lift, RodLength + CrankRadius);
    for (int angle = 0; angle < 360; ++angle) {
        const BankPose pose = SliderCrank(angle);
        EXPECT_GE(pose.lift, RodLength - CrankRadius) << angle;
        EXPECT_LE(pose.lift, RodLength + CrankRadius) << angle;
    }
}

} // namespace
} // namespace engine
