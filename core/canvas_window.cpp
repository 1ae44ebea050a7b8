// SPDX-License-Identifier: MIT
#include "canvas_window.h"

#include <algorithm>
#include <cmath>

namespace canvas_window {

namespace {

// Past the last vertex of a frame, the pixels the rasteriser can still give to it: a pixel
// whose centre lies on the edge, a point or line one pixel wide.
constexpr int EdgePixels = 2;
// The room to spare, as a share of the view and at least some pixels, so that the box of a
// turning engine settles within a revolution instead of changing every frame.
constexpr int SlackShare = 64;
constexpr int SlackPixels = 8;
// A box this many times the area the frame needs (with room to spare) is made smaller.
constexpr double ShrinkArea = 1.5;

double Area(const Box& b) {
    return static_cast<double>(b.width) * b.height;
}

bool Holds(const Box& outer, const Box& inner) {
    return outer.width >= inner.width && outer.height >= inner.height;
}

// Up to the last pixel whose centre the reach can hold, and the rasteriser's few beyond,
// within the view; none if the reach lies wholly past the view's left or bottom edge, or
// beyond its right or top one.
Box Needed(const Reach& reach, int width, int height) {
    const double right = (reach.right + 1) / 2 * width;
    const double top = (reach.top + 1) / 2 * height;
    const double left = (reach.left + 1) / 2 * width;
    const double bottom = (reach.bottom + 1) / 2 * height;
    if (right < -EdgePixels || top < -EdgePixels || left > width + EdgePixels ||
        bottom > height + EdgePixels) {
        return {};
    }
    // Clipped in doubles first: past the view the coordinates may be huge.
    const auto edge = [](double v, int size) {
        return std::clamp(static_cast<int>(std::ceil(std::min(v, size + 1.0))) + EdgePixels, 0,
                          size);
    };
    return {edge(right, width), edge(top, height)};
}

int Spared(int needed, int size, int step) {
    const int slack = std::max(SlackPixels, size / SlackShare);
    return std::min((needed + slack + step - 1) / step * step, size);
}

bool OnStep(const Box& b, int width, int height, int step) {
    return (b.width % step == 0 || b.width == width) &&
           (b.height % step == 0 || b.height == height);
}

} // namespace

Box Follow(const Box& current, const std::optional<Reach>& reach, int width, int height, int step) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    step = std::max(step, 1);
    const bool usable = current.width > 0 && current.height > 0 && current.width <= width &&
                        current.height <= height && OnStep(current, width, height, step);
    const Box needed = reach ? Needed(*reach, width, height) : Box{};
    if (needed.width <= 0 || needed.height <= 0) {
        // Nothing to draw: any box will do, and the one there is costs nothing new.
        return usable ? current : Box{width, height};
    }
    const Box spared{Spared(needed.width, width, step), Spared(needed.height, height, step)};
    if (!usable || Area(current) > ShrinkArea * Area(spared)) {
        return spared;
    }
    if (Holds(current, needed)) {
        return current;
    }
    // Grown over what it held, so that a box the engine leaves on either side in turn settles.
    return {std::max(current.width, spared.width), std::max(current.height, spared.height)};
}

} // namespace canvas_window
