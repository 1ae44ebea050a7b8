// SPDX-License-Identifier: MIT
#include "screen_cover.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace screen_cover {

namespace {

double Cross(const Point& o, const Point& a, const Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The extents of `hull` along the unit direction u and its left normal.
struct Extents {
    double minU, maxU, minV, maxV;
    double Area() const { return (maxU - minU) * (maxV - minV); }
};

Extents Measure(const std::vector<Point>& hull, const Point& u) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    Extents e{inf, -inf, inf, -inf};
    for (const Point& p : hull) {
        const double along = p.x * u.x + p.y * u.y;
        const double across = -p.x * u.y + p.y * u.x;
        e.minU = std::min(e.minU, along);
        e.maxU = std::max(e.maxU, along);
        e.minV = std::min(e.minV, across);
        e.maxV = std::max(e.maxV, across);
    }
    return e;
}

} // namespace

std::vector<Point> ConvexHull(std::vector<Point> points) {
    std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    if (points.size() < 3) {
        return points;
    }
    // Andrew's monotone chain: the lower hull left to right, then the upper right to left.
    std::vector<Point> hull(2 * points.size());
    std::size_t k = 0;
    for (const Point& p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) {
            --k;
        }
        hull[k++] = p;
    }
    const std::size_t lower = k + 1;
    for (auto it = points.rbegin() + 1; it != points.rend(); ++it) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], *it) <= 0) {
            --k;
        }
        hull[k++] = *it;
    }
    hull.resize(k - 1);
    return hull;
}

std::optional<Rectangle> CoverRectangle(const std::vector<Point>& points, double margin) {
    if (points.empty()) {
        return std::nullopt;
    }
    const std::vector<Point> hull = ConvexHull(points);
    // The smallest rectangle has a side along an edge of the hull.
    Point best{1.0, 0.0};
    Extents bestExtents = Measure(hull, best);
    const std::size_t edges = hull.size() < 3 ? hull.size() - 1 : hull.size();
    for (std::size_t i = 0; i < edges; ++i) {
        const Point& a = hull[i];
        const Point& b = hull[(i + 1) % hull.size()];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length == 0.0) {
            continue;
        }
        const Point u{(b.x - a.x) / length, (b.y - a.y) / length};
        const Extents e = Measure(hull, u);
        if (e.Area() < bestExtents.Area()) {
            best = u;
            bestExtents = e;
        }
    }
    const Extents& e = bestExtents;
    const auto at = [&](double along, double across) {
        return Point{along * best.x - across * best.y, along * best.y + across * best.x};
    };
    return Rectangle{at(e.minU - margin, e.minV - margin), at(e.maxU + margin, e.minV - margin),
                     at(e.maxU + margin, e.maxV + margin), at(e.minU - margin, e.maxV + margin)};
}

} // namespace screen_cover
