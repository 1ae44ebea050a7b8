// SPDX-License-Identifier: MIT
#pragma once
// The smallest rectangle, at any angle, around points on the screen, grown by a margin: two
// triangles over every pixel of a convex shape with those corners. The page paints what lies
// under something that blends by such rectangles, where the shape's own triangles are many and
// thin: software rasterisers spend their time per triangle and row, not per pixel.

#include <array>
#include <optional>
#include <vector>

namespace screen_cover {

struct Point {
    double x, y;
};
// Counter-clockwise in a y-up frame.
using Rectangle = std::array<Point, 4>;

// The convex hull, counter-clockwise, without collinear points.
std::vector<Point> ConvexHull(std::vector<Point> points);

// None for no points; a square of twice the margin around a single point.
std::optional<Rectangle> CoverRectangle(const std::vector<Point>& points, double margin);

} // namespace screen_cover
