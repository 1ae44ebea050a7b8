// SPDX-License-Identifier: MIT
// Whether the four strokes' gas colours stay apart for students with a colour-vision
// deficiency. Each deficiency is simulated with the matrices of Machado, Oliveira and
// Fernandes, "A Physiologically-based Model for Simulation of Color Vision Deficiency" (IEEE
// TVCG 15(6), 2009), at severity 1.0 (dichromacy), applied to linear sRGB; colours are then
// compared in CIELAB (D65) by the CIEDE2000 colour difference (Sharma, Wu and Dalal, 2005).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "phase.h"

namespace engine {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Triple = std::array<double, 3>;

struct Vision {
    const char* name;
    Matrix simulation;
};

constexpr Vision Normal{"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}};
constexpr Vision Protanopia{"protanopia",
                            {{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}}};
constexpr Vision Deuteranopia{"deuteranopia",
                              {{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}}};
constexpr Vision Tritanopia{"tritanopia",
                            {{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}}};

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour as the vision sees it, in CIELAB under D65.
Triple Lab(const ChannelBytes& bytes, const Vision& vision) {
    const Triple rgb{Linear(bytes.red), Linear(bytes.green), Linear(bytes.blue)};
    Triple seen{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            seen[i] += vision.simulation[i][j] * rgb[j];
        }
        seen[i] = std::clamp(seen[i], 0.0, 1.0);
    }
    const double x = (0.4124564 * seen[0] + 0.3575761 * seen[1] + 0.1804375 * seen[2]) / 0.95047;
    const double y = 0.2126729 * seen[0] + 0.7151522 * seen[1] + 0.0721750 * seen[2];
    const double z = (0.0193339 * seen[0] + 0.1191920 * seen[1] + 0.9503041 * seen[2]) / 1.08883;
    const auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16) / 116;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double Hue(double b, double a) {
    if (a == 0 && b == 0) {
        return 0;
    }
    const double h = std::atan2(b, a) * 180 / std::numbers::pi;
    return h < 0 ? h + 360 : h;
}

double DeltaE2000(const Triple& one, const Triple& two) {
    const auto [l1, a1, b1] = one;
    const auto [l2, a2, b2] = two;
    const double cMean = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2;
    const double pow7 = std::pow(cMean, 7);
    const double g = 0.5 * (1 - std::sqrt(pow7 / (pow7 + std::pow(25.0, 7))));
    const double a1p = (1 + g) * a1;
    const double a2p = (1 + g) * a2;
    const double c1 = std::hypot(a1p, b1);
    const double c2 = std::hypot(a2p, b2);
    const double h1 = Hue(b1, a1p);
    const double h2 = Hue(b2, a2p);
    double dh = 0;
    double hMean = h1 + h2;
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        dh += dh > 180 ? -360 : (dh < -180 ? 360 : 0);
        hMean = std::abs(h1 - h2) <= 180 ? hMean / 2
                                         : (hMean < 360 ? (hMean + 360) / 2 : (hMean - 360) / 2);
    }
    const double dL = l2 - l1;
    const double dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2));
    const double lMean = (l1 + l2) / 2;
    const double cpMean = (c1 + c2) / 2;
    const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) +
                     0.24 * std::cos(Radians(2 * hMean)) + 0.32 * std::cos(Radians(3 * hMean + 6)) -
                     0.20 * std::cos(Radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cp7 = std::pow(cpMean, 7);
    const double rc = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sc = 1 + 0.045 * cpMean;
    const double sh = 1 + 0.015 * cpMean * t;
    const double rt = -std::sin(Radians(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

TEST(PaletteVision, DeltaE2000MatchesSharmasWorkedPairs) {
    struct Pair {
        Triple one;
        Triple two;
        double expected;
    };
    const Pair pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    };
    for (const Pair& p : pairs) {
        EXPECT_NEAR(DeltaE2000(p.one, p.two), p.expected, 1e-4);
    }
}

// Every colour a stroke's gas column takes, turning either way, grouped by stroke: the ignition's
// own degree (phase 360) goes with the power stroke whose flash it starts. The degree on either
// side of a change of stroke is left out, where the ramp passes from one stroke's colour to the
// next.
std::array<std::vector<ChannelBytes>, 4> StrokeColours(Palette palette) {
    std::array<std::set<std::array<int, 3>>, 4> distinct;
    constexpr int Quarter = WorkingCycle / 4;
    for (bool clockwise : {true, false}) {
        for (int phase = 1; phase <= WorkingCycle; ++phase) {
            const int x = LookupPhase(phase, clockwise);
            const int edge = x % Quarter;
            if (edge == 1 || edge == Quarter - 1 || (edge == 0 && x != WorkingCycle / 2)) {
                continue;
            }
            const Stroke stroke =
                x == WorkingCycle / 2 ? Stroke::Power : StrokeAt(phase, clockwise);
            const ChannelBytes c = PhaseColourBytes(phase, clockwise, palette);
            distinct[static_cast<int>(stroke)].insert({c.red, c.green, c.blue});
        }
    }
    std::array<std::vector<ChannelBytes>, 4> colours;
    for (int k = 0; k < 4; ++k) {
        for (const auto& [red, green, blue] : distinct[k]) {
            colours[k].push_back({red, green, blue});
        }
    }
    return colours;
}

// The smallest difference between two different strokes' colours, and which strokes they are.
struct Closest {
    double deltaE = 1e9;
    int first = 0;
    int second = 0;
};

Closest ClosestStrokes(Palette palette, const Vision& vision) {
    const auto colours = StrokeColours(palette);
    Closest closest;
    for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b) {
            for (const ChannelBytes& one : colours[a]) {
                for (const ChannelBytes& two : colours[b]) {
                    const double d = DeltaE2000(Lab(one, vision), Lab(two, vision));
                    if (d < closest.deltaE) {
                        closest = {d, a, b};
                    }
                }
            }
        }
    }
    return closest;
}

// A CIEDE2000 difference far beyond the one or two units noticed side by side, so that a
// stroke is told by its colour alone, in a narrow band of the chart or a thin gas column.
constexpr double ApartAtAGlance = 20.0;

TEST(PaletteVision, TheColourBlindStrokesStayApartUnderEveryDeficiency) {
    for (const Vision& vision : {Normal, Protanopia, Deuteranopia, Tritanopia}) {
        const Closest c = ClosestStrokes(Palette::ColourBlind, vision);
        EXPECT_GE(c.deltaE, ApartAtAGlance)
            << vision.name << ": strokes " << c.first << " and " << c.second;
    }
}

// The standard colours are the reason for the other palette: their ramps run on from one stroke
// into the next (intake into compression, compression up into the flash), so that strokes are
// told apart there by the chart's names and the view's motion, not by colour.
TEST(PaletteVision, TheStandardIntakeAndCompressionRunTogether) {
    for (const Vision& vision : {Normal, Protanopia, Deuteranopia, Tritanopia}) {
        const Closest c = ClosestStrokes(Palette::Standard, vision);
        EXPECT_LT(c.deltaE, ApartAtAGlance / 4) << vision.name;
    }
}

} // namespace
} // namespace engine
