// SPDX-License-Identifier: MIT
#include "coverage.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

constexpr int RowSamples = 16;

struct Crossing {
    double x;
    int winding;
};

// Where the contours cross the line at height y, left to right, each with its direction.
std::vector<Crossing> Crossings(const std::vector<Contour>& contours, double y) {
    std::vector<Crossing> out;
    for (const Contour& c : contours) {
        for (std::size_t i = 0; i < c.size(); ++i) {
            const OutlinePoint& a = c[i];
            const OutlinePoint& b = c[(i + 1) % c.size()];
            // Half open, so that a corner on the line is crossed once.
            if ((a.y <= y) == (b.y <= y)) {
                continue;
            }
            const double x = a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
            out.push_back({x, b.y > a.y ? 1 : -1});
        }
    }
    std::sort(out.begin(), out.end(),
              [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
    return out;
}

// Adds the span from x0 to x1 (in the block's pixels) to a row, `weight` for each whole pixel.
void AddSpan(float* row, int width, double x0, double x1, float weight) {
    x0 = std::clamp(x0, 0.0, static_cast<double>(width));
    x1 = std::clamp(x1, 0.0, static_cast<double>(width));
    if (x1 <= x0) {
        return;
    }
    const int first = static_cast<int>(x0);
    const int last = std::min(static_cast<int>(x1), width - 1);
    if (first == last) {
        row[first] += static_cast<float>((x1 - x0) * weight);
        return;
    }
    row[first] += static_cast<float>((first + 1 - x0) * weight);
    for (int i = first + 1; i < last; ++i) {
        row[i] += weight;
    }
    row[last] += static_cast<float>((x1 - last) * weight);
}

} // namespace

std::vector<float> Coverage(const std::vector<Contour>& contours, int left, int top, int width,
                            int height) {
    std::vector<float> cover(static_cast<std::size_t>(std::max(0, width * height)), 0.0f);
    constexpr float Weight = 1.0f / RowSamples;
    for (int j = 0; j < height; ++j) {
        float* row = cover.data() + static_cast<std::ptrdiff_t>(j) * width;
        for (int s = 0; s < RowSamples; ++s) {
            const double y = top + j + (s + 0.5) / RowSamples;
            int winding = 0;
            double from = 0;
            for (const Crossing& c : Crossings(contours, y)) {
                const int before = winding;
                winding += c.winding;
                if (before == 0 && winding != 0) {
                    from = c.x;
                } else if (before != 0 && winding == 0) {
                    AddSpan(row, width, from - left, c.x - left, Weight);
                }
            }
        }
    }
    for (float& c : cover) {
        c = std::min(c, 1.0f);
    }
    return cover;
}

} // namespace core
