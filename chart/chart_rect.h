// SPDX-License-Identifier: MIT
#pragma once
// Points and rectangles of the chart in logical pixels, without Qt: the chart's geometry is
// computed where no Qt runs (the page), and every front end converts only where it draws.

#include <algorithm>

namespace chart {

struct Point {
    double x = 0;
    double y = 0;
};

// A rectangle as Qt's QRectF has it: the left edge at x, the right one at x + w.
struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    static Rect Between(Point topLeft, Point bottomRight) {
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }
    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    double width() const { return w; }
    double height() const { return h; }
    Point center() const { return {x + w / 2, y + h / 2}; }
    bool isEmpty() const { return w <= 0 || h <= 0; }
    Rect adjusted(double dx1, double dy1, double dx2, double dy2) const {
        return {x + dx1, y + dy1, w - dx1 + dx2, h - dy1 + dy2};
    }
    // Edges included, as QRectF::contains.
    bool contains(Point p) const {
        return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
    }
    bool contains(const Rect& r) const {
        return r.x >= x && r.right() <= right() && r.y >= y && r.bottom() <= bottom();
    }
    // Overlapping with some area, as QRectF::intersects.
    bool intersects(const Rect& r) const {
        return std::max(x, r.x) < std::min(right(), r.right()) &&
               std::max(y, r.y) < std::min(bottom(), r.bottom());
    }
    Rect united(const Rect& r) const {
        return Between({std::min(x, r.x), std::min(y, r.y)},
                       {std::max(right(), r.right()), std::max(bottom(), r.bottom())});
    }
};

} // namespace chart
