// SPDX-License-Identifier: MIT
// The part of the view the page's canvas covers, from the view's bottom left corner: it must
// hold every pixel a frame draws, be whole CSS pixels within the view, and stay put while a
// turning engine stays inside it.
#include "canvas_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace canvas_window {
namespace {

constexpr int Width = 1569;
constexpr int Height = 1023;

// What every box must be: within the view, on the step, over every pixel of the view whose
// centre the reach holds (counted from the bottom left corner).
void ExpectSound(const Box& b, const Reach& r, int width, int height, int step) {
    EXPECT_GT(b.width, 0);
    EXPECT_GT(b.height, 0);
    EXPECT_LE(b.width, width);
    EXPECT_LE(b.height, height);
    EXPECT_TRUE(b.width % step == 0 || b.width == width) << b.width;
    EXPECT_TRUE(b.height % step == 0 || b.height == height) << b.height;
    const int right = static_cast<int>(std::floor((r.right + 1) / 2 * width - 0.5));
    const int top = static_cast<int>(std::floor((r.top + 1) / 2 * height - 0.5));
    EXPECT_GT(b.width, std::min(right, width - 1));
    EXPECT_GT(b.height, std::min(top, height - 1));
}

TEST(CanvasWindow, FollowsAsItMust) {
    const Reach middle{-0.4, -0.5, 0.3, 0.6};
    const Box fresh = Follow({}, middle, Width, Height, 1);
    struct Case {
        const char* name;
        Box current;
        Reach reach;
        int step;
    };
    const std::vector<Case> cases = {
        {"a first box", {}, middle, 1},
        {"at three device pixels to the CSS pixel", {}, middle, 3},
        {"kept while the model stays inside", fresh, {-0.39, -0.49, 0.29, 0.59}, 1},
        {"grown as the model leaves it", fresh, {-0.6, -0.5, 0.35, 0.6}, 1},
        {"made smaller when the model shrinks well inside",
         {Width, Height},
         {-0.1, -0.1, 0.1, 0.1},
         2},
        {"past the view's edges", {}, {-3, -0.2, 0.5, 7}, 2},
        {"a box of a larger view", {Width + 40, Height}, middle, 1},
        {"a box off the step", {Width - 1, Height - 1}, middle, 2},
        {"a single point", {}, {0.01, 0.02, 0.01, 0.02}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSound(Follow(c.current, c.reach, Width, Height, c.step), c.reach, Width, Height,
                    c.step);
    }
    EXPECT_LT(fresh.width, Width * 3 / 4);
    EXPECT_EQ(Follow(fresh, Reach{-0.39, -0.49, 0.29, 0.59}, Width, Height, 1), fresh);
    const Box grown = Follow(fresh, Reach{-0.6, -0.5, 0.35, 0.6}, Width, Height, 1);
    EXPECT_GT(grown.width, fresh.width);
    EXPECT_EQ(grown.height, fresh.height) << "the other edge stays";
    const Box small = Follow({Width, Height}, Reach{-0.1, -0.1, 0.1, 0.1}, Width, Height, 2);
    EXPECT_LT(small.width * 3, Width * 2);
}

TEST(CanvasWindow, NothingDrawnKeepsWhatThereIs) {
    const Box some{300, 200};
    EXPECT_EQ(Follow(some, std::nullopt, Width, Height, 1), some);
    EXPECT_EQ(Follow({}, std::nullopt, Width, Height, 1), (Box{Width, Height}));
    // Wholly past the view is as nothing.
    for (const Reach& past : {Reach{1.5, -0.5, 2, 0.5}, Reach{-0.5, -3, 0.5, -1.5},
                              Reach{-0.5, 1.2, 0.5, 1.3}, Reach{-4, -0.5, -2, 0.5}}) {
        EXPECT_EQ(Follow(some, past, Width, Height, 1), some);
    }
    EXPECT_EQ(Follow(some, Reach{-0.5, -0.5, 0.5, 0.5}, 0, Height, 1), Box{});
}

// A turning engine's reach swings to and fro every revolution: after the first, the box stays.
TEST(CanvasWindow, SettlesWhileTheEngineTurns) {
    constexpr double Pi = 3.14159265358979323846;
    Box box;
    int changes = 0;
    for (int frame = 0; frame < 720; ++frame) {
        const double a = frame * Pi / 90; // a revolution every 180 frames
        const Reach r{-0.7 + 0.05 * std::sin(a), -1.2, 0.62 + 0.04 * std::cos(a),
                      0.8 + 0.08 * std::sin(2 * a)};
        const Box next = Follow(box, r, Width, Height, 1);
        ExpectSound(next, r, Width, Height, 1);
        if (frame >= 180 && !(next == box)) {
            ++changes;
        }
        box = next;
    }
    EXPECT_EQ(changes, 0);
    EXPECT_LT(box.width, Width) << "the canvas covers less than the view";
}

// Random reaches, steps and boxes before: every box is sound.
TEST(CanvasWindow, EveryBoxIsSound) {
    std::mt19937 random(20270102);
    std::uniform_real_distribution<double> coordinate(-1.3, 1.3);
    std::uniform_int_distribution<int> step(1, 3);
    Box box;
    for (int i = 0; i < 2000; ++i) {
        const double x0 = coordinate(random), x1 = coordinate(random);
        const double y0 = coordinate(random), y1 = coordinate(random);
        const Reach r{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
        const int s = step(random);
        // A view of whole CSS pixels at s device pixels to the CSS pixel.
        const int width = 523 * s;
        const int height = 341 * s;
        const Box next = Follow(box, r, width, height, s);
        const bool seen = r.right > -1 && r.left < 1 && r.top > -1 && r.bottom < 1;
        if (seen) {
            SCOPED_TRACE(i);
            ExpectSound(next, r, width, height, s);
        }
        box = next;
    }
}

} // namespace
} // namespace canvas_window
