// SPDX-License-Identifier: MIT
#include "digit_outlines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace core {

namespace {

// The strokes are a cell wide, as the digits' weight was when they were dots; the straight ones
// lie on whole cells where they can, so that at any cell size their edges fall on pixel edges.
constexpr double Stroke = 1.0;
// Segments of a whole turn of an arc: at the largest labels a chord strays by a twentieth of a
// pixel from the curve.
constexpr int TurnSegments = 64;
constexpr double Degree = std::numbers::pi / 180.0;

double Area(const Contour& c) {
    double twice = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const OutlinePoint& a = c[i];
        const OutlinePoint& b = c[(i + 1) % c.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// Every solid part turns one way, every hole the other, so that where parts overlap the
// non-zero rule fills them once.
Contour Turned(Contour c, bool solid) {
    if ((Area(c) > 0) != solid) {
        std::reverse(c.begin(), c.end());
    }
    return c;
}

class Glyph {
public:
    // A straight stroke from a to b, each end carried on by half the stroke so that it closes
    // a corner, or cut square at the point.
    Glyph& Line(OutlinePoint a, OutlinePoint b, bool carryA = true, bool carryB = true) {
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        const double ux = dx / length * Stroke / 2;
        const double uy = dy / length * Stroke / 2;
        const double startCarry = carryA ? 1.0 : 0.0;
        const double endCarry = carryB ? 1.0 : 0.0;
        const OutlinePoint from{a.x - ux * startCarry, a.y - uy * startCarry};
        const OutlinePoint to{b.x + ux * endCarry, b.y + uy * endCarry};
        contours_.push_back(Turned({{from.x - uy, from.y + ux},
                                    {to.x - uy, to.y + ux},
                                    {to.x + uy, to.y - ux},
                                    {from.x + uy, from.y - ux}},
                                   true));
        return *this;
    }
    // A curved stroke along the ellipse around `centre` from angle `from` to `to` (degrees,
    // 0 to the right, 90 down, rising as the angles do).
    Glyph& Arc(OutlinePoint centre, double rx, double ry, double from, double to) {
        const int steps =
            std::max(2, static_cast<int>(std::ceil(std::abs(to - from) / 360.0 * TurnSegments)));
        Contour c;
        for (int side : {1, -1}) {
            for (int i = 0; i <= steps; ++i) {
                const double t =
                    (side > 0 ? from + (to - from) * i / steps : to - (to - from) * i / steps) *
                    Degree;
                c.push_back({centre.x + (rx + side * Stroke / 2) * std::cos(t),
                             centre.y + (ry + side * Stroke / 2) * std::sin(t)});
            }
        }
        contours_.push_back(Turned(std::move(c), true));
        return *this;
    }
    // A closed ring along the ellipse around `centre`.
    Glyph& Ring(OutlinePoint centre, double rx, double ry) {
        for (int side : {1, -1}) {
            Contour c;
            for (int i = 0; i < TurnSegments; ++i) {
                const double t = 360.0 * i / TurnSegments * Degree;
                c.push_back({centre.x + (rx + side * Stroke / 2) * std::cos(t),
                             centre.y + (ry + side * Stroke / 2) * std::sin(t)});
            }
            contours_.push_back(Turned(std::move(c), side > 0));
        }
        return *this;
    }
    // The glyph turned half round about the box's centre: a 9 from a 6.
    Glyph Rotated() const {
        Glyph g;
        for (Contour c : contours_) {
            for (OutlinePoint& p : c) {
                p = {DigitColumns - p.x, DigitRows - p.y};
            }
            g.contours_.push_back(std::move(c));
        }
        return g;
    }
    std::vector<Contour> Contours() const { return contours_; }

private:
    std::vector<Contour> contours_;
};

Glyph Six() {
    return Glyph().Ring({2.5, 4.6}, 2.0, 1.9).Arc({4.6, 4.6}, 4.1, 4.1, 180, 262);
}

std::array<std::vector<Contour>, 10> MakeDigits() {
    return {{
        Glyph().Ring({2.5, 3.5}, 2.0, 3.0).Contours(),
        Glyph()
            .Line({2.5, 0.5}, {2.5, 6.5})
            .Line({0.9, 1.9}, {2.5, 0.5}, false, false)
            .Line({1.0, 6.5}, {4.0, 6.5})
            .Contours(),
        Glyph()
            .Arc({2.5, 2.25}, 2.0, 1.75, 180, 385)
            .Line({4.3, 3.0}, {0.5, 6.5}, true, false)
            .Line({0.5, 6.5}, {4.5, 6.5})
            .Contours(),
        Glyph()
            .Arc({2.5, 1.95}, 2.0, 1.45, 200, 450)
            .Arc({2.5, 4.95}, 2.0, 1.55, 270, 520)
            .Contours(),
        Glyph()
            .Line({3.5, 0.5}, {3.5, 6.5})
            .Line({3.5, 0.5}, {0.5, 4.5}, false, false)
            .Line({0.5, 4.5}, {4.5, 4.5})
            .Contours(),
        Glyph()
            .Line({0.5, 0.5}, {4.5, 0.5})
            .Line({0.5, 0.5}, {0.5, 3.2})
            .Arc({2.4, 4.55}, 2.1, 1.95, 230, 505)
            .Contours(),
        Six().Contours(),
        Glyph().Line({0.5, 0.5}, {4.5, 0.5}).Line({4.5, 0.5}, {1.6, 7.0}, false, false).Contours(),
        Glyph().Ring({2.5, 1.95}, 1.7, 1.45).Ring({2.5, 4.95}, 2.0, 1.55).Contours(),
        Six().Rotated().Contours(),
    }};
}

} // namespace

const std::vector<Contour>& DigitOutline(int digit) {
    static const std::array<std::vector<Contour>, 10> digits = MakeDigits();
    return digits.at(static_cast<std::size_t>(digit));
}

std::vector<Contour> TextOutline(const std::string& text, double x, double y, double cell) {
    std::vector<Contour> out;
    double left = x;
    for (char c : text) {
        if (c < '0' || c > '9') {
            continue;
        }
        for (Contour contour : DigitOutline(c - '0')) {
            for (OutlinePoint& p : contour) {
                p = {left + p.x * cell, y + p.y * cell};
            }
            out.push_back(std::move(contour));
        }
        left += (DigitColumns + 1) * cell;
    }
    return out;
}

int TextColumns(const std::string& text) {
    const int n = static_cast<int>(text.size());
    return n == 0 ? 0 : n * (DigitColumns + 1) - 1;
}

} // namespace core
