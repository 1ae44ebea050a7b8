// SPDX-License-Identifier: MIT
// The rectangles the page paints the background by under what blends with it: each must hold
// every point it was made for, and be no larger than it need be.
#include "screen_cover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace screen_cover {
namespace {

constexpr double Pi = 3.14159265358979323846;
// Room for the arithmetic of turning the points and back.
constexpr double Tolerance = 1e-9;

double Area(const Rectangle& r) {
    double twice = 0;
    for (int i = 0; i < 4; ++i) {
        const Point& a = r[i];
        const Point& b = r[(i + 1) % 4];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2; // positive when counter-clockwise
}

// Whether p lies inside r, or on its boundary within the tolerance.
bool Holds(const Rectangle& r, const Point& p) {
    for (int i = 0; i < 4; ++i) {
        const Point& a = r[i];
        const Point& b = r[(i + 1) % 4];
        const double side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (side < -Tolerance * std::hypot(b.x - a.x, b.y - a.y)) {
            return false;
        }
    }
    return true;
}

// The corners of a w x h rectangle turned by `degrees` about (cx, cy), with points along its
// sides and inside.
std::vector<Point> TurnedBox(double w, double h, double degrees, double cx, double cy) {
    const double a = degrees * Pi / 180;
    std::vector<Point> points;
    for (double s : {-0.5, -0.25, 0.0, 0.5}) {
        for (double t : {-0.5, 0.1, 0.5}) {
            const double x = s * w;
            const double y = t * h;
            points.push_back(
                {cx + x * std::cos(a) - y * std::sin(a), cy + x * std::sin(a) + y * std::cos(a)});
        }
    }
    return points;
}

TEST(ScreenCover, FindsTheTurnedBoxItWasMadeFrom) {
    struct Case {
        double w, h, degrees, margin;
    };
    for (const Case& c : {Case{10, 4, 0, 0}, Case{10, 4, 30, 0}, Case{300, 20, 63, 1.5},
                          Case{5, 80, -45, 2}, Case{1, 1, 89, 0.5}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.degrees);
        const std::vector<Point> points = TurnedBox(c.w, c.h, c.degrees, 40, -7);
        const auto r = CoverRectangle(points, c.margin);
        ASSERT_TRUE(r.has_value());
        EXPECT_NEAR(Area(*r), (c.w + 2 * c.margin) * (c.h + 2 * c.margin), 1e-6);
        for (const Point& p : points) {
            EXPECT_TRUE(Holds(*r, p));
        }
    }
}

// A gas column seen from aside: a tube's two end circles squashed to ellipses, at a slant.
TEST(ScreenCover, HoldsEveryCornerOfATubeAndBeatsItsUprightBox) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> angle(0, 180);
    for (int trial = 0; trial < 50; ++trial) {
        const double turn = angle(random) * Pi / 180;
        std::vector<Point> points;
        for (int k = 0; k < 32; ++k) {
            const double a = 2 * Pi * k / 32;
            for (double end : {-60.0, 60.0}) {
                const double x = 15 * std::cos(a);
                const double y = end + 6 * std::sin(a);
                points.push_back({x * std::cos(turn) - y * std::sin(turn),
                                  x * std::sin(turn) + y * std::cos(turn)});
            }
        }
        const auto r = CoverRectangle(points, 1);
        ASSERT_TRUE(r.has_value());
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (const Point& p : points) {
            EXPECT_TRUE(Holds(*r, p));
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        EXPECT_LE(Area(*r), (maxX - minX + 2) * (maxY - minY + 2) + Tolerance);
        // The tube's own outline, 132 x 30, with the margin: the rectangle is the tight one.
        EXPECT_NEAR(Area(*r), 134.0 * 32.0, 1e-6);
    }
}

TEST(ScreenCover, DegenerateInputs) {
    EXPECT_FALSE(CoverRectangle({}, 1).has_value());
    const auto single = CoverRectangle({{3, 4}}, 1);
    ASSERT_TRUE(single.has_value());
    EXPECT_NEAR(Area(*single), 4, Tolerance);
    EXPECT_TRUE(Holds(*single, {3, 4}));
    // Points on one line: a strip as wide as the margin allows.
    const auto line = CoverRectangle({{0, 0}, {5, 5}, {10, 10}, {10, 10}}, 0.5);
    ASSERT_TRUE(line.has_value());
    EXPECT_NEAR(Area(*line), (std::sqrt(200.0) + 1) * 1, 1e-9);
    for (const Point& p : {Point{0, 0}, Point{5, 5}, Point{10, 10}}) {
        EXPECT_TRUE(Holds(*line, p));
    }
}

} // namespace
} // namespace screen_cover
