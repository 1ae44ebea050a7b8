// SPDX-License-Identifier: MIT
// The crank star against the crankshaft the view draws: its pins where the scene's crank pins
// stand, its labels naming the cylinders whose pistons those pins move, its banks' top dead
// centres where those pistons stand highest; and what it draws for the last fired cylinder.

#include "crank_star_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "design.h"
#include "kinematics.h"
#include "parameters.h"
#include "pose.h"
#include "recording_gl.h"
#include "scene.h"

namespace chart {
namespace {

using testing_support::Primitive;
using testing_support::Replay;

constexpr int Cycle = engine::WorkingCycle;
// Angles through single-precision vertices and turns.
constexpr double AngleTolerance = 1e-3;
constexpr double Exact = 1e-9;

double Wrap(double angle) {
    return std::fmod(std::fmod(angle, 360.0) + 360.0, 360.0);
}

double AngleBetween(double a, double b) {
    const double d = Wrap(a - b);
    return std::min(d, 360.0 - d);
}

// The five layouts and the further designs, whose throws and intervals differ from them.
std::vector<engine::EngineState> Engines() {
    std::vector<engine::EngineState> engines;
    for (int cylinders : engine::Layouts) {
        engines.emplace_back().SetLayout(cylinders);
    }
    for (std::size_t i = 0; i < engine::MoreDesigns().size(); ++i) {
        engines.emplace_back().SetDesign(static_cast<int>(i) + 1);
    }
    return engines;
}

engine::EngineState Layout(int cylinders) {
    engine::EngineState state;
    state.SetLayout(cylinders);
    return state;
}

std::string Name(const engine::EngineState& e) {
    return engine::DesignOf(e).key;
}

// The crank pins of the scene the view draws (lines, which keep the pins), from the free end
// on: each one's angle about the crank axis, counter-clockwise from +x seen from the gear end.
std::vector<double> DrawnPinAngles(const engine::EnginePose& pose) {
    testing_support::RecordingGl gl;
    GLuint list = 0;
    engine::BuildScene(gl, pose, engine::DisplayLines, list);
    const Replay replay = testing_support::FlattenList(gl, list);
    std::vector<std::array<double, 3>> pins;
    for (const Primitive& p : replay.primitives) {
        if (p.mode != GL_QUAD_STRIP ||
            p.vertices.size() != 2 * static_cast<std::size_t>(engine::ShaftSegments + 1)) {
            continue;
        }
        std::array<double, 3> local{}, centre{};
        const std::size_t n = p.vertices.size() - 2;
        for (std::size_t i = 0; i < n; ++i) {
            for (int c = 0; c < 3; ++c) {
                local[c] += p.vertices[i].local[c] / double(n);
                centre[c] += p.vertices[i].position[c] / double(n);
            }
        }
        if (std::hypot(local[0], local[1] + engine::CrankRadius, local[2] + engine::PinLength / 2) <
            1e-4) {
            pins.push_back(centre);
        }
    }
    std::sort(pins.begin(), pins.end(), [](const auto& a, const auto& b) { return a[2] < b[2]; });
    std::vector<double> angles;
    for (const auto& pin : pins) {
        const double y = pin[1] + engine::RodLength / 2; // the crank axis lies at y = -L/2
        angles.push_back(Wrap(std::atan2(y, pin[0]) * 180.0 / std::numbers::pi));
    }
    return angles;
}

TEST(CrankStar, PinsStandWhereTheViewDrawsTheCrankPins) {
    for (const engine::EngineState& e : Engines()) {
        for (int angle = 0; angle < Cycle; angle += 41) {
            SCOPED_TRACE(testing::Message() << Name(e) << " at " << angle);
            const engine::EnginePose pose = engine::ComputePose(e, angle, true);
            const CrankStar star = BuildCrankStar(pose, 1);
            const std::vector<double> drawn = DrawnPinAngles(pose);
            ASSERT_EQ(drawn.size(), star.throws.size());
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                EXPECT_EQ(star.throws[i].index, int(i) + 1);
                EXPECT_LT(AngleBetween(star.throws[i].pin, drawn[i]), AngleTolerance)
                    << "throw " << i + 1;
            }
        }
    }
}

// A pin labelled with cylinder k moves k's piston: the angle past the pin's position pointing
// away from k's bank is k's bank crank angle; and k stands at top dead centre exactly when the
// pin points along its bank's axis, where the star marks that bank's top dead centre.
TEST(CrankStar, LabelsAndDeadCentresFollowThePistons) {
    for (const engine::EngineState& e : Engines()) {
        const int cylinders = e.CylinderCount;
        for (int angle = 0; angle < Cycle; ++angle) {
            const engine::EnginePose pose = engine::ComputePose(e, angle, true);
            const CrankStar star = BuildCrankStar(pose, 1);
            std::vector<int> labelled;
            for (const StarThrow& t : star.throws) {
                for (auto [cylinder, axis] : {std::pair{t.firstBank, star.firstBankAxis},
                                              std::pair{t.secondBank, star.secondBankAxis}}) {
                    labelled.push_back(cylinder);
                    const engine::CylinderPose& c = pose.Cylinders[cylinder];
                    ASSERT_NEAR(engine::ReduceBankAngle(t.pin - axis + 180.0), c.BankCrankAngle,
                                Exact)
                        << Name(e) << " at " << angle << ", cylinder " << cylinder;
                    const bool atTop = AngleBetween(t.pin, axis) < Exact;
                    ASSERT_EQ(atTop, std::abs(c.PistonLift -
                                              (engine::RodLength + engine::CrankRadius)) < Exact)
                        << Name(e) << " at " << angle << ", cylinder " << cylinder;
                }
            }
            std::sort(labelled.begin(), labelled.end());
            for (int k = 0; k < cylinders; ++k) {
                ASSERT_EQ(labelled[k], k + 1) << Name(e); // every cylinder once
            }
        }
    }
}

TEST(CrankStar, IgnitionsLieWhereEachCylinderFiresInTheOrderOfTravel) {
    for (const engine::EngineState& e : Engines()) {
        const int cylinders = e.CylinderCount;
        for (bool clockwise : {true, false}) {
            const CrankStar star = BuildCrankStar(engine::ComputePose(e, 0, clockwise), 1);
            ASSERT_EQ(int(star.ignitions.size()), cylinders);
            for (std::size_t i = 0; i < star.ignitions.size(); ++i) {
                const StarIgnition& now = star.ignitions[i];
                const StarIgnition& next = star.ignitions[(i + 1) % star.ignitions.size()];
                EXPECT_EQ(engine::CylinderPhase(e, now.crankAngle, std::int16_t(now.cylinder)),
                          Cycle / 2);
                // The next ignition in the direction the engine turns, however uneven.
                const int interval = engine::DegreesToIgnition(e, now.crankAngle, clockwise);
                const int step = clockwise ? interval : -interval;
                EXPECT_EQ((now.crankAngle + step + Cycle) % Cycle, next.crankAngle)
                    << Name(e) << " after cylinder " << now.cylinder;
            }
        }
    }
}

StarTexts Source() {
    return TranslateStarTexts([](const char*, const char* source) { return std::string(source); });
}

const Shape* TextShape(const std::vector<Shape>& shapes, const std::string& text) {
    for (const Shape& s : shapes) {
        if (s.kind == ShapeKind::Text && s.text == text) {
            return &s;
        }
    }
    return nullptr;
}

// Throws in one direction share one label; the last fired's is highlighted, and so is its
// number on the ignition circle; every text stays inside the star.
TEST(CrankStarScene, LabelsEveryPinOnceAndHighlightsTheLastFired) {
    struct Case {
        int cylinders;
        int lastFired;
        std::vector<std::string> labels;
        std::string highlighted;
    };
    const Case cases[] = {
        {4, 3, {"1/3", "2/4"}, "1/3"},
        {6, 5, {"1/4", "2/5", "3/6"}, "2/5"},
        {8, 7, {"1/5 · 4/8", "2/6 · 3/7"}, "2/6 · 3/7"},
        {10, 2, {"1/6", "2/7", "3/8", "4/9", "5/10"}, "2/7"},
        {12, 9, {"1/7 · 6/12", "2/8 · 5/11", "3/9 · 4/10"}, "3/9 · 4/10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "V" << c.cylinders);
        for (auto [width, height] : {std::pair{640.0, 270.0}, std::pair{460.0, 200.0}}) {
            const CrankStar star =
                BuildCrankStar(engine::ComputePose(Layout(c.cylinders), 100, true), c.lastFired);
            const std::vector<Shape> shapes =
                CrankStarShapes(LayoutStar(width, height), star, Source());
            for (const std::string& label : c.labels) {
                const Shape* s = TextShape(shapes, label);
                ASSERT_NE(s, nullptr) << label;
                const bool highlighted = label == c.highlighted;
                EXPECT_EQ(s->fill == look::Accent, highlighted) << label;
                EXPECT_EQ(s->font.bold, highlighted) << label;
            }
            const Shape* number = TextShape(shapes, std::to_string(c.lastFired));
            ASSERT_NE(number, nullptr);
            EXPECT_EQ(number->fill, look::Accent);
            for (const Shape& s : shapes) {
                if (s.kind == ShapeKind::Text) {
                    EXPECT_TRUE((Rect{0, 0, width, height}.contains(s.box)))
                        << s.text << " at " << width << "x" << height;
                }
            }
        }
    }
}

// Seen from the free end, the direction the program calls clockwise (the crank angle rising)
// turns the star clockwise on the screen, as the hand on the ignition circle turns.
TEST(CrankStarScene, StarIsSeenFromTheFreeEndAndTurnsClockwiseWithRisingAngle) {
    const Point centre{100, 100};
    // The first bank, on the right seen from the gear end, is on the left seen from the free end.
    EXPECT_LT(StarPoint(centre, 10, 90 - 30).x, centre.x);
    // Rising scene angles run counter-clockwise seen from the gear end, so clockwise on screen.
    const Point top = StarPoint(centre, 10, 90);
    const Point next = StarPoint(centre, 10, 80);
    EXPECT_NEAR(top.x, centre.x, Exact);
    EXPECT_LT(top.y, centre.y);
    EXPECT_LT(next.x, top.x); // 80 lies left of the top, so 90 to 100 moves right
    // The ignition circle: 0 at the top, 180 on the right, 360 at the bottom.
    EXPECT_NEAR(CyclePoint(centre, 10, 0).y, 90, Exact);
    EXPECT_NEAR(CyclePoint(centre, 10, 180).x, 110, Exact);
    EXPECT_NEAR(CyclePoint(centre, 10, 360).y, 110, Exact);
}

} // namespace
} // namespace chart
