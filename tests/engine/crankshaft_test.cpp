// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "crankshaft.h"
#include "parameters.h"
#include "recording_gl.h"

namespace {

using namespace engine;
using testing_support::Command;
using testing_support::Op;
using testing_support::Primitive;
using testing_support::RecordingGl;

struct Layout {
    int cylinders;
    std::vector<double> throwAngles; // ThrowAngles[1 .. m]
    std::vector<double> turns;       // of each throw against throw 1
    double farEnd;                   // z of the end journal's end face
};

const std::vector<Layout> Layouts = {
    {4, {0, 180}, {0, 180}, -44},
    {6, {0, 120, 120}, {0, 120, 240}, -62},
    {8, {0, 180, 0, 180}, {0, 180, 180, 0}, -80},
    {10, {0, 216, 288, 288, 216}, {0, 216, 144, 72, 288}, -98},
    {12, {0, 240, 240, 0, 120, 120}, {0, 240, 120, 120, 240, 0}, -116},
};

std::string Name(const Layout& layout) {
    return "V" + std::to_string(layout.cylinders);
}

struct Compiled {
    RecordingGl gl;
    EngineState engine;
    const std::vector<Command>& List() const { return gl.lists.at(CrankshaftList); }
    testing_support::Replay Replay() const {
        return testing_support::FlattenList(gl, CrankshaftList);
    }
};

void Compile(Compiled& c, int cylinders, int style) {
    c.engine.SetLayout(cylinders);
    CompileCrankshaftList(c.gl, c.engine, style);
}

struct ZRange {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
};

ZRange ExtentOf(const std::vector<Primitive>& primitives, std::size_t from, std::size_t to) {
    ZRange r;
    for (std::size_t p = from; p < to; ++p) {
        for (const auto& v : primitives[p].vertices) {
            r.low = std::min(r.low, v.position[2]);
            r.high = std::max(r.high, v.position[2]);
        }
    }
    return r;
}

// Whether every vertex, as passed, lies on the circle of `radius` round (0, centreY).
bool OnCircle(const Primitive& p, double radius, double centreY) {
    return std::all_of(p.vertices.begin(), p.vertices.end(), [&](const auto& v) {
        return std::abs(std::hypot(v.local[0], v.local[1] - centreY) - radius) < 1e-5;
    });
}

bool IsPinPiece(const Primitive& p) {
    return OnCircle(p, PinRadius, -CrankRadius);
}
bool IsJournalDisc(const Primitive& p) {
    return p.mode == GL_POLYGON && OnCircle(p, JournalRadius, 0.0);
}
bool IsGearOuterRing(const Primitive& p) {
    return p.mode == GL_QUAD_STRIP &&
           std::all_of(p.vertices.begin(), p.vertices.end(),
                       [](const auto& v) { return v.position[2] == GearThickness; });
}

TEST(ThrowAngles, FollowTheFiringOrderAndLeaveHigherEntries) {
    for (const Layout& layout : Layouts) {
        SCOPED_TRACE(Name(layout));
        ThrowAngleArray angles;
        angles.fill(-1.0);
        ComputeThrowAngles(layout.cylinders, angles);
        const std::size_t m = layout.throwAngles.size();
        EXPECT_EQ(angles[0], -1.0);
        for (std::size_t i = 1; i <= MaxThrows; ++i) {
            EXPECT_EQ(angles[i], i <= m ? layout.throwAngles[i - 1] : -1.0) << "throw " << i;
        }
    }
}

// The list turns each throw by its ThrowAngles entry, never by 0, and the turns add up: each
// crank pin stands at its throw's turn against throw 1.
TEST(CrankshaftList, TurnsEachThrowByItsAngle) {
    for (const Layout& layout : Layouts) {
        SCOPED_TRACE(Name(layout));
        Compiled c;
        Compile(c, layout.cylinders, DisplayLines);
        const std::size_t m = layout.throwAngles.size();
        std::vector<float> expectedRotations;
        for (std::size_t i = 1; i < m; ++i) {
            if (layout.throwAngles[i] != 0) {
                expectedRotations.push_back(static_cast<float>(layout.throwAngles[i]));
            }
        }
        std::vector<float> rotations;
        for (const Command& command : c.List()) {
            if (command.op == Op::Rotate) {
                rotations.push_back(command.v[0]);
                EXPECT_EQ(command.v[1], 0.0f);
                EXPECT_EQ(command.v[2], 0.0f);
                EXPECT_EQ(command.v[3], 1.0f);
            }
        }
        EXPECT_EQ(rotations, expectedRotations);

        std::vector<const Primitive*> pinMantles;
        const auto replay = c.Replay();
        for (const Primitive& p : replay.primitives) {
            if (p.mode == GL_QUAD_STRIP && IsPinPiece(p)) {
                pinMantles.push_back(&p);
            }
        }
        ASSERT_EQ(pinMantles.size(), m);
        for (std::size_t i = 0; i < m; ++i) {
            // The last pair repeats the first; leave it out of the mean.
            const auto& vertices = pinMantles[i]->vertices;
            const double count = static_cast<double>(vertices.size() - 2);
            double x = 0, y = 0;
            for (std::size_t v = 0; v + 2 < vertices.size(); ++v) {
                x += vertices[v].position[0] / count;
                y += vertices[v].position[1] / count;
            }
            const double turn = layout.turns[i] * std::numbers::pi / 180.0;
            EXPECT_NEAR(x, CrankRadius * std::sin(turn), 1e-3) << "throw " << i + 1;
            EXPECT_NEAR(y, -CrankRadius * std::cos(turn), 1e-3) << "throw " << i + 1;
        }
    }
}

TEST(CrankshaftList, V6PiecesStandWhereTheWorkedCheckPutsThem) {
    struct Piece {
        std::string name;
        int primitives;
        double from, to;
    };
    // Every piece is present in the points style.
    const std::vector<Piece> pieces = {
        {"gear", 5, 0, 3},
        {"end journal", 2, -62, -56},
        {"throw 1: web", 3, -56, -54},
        {"throw 1: pin", 3, -54, -46},
        {"throw 1: web", 3, -46, -44},
        {"main journal", 3, -44, -38},
        {"throw 2: web", 3, -38, -36},
        {"throw 2: pin", 3, -36, -28},
        {"throw 2: web", 3, -28, -26},
        {"main journal", 3, -26, -20},
        {"throw 3: web", 3, -20, -18},
        {"throw 3: pin", 3, -18, -10},
        {"throw 3: web", 3, -10, -8},
        {"flanged journal", 2, -8, 3},
        {"flange", 3, -2, 0},
    };
    Compiled c;
    Compile(c, 6, DisplayPoints);
    const auto primitives = c.Replay().primitives;
    std::size_t next = 0;
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.name);
        ASSERT_LE(next + piece.primitives, primitives.size());
        const ZRange r = ExtentOf(primitives, next, next + piece.primitives);
        EXPECT_NEAR(r.low, piece.from, 1e-5);
        EXPECT_NEAR(r.high, piece.to, 1e-5);
        next += piece.primitives;
    }
    EXPECT_EQ(next, primitives.size());
}

TEST(CrankshaftList, GearEndStaysWhileTheFarEndMovesWithTheThrows) {
    for (const Layout& layout : Layouts) {
        SCOPED_TRACE(Name(layout));
        Compiled c;
        Compile(c, layout.cylinders, DisplayPoints);
        const auto primitives = c.Replay().primitives;
        const std::size_t n = primitives.size();
        ASSERT_GT(n, 10u);
        const ZRange whole = ExtentOf(primitives, 0, n);
        EXPECT_NEAR(whole.low, layout.farEnd, 1e-5);
        EXPECT_NEAR(whole.high, GearThickness, 1e-5);
        const ZRange gear = ExtentOf(primitives, 0, 5);
        EXPECT_NEAR(gear.low, 0.0, 1e-5);
        EXPECT_NEAR(gear.high, 3.0, 1e-5);
        const ZRange flangedJournal = ExtentOf(primitives, n - 5, n);
        EXPECT_NEAR(flangedJournal.low, -8.0, 1e-5);
        EXPECT_NEAR(flangedJournal.high, 3.0, 1e-5);
    }
}

TEST(CrankshaftList, DrawingStyleChoosesPieces) {
    struct StyleCase {
        int style;
        bool gearOuterRing;
        bool pins;
        bool journalEndDiscs;
    };
    const std::vector<StyleCase> cases = {
        {DisplayFaces, true, false, false},
        {DisplayLines, false, true, true},
        {DisplayPoints, true, true, true},
    };
    const int throws = 3;
    for (const StyleCase& s : cases) {
        SCOPED_TRACE("style " + std::to_string(s.style));
        Compiled c;
        Compile(c, 2 * throws, s.style);
        const auto primitives = c.Replay().primitives;
        const auto count = [&](bool (*is)(const Primitive&)) {
            return std::count_if(primitives.begin(), primitives.end(), is);
        };
        EXPECT_EQ(count(IsGearOuterRing), s.gearOuterRing ? 1 : 0);
        // Mantle and two end faces per pin.
        EXPECT_EQ(count(IsPinPiece), s.pins ? 3 * throws : 0);
        // The end journal's and the flanged journal's outer faces are always there.
        EXPECT_EQ(count(IsJournalDisc), 2 + (s.journalEndDiscs ? 2 * (throws - 1) : 0));
    }
}

TEST(CrankshaftList, LeavesMatrixAsFoundAndShaftColourCurrent) {
    Compiled c;
    Compile(c, 8, DisplayLines);
    const testing_support::Mat4 start =
        testing_support::Multiply(testing_support::TranslationMatrix(0, -RodLength / 2, 0),
                                  testing_support::RotationMatrix(75, 0, 0, 1));
    const std::vector<Command> calls = {{Op::CallList, 0, 0, {}, CrankshaftList},
                                        {Op::CallList, 0, 0, {}, CrankshaftList}};
    const auto replay = testing_support::Flatten(c.gl, calls, start);
    EXPECT_EQ(replay.finalDepth, 0);
    EXPECT_EQ(replay.minDepth, 0);
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(replay.finalMatrix[i], start[i], 1e-12);
    }
    EXPECT_EQ(replay.finalColour, (std::array<float, 4>{0.9f, 0.9f, 0.9f, 1.0f}));

    const std::size_t half = replay.primitives.size() / 2;
    for (std::size_t p = 0; p < half; ++p) {
        const auto& first = replay.primitives[p];
        const auto& second = replay.primitives[half + p];
        ASSERT_EQ(first.vertices.size(), second.vertices.size());
        for (std::size_t v = 0; v < first.vertices.size(); ++v) {
            ASSERT_EQ(first.vertices[v].position, second.vertices[v].position);
        }
        // The gear comes first and is blue; the shaft is light grey.
        const std::array<float, 4> colour = p < 4 ? std::array<float, 4>{0.0f, 0.0f, 0.9f, 1.0f}
                                                  : std::array<float, 4>{0.9f, 0.9f, 0.9f, 1.0f};
        EXPECT_EQ(first.colour, colour) << "primitive " << p;
    }
}

TEST(CrankshaftList, SetsThePartMaterialBeforeAnyShape) {
    Compiled c;
    Compile(c, 6, DisplayFaces);
    ASSERT_EQ(c.gl.immediate.size(), 2u);
    EXPECT_EQ(c.gl.immediate[0].op, Op::NewList);
    EXPECT_EQ(c.gl.immediate[0].list, static_cast<GLuint>(CrankshaftList));
    EXPECT_EQ(c.gl.immediate[0].a, static_cast<GLenum>(GL_COMPILE));
    const auto& list = c.List();
    ASSERT_GE(list.size(), 5u);
    EXPECT_EQ(list[0].op, Op::PushMatrix);
    const std::array<GLenum, 3> names = {GL_AMBIENT_AND_DIFFUSE, GL_SPECULAR, GL_SHININESS};
    const std::array<std::array<float, 4>, 3> values = {{
        PartAmbientDiffuse,
        PartSpecular,
        {PartShininess, 0, 0, 0},
    }};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[1 + i].op, Op::Materialfv);
        EXPECT_EQ(list[1 + i].a, static_cast<GLenum>(GL_FRONT_AND_BACK));
        EXPECT_EQ(list[1 + i].b, names[i]);
        EXPECT_EQ(list[1 + i].v, values[i]);
    }
    EXPECT_EQ(list.back().op, Op::PopMatrix);
}

// Each routine first moves the origin along z and leaves it there, pushing nothing, and draws
// within its stated span relative to where it started.
TEST(CrankshaftPieces, TranslationLeftAndExtent) {
    struct PieceCase {
        std::string name;
        std::function<void(GlSink&)> draw;
        double translation;
        double from, to;
        std::size_t primitives;
        int polygonVertices; // 0: not all alike
        bool stripsClose;
    };
    const double W = WebThickness, L = PinLength, J = JournalLength;
    const std::vector<PieceCase> cases = {
        {"gear, faces", [](GlSink& gl) { DrawGear(gl, DisplayFaces); }, GearThickness, 0,
         GearThickness, 5, 0, true},
        {"gear, lines", [](GlSink& gl) { DrawGear(gl, DisplayLines); }, GearThickness, 0,
         GearThickness, 4, 0, true},
        // The contour starts at the right shoulder's outer corner and ends at its inner one.
        {"crank web", DrawCrankWeb, W, 0, W, 3, PartSegments + 4, false},
        {"crank pin, faces", [](GlSink& gl) { DrawCrankPin(gl, DisplayFaces); }, L, 0, 0, 0, 0,
         true},
        {"crank pin, lines", [](GlSink& gl) { DrawCrankPin(gl, DisplayLines); }, L, 0, L, 3,
         ShaftSegments, true},
        {"throw, faces", [](GlSink& gl) { DrawThrow(gl, DisplayFaces); }, 2 * W + L, 0, 2 * W + L,
         6, 0, false},
        {"throw, points", [](GlSink& gl) { DrawThrow(gl, DisplayPoints); }, 2 * W + L, 0, 2 * W + L,
         9, 0, false},
        {"main journal, faces", [](GlSink& gl) { DrawJournal(gl, DisplayFaces); }, J, 0, J, 1, 0,
         true},
        {"main journal, lines", [](GlSink& gl) { DrawJournal(gl, DisplayLines); }, J, 0, J, 3,
         ShaftSegments, true},
        {"end journal", DrawEndJournal, -J, -2 * J, -J, 2, ShaftSegments, true},
        {"flanged journal", DrawFlangedJournal, J + FlangeThickness + GearThickness, 0,
         J + FlangeThickness + GearThickness, 5, ShaftSegments, true},
    };
    for (const PieceCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingGl gl;
        c.draw(gl);
        EXPECT_EQ(testing_support::CountOps(gl.immediate, Op::PushMatrix), 0);
        EXPECT_EQ(testing_support::CountOps(gl.immediate, Op::PopMatrix), 0);
        const auto replay = testing_support::Flatten(gl, gl.immediate);
        const testing_support::Mat4 expected =
            testing_support::TranslationMatrix(0, 0, c.translation);
        for (int i = 0; i < 16; ++i) {
            EXPECT_NEAR(replay.finalMatrix[i], expected[i], 1e-12) << "matrix element " << i;
        }
        const auto& primitives = replay.primitives;
        ASSERT_EQ(primitives.size(), c.primitives);
        if (!primitives.empty()) {
            const ZRange r = ExtentOf(primitives, 0, primitives.size());
            EXPECT_NEAR(r.low, c.from, 1e-5);
            EXPECT_NEAR(r.high, c.to, 1e-5);
        }
        for (std::size_t p = 0; p < primitives.size(); ++p) {
            const Primitive& prim = primitives[p];
            if (prim.mode == GL_QUAD_STRIP && c.stripsClose) {
                EXPECT_TRUE(testing_support::StripCloses(prim)) << "strip " << p;
            }
            if (prim.mode == GL_POLYGON && c.polygonVertices != 0) {
                EXPECT_EQ(prim.vertices.size(), static_cast<std::size_t>(c.polygonVertices))
                    << "polygon " << p;
                EXPECT_FALSE(
                    testing_support::SamePlace(prim.vertices.front(), prim.vertices.back()))
                    << "polygon " << p;
            }
        }
    }
}

} // namespace
