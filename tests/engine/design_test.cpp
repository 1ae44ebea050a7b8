// SPDX-License-Identifier: MIT
#include "design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pose.h"

namespace engine {
namespace {

// Lifts are compared after the slider-crank's trigonometry; a hundredth of a model unit is far
// below a pixel and far above rounding.
constexpr double LiftTolerance = 1e-2;

EngineState StateOf(const std::string& key) {
    int cylinders = 0;
    const int variant = VariantOf(key, cylinders);
    EXPECT_GE(variant, 0) << key;
    EngineState engine;
    engine.SetLayout(cylinders);
    engine.SetDesign(variant);
    return engine;
}

std::vector<int> Repeat(std::vector<int> pattern, int times) {
    std::vector<int> out;
    for (int i = 0; i < times; ++i) {
        out.insert(out.end(), pattern.begin(), pattern.end());
    }
    return out;
}

// Intervals from cylinder 1 on, overall and within each bank; the textbook values for an even
// firing engine with bank angle 720°/z, for the cross-plane V8 (each bank 180-270-180-90 from
// cylinder 1, the other bank 180-90-180-270 from cylinder 5) and for the 90° V6 and V10 on the
// crank of the layout with that many cylinders (alternating 90°/150° and 90°/54°).
struct DesignCase {
    std::string key;
    int cylinders;
    int bankAngle;
    std::vector<int> intervals;
    std::vector<int> firstBank;
    std::vector<int> secondBank;
};

const std::vector<DesignCase>& Cases() {
    static const std::vector<DesignCase> cases = {
        {"v4", 4, 180, Repeat({180}, 4), {540, 180}, {180, 540}},
        {"v6", 6, 120, Repeat({120}, 6), Repeat({240}, 3), Repeat({240}, 3)},
        {"v8", 8, 90, Repeat({90}, 8), Repeat({180}, 4), Repeat({180}, 4)},
        {"v10", 10, 72, Repeat({72}, 10), Repeat({144}, 5), Repeat({144}, 5)},
        {"v12", 12, 60, Repeat({60}, 12), Repeat({120}, 6), Repeat({120}, 6)},
        {"v8-crossplane", 8, 90, Repeat({90}, 8), {180, 270, 180, 90}, {180, 90, 180, 270}},
        {"v6-90", 6, 90, Repeat({90, 150}, 3), Repeat({240}, 3), Repeat({240}, 3)},
        {"v10-90", 10, 90, Repeat({90, 54}, 5), Repeat({144}, 5), Repeat({144}, 5)},
    };
    return cases;
}

TEST(Design, IntervalsAreTheTextbookValues) {
    for (const DesignCase& c : Cases()) {
        SCOPED_TRACE(c.key);
        const EngineDesign& design = DesignOf(StateOf(c.key));
        EXPECT_EQ(design.cylinders, c.cylinders);
        EXPECT_EQ(design.bankAngle, c.bankAngle);
        EXPECT_EQ(FiringIntervals(design), c.intervals);
        EXPECT_EQ(FiringIntervals(design, 1), c.firstBank);
        EXPECT_EQ(FiringIntervals(design, 2), c.secondBank);
    }
}

TEST(Design, EveryCylinderFiresOnceAtItsOwnTopDeadCentre) {
    for (const DesignCase& c : Cases()) {
        SCOPED_TRACE(c.key);
        const EngineState engine = StateOf(c.key);
        for (int k = 1; k <= c.cylinders; ++k) {
            SCOPED_TRACE(k);
            double highest = 0;
            std::vector<int> ignitions;
            for (int angle = 0; angle < WorkingCycle; ++angle) {
                const EnginePose pose = ComputePose(engine, angle, true);
                highest = std::max(highest, pose.Cylinders[k].PistonLift);
                if (pose.Cylinders[k].Phase == WorkingCycle / 2) {
                    ignitions.push_back(angle);
                }
            }
            ASSERT_EQ(ignitions, std::vector<int>{IgnitionAngle(engine, k)});
            const EnginePose atIgnition = ComputePose(engine, ignitions.front(), true);
            EXPECT_NEAR(atIgnition.Cylinders[k].PistonLift, highest, LiftTolerance);
        }
    }
}

TEST(Design, PoseBuildsTheDesignsThrows) {
    for (const DesignCase& c : Cases()) {
        SCOPED_TRACE(c.key);
        const EngineState engine = StateOf(c.key);
        const EngineDesign& design = DesignOf(engine);
        const EnginePose pose = ComputePose(engine, 0, true);
        for (int i = 1; i <= c.cylinders / 2; ++i) {
            EXPECT_EQ(pose.ThrowAngles[i], design.throwTurns[i]) << "throw " << i;
            const std::array<int, 2> pair = CylindersOnThrow(design, i);
            EXPECT_EQ(ThrowOf(design, pair[0]), i);
            EXPECT_EQ(ThrowOf(design, pair[1]), i);
            EXPECT_NE(BankOf(design, pair[0]), BankOf(design, pair[1]));
        }
    }
}

TEST(Design, CrossPlaneThrowsPointFourWays) {
    const EngineState engine = StateOf("v8-crossplane");
    const EnginePose pose = ComputePose(engine, 0, true);
    std::vector<int> directions;
    for (int i = 1; i <= 4; ++i) {
        directions.push_back((pose.ThrowPhase[i] - pose.ThrowPhase[1]) % 360);
    }
    // From the free end: the outer throws opposite each other, the inner ones a quarter turn off.
    EXPECT_EQ(directions, (std::vector<int>{0, 90, 270, 180}));
}

TEST(Design, KeysNameOneDesignEach) {
    int cylinders = 0;
    EXPECT_EQ(VariantOf("v8", cylinders), 0);
    EXPECT_EQ(cylinders, 8);
    EXPECT_EQ(VariantOf("v10-90", cylinders), 3);
    EXPECT_EQ(cylinders, 10);
    EXPECT_EQ(VariantOf("v7", cylinders), -1);
    EXPECT_EQ(VariantOf("", cylinders), -1);
}

TEST(Design, ALayoutChosenAfterADesignIsTheLayoutAgain) {
    EngineState engine = StateOf("v6-90");
    engine.SetLayout(6);
    EXPECT_EQ(engine.Variant, 0);
    EXPECT_EQ(engine.BankAngle, 120);
    EXPECT_EQ(FiringIntervals(DesignOf(engine)), Repeat({120}, 6));
}

TEST(Design, AnOrderThatDoesNotFitTheCrankIsRefused) {
    EngineDesign design = DesignOf(8, 0);
    design.firingOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    const std::array<int, MaxCylinders + 1> angles = IgnitionAngles(design);
    EXPECT_TRUE(std::all_of(angles.begin() + 1, angles.begin() + 9, [](int a) { return a < 0; }));
}

} // namespace
} // namespace engine
