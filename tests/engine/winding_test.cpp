// SPDX-License-Identifier: MIT
// Back faces are culled, so every face's vertex order decides whether it is seen. For every
// face OpenGL draws from every part shape, the counter-clockwise side must look out of the part
// and the normals lit on it must point the same way; and together the faces must close round
// the piece.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "circle.h"
#include "crankshaft.h"
#include "parameters.h"
#include "piston_rod.h"
#include "recording_gl.h"

namespace {

using namespace engine;
using testing_support::Face;
using Vec3 = std::array<double, 3>;

double Dot(const Vec3& a, const Vec3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Whether a face's front looks the stated way.
using FrontRule = std::function<bool(const Face&)>;

FrontRule Along(Vec3 direction) {
    return [direction](const Face& f) { return Dot(f.front, direction) > 0; };
}

// Away from (sign +1) or towards (-1) the axis through `point` along `axis` (a unit vector).
FrontRule Radially(Vec3 point, Vec3 axis, double sign) {
    return [=](const Face& f) {
        Vec3 r{f.centre[0] - point[0], f.centre[1] - point[1], f.centre[2] - point[2]};
        const double along = Dot(r, axis);
        for (int i = 0; i < 3; ++i) {
            r[i] -= along * axis[i];
        }
        return sign * Dot(f.front, r) > 0;
    };
}

const Vec3 PlusZ{0, 0, 1};
const Vec3 MinusZ{0, 0, -1};
const Vec3 YAxis{0, 1, 0};
const Vec3 Origin{0, 0, 0};

FrontRule AwayFromZAxis(double centreY = 0.0) {
    return Radially({0, centreY, 0}, PlusZ, 1);
}

// Even-odd rule on the outline's xy projection.
bool Inside(const std::vector<std::array<double, 2>>& outline, double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const auto& a = outline[i];
        const auto& b = outline[j];
        if ((a[1] > y) != (b[1] > y) && x < a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1])) {
            inside = !inside;
        }
    }
    return inside;
}

// For the wall of a piece extruded along z: a step in front of the face leaves the outline, a
// step behind it enters it.
FrontRule OutOfOutline(std::vector<std::array<double, 2>> outline) {
    return [outline = std::move(outline)](const Face& f) {
        const double length = std::hypot(f.front[0], f.front[1]);
        const double step = 1e-3 / length;
        const double dx = f.front[0] * step;
        const double dy = f.front[1] * step;
        return !Inside(outline, f.centre[0] + dx, f.centre[1] + dy) &&
               Inside(outline, f.centre[0] - dx, f.centre[1] - dy);
    };
}

std::array<double, 2> RoundPoint(double radius, int k, int n, double centreY = 0.0) {
    const double a = SegmentAngle(k, n);
    return {radius * std::cos(a), radius * std::sin(a) + centreY};
}

std::vector<std::array<double, 2>> GearOutline() {
    std::vector<std::array<double, 2>> outline;
    for (int k = 0; k < GearSegments; k += 2) {
        outline.push_back(RoundPoint(GearTipRadius, k, GearSegments));
        outline.push_back(RoundPoint(GearTipRadius, k + 1, GearSegments));
        outline.push_back(RoundPoint(GearRootRadius, k + 1, GearSegments));
        outline.push_back(RoundPoint(GearRootRadius, k + 2, GearSegments));
    }
    return outline;
}

// Half-disc of WebRadius on the +y side, tongue down to the pin with its rounded end.
std::vector<std::array<double, 2>> WebOutline() {
    const int n = PartSegments;
    std::vector<std::array<double, 2>> outline;
    for (int k = 0; k <= n / 2; ++k) {
        outline.push_back(RoundPoint(WebRadius, k, n));
    }
    outline.push_back({-WebEndRadius, 0.0});
    for (int k = n / 2; k <= n; ++k) {
        outline.push_back(RoundPoint(WebEndRadius, k, n, -CrankRadius));
    }
    outline.push_back({WebEndRadius, 0.0});
    return outline;
}

// A face that the shape deliberately draws the other way round.
struct Exception {
    int primitive;
    int face; // -1: every face of the primitive
    bool frontReversed;
    bool normalReversed;
    std::string why;
};

struct ShapeCase {
    std::string name;
    std::function<void(GlSink&)> draw;
    std::vector<FrontRule> rules; // one per primitive, in emission order
    std::vector<Exception> exceptions;
    // Area vector of the end the piece leaves open, where the next piece joins it.
    Vec3 openEnd{0, 0, 0};
};

// Area of the n-gon a round face of n segments is drawn as.
double RoundFaceArea(double radius, int segments) {
    return 0.5 * segments * radius * radius * std::sin(SegmentAngle(1, segments));
}

std::vector<ShapeCase> Shapes() {
    const std::vector<FrontRule> rod = {
        Along(PlusZ),
        Along(MinusZ),
        AwayFromZAxis(),
        Radially(Origin, YAxis, 1),
        AwayFromZAxis(-RodLength),
    };
    std::vector<FrontRule> rodWithEndFaces = rod;
    rodWithEndFaces.push_back(Along(PlusZ));
    rodWithEndFaces.push_back(Along(MinusZ));
    const std::vector<FrontRule> journal = {AwayFromZAxis(), Along(PlusZ), Along(MinusZ)};

    return {
        {"piston",
         DrawPiston,
         {Along(YAxis), Radially(Origin, YAxis, 1), Radially(Origin, YAxis, -1), Along({0, -1, 0}),
          Along({0, -1, 0})},
         {{2, -1, false, true, "inner skirt carries the outward radial normal"}}},
        {"rod, faces", [](GlSink& gl) { DrawRod(gl, DisplayFaces); }, rod, {}},
        {"rod, lines", [](GlSink& gl) { DrawRod(gl, DisplayLines); }, rodWithEndFaces, {}},
        {"gear",
         [](GlSink& gl) { DrawGear(gl, DisplayFaces); },
         {Along(PlusZ), Along(PlusZ), Along(MinusZ), Along(MinusZ), OutOfOutline(GearOutline())},
         {}},
        {"crank web",
         DrawCrankWeb,
         {Along(PlusZ), Along(MinusZ), OutOfOutline(WebOutline())},
         {{2, 0, true, true, "the way in along the right shoulder"}}},
        {"crank pin",
         [](GlSink& gl) { DrawCrankPin(gl, DisplayLines); },
         {AwayFromZAxis(-CrankRadius), Along(PlusZ), Along(MinusZ)},
         {}},
        {"main journal", [](GlSink& gl) { DrawJournal(gl, DisplayLines); }, journal, {}},
        {"end journal",
         DrawEndJournal,
         {Along(MinusZ), AwayFromZAxis()},
         {},
         {0, 0, RoundFaceArea(JournalRadius, ShaftSegments)}},
        {"flanged journal",
         DrawFlangedJournal,
         {Along(PlusZ), AwayFromZAxis(), Along(PlusZ), Along(MinusZ), AwayFromZAxis()},
         {},
         {0, 0, -RoundFaceArea(JournalRadius, ShaftSegments)}},
    };
}

const Exception* FindException(const ShapeCase& shape, int primitive, int face) {
    for (const Exception& e : shape.exceptions) {
        if (e.primitive == primitive && (e.face == -1 || e.face == face)) {
            return &e;
        }
    }
    return nullptr;
}

TEST(Winding, EveryFaceLooksOutAndAgreesWithItsNormal) {
    for (const ShapeCase& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        testing_support::RecordingGl gl;
        shape.draw(gl);
        const auto replay = testing_support::Flatten(gl, gl.immediate);
        ASSERT_EQ(replay.primitives.size(), shape.rules.size());

        int exceptionsMet = 0;
        Vec3 areaSum = shape.openEnd;
        for (std::size_t p = 0; p < replay.primitives.size(); ++p) {
            for (const Face& face : testing_support::Faces(replay.primitives[p])) {
                const Exception* exception = FindException(shape, static_cast<int>(p), face.index);
                // A face wound the other way lies on the back of another and closes nothing.
                if (!(exception && exception->frontReversed)) {
                    for (int i = 0; i < 3; ++i) {
                        areaSum[i] += face.front[i] / 2;
                    }
                }
                // Zero-area faces (where a strip turns a corner in place) draw nothing.
                if (std::sqrt(Dot(face.front, face.front)) < 1e-9) {
                    continue;
                }
                const bool frontAsStated = shape.rules[p](face);
                const bool normalAgrees = Dot(face.front, face.normalSum) > 0;
                const std::string where = "primitive " + std::to_string(p) + ", face " +
                                          std::to_string(face.index) +
                                          (exception ? ", named exception: " + exception->why : "");
                EXPECT_EQ(frontAsStated, !(exception && exception->frontReversed)) << where;
                EXPECT_EQ(normalAgrees, !(exception && exception->normalReversed)) << where;
                exceptionsMet += exception != nullptr;
            }
        }
        // Each named exception must name a real face, or it hides nothing and proves nothing.
        if (!shape.exceptions.empty()) {
            EXPECT_GT(exceptionsMet, 0);
        }
        // The fronts close round the piece: their area vectors cancel. A face lost to a
        // collapsed vertex order, which the skipped zero-area faces would hide, shows here.
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(areaSum[i], 0.0, 1e-3) << "area balance, axis " << i;
        }
    }
}

} // namespace
