// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "circle.h"
#include "parameters.h"
#include "piston_rod.h"
#include "recording_gl.h"

namespace {

using namespace engine;
using testing_support::Command;
using testing_support::Op;
using testing_support::Primitive;
using testing_support::RecordingGl;

std::vector<Primitive> Draw(const std::function<void(GlSink&)>& draw) {
    RecordingGl gl;
    draw(gl);
    return testing_support::Flatten(gl, gl.immediate).primitives;
}

std::function<void(GlSink&)> Rod(int style) {
    return [style](GlSink& gl) { DrawRod(gl, style); };
}

struct ShapeCounts {
    std::string name;
    std::function<void(GlSink&)> draw;
    std::vector<GLenum> modes;
    int vertices;
    int polygonVertices;
};

TEST(PistonRodShape, PrimitivesCountsAndClosure) {
    const std::vector<ShapeCounts> cases = {
        {"piston",
         DrawPiston,
         {GL_POLYGON, GL_QUAD_STRIP, GL_QUAD_STRIP, GL_POLYGON, GL_QUAD_STRIP},
         326,
         PartSegments},
        {"rod, faces",
         Rod(DisplayFaces),
         {GL_POLYGON, GL_POLYGON, GL_QUAD_STRIP, GL_QUAD_STRIP, GL_QUAD_STRIP},
         254,
         ShaftSegments},
        {"rod, points",
         Rod(DisplayPoints),
         {GL_POLYGON, GL_POLYGON, GL_QUAD_STRIP, GL_QUAD_STRIP, GL_QUAD_STRIP},
         254,
         ShaftSegments},
        {"rod, lines",
         Rod(DisplayLines),
         {GL_POLYGON, GL_POLYGON, GL_QUAD_STRIP, GL_QUAD_STRIP, GL_QUAD_STRIP, GL_POLYGON,
          GL_POLYGON},
         334,
         ShaftSegments},
    };
    for (const ShapeCounts& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Primitive> primitives = Draw(c.draw);
        std::vector<GLenum> modes;
        int vertices = 0;
        for (const Primitive& p : primitives) {
            modes.push_back(p.mode);
            vertices += static_cast<int>(p.vertices.size());
            if (p.mode == GL_QUAD_STRIP) {
                EXPECT_TRUE(testing_support::StripCloses(p)) << "strip " << modes.size() - 1;
            } else {
                EXPECT_EQ(p.vertices.size(), static_cast<std::size_t>(c.polygonVertices));
                EXPECT_FALSE(testing_support::SamePlace(p.vertices.front(), p.vertices.back()));
            }
        }
        EXPECT_EQ(modes, c.modes);
        EXPECT_EQ(vertices, c.vertices);
    }
}

// Where a vertex lies on a round piece: its distance from the piece's axis and its height
// along it.
struct RoundPlace {
    double radius;
    double height;
};

// Vertex i of primitive p must stand at pattern[p][i % size]: one entry for a flat face, the
// two members of each pair for a strip.
void ExpectRoundPlaces(const std::vector<Primitive>& primitives,
                       const std::vector<std::vector<RoundPlace>>& patterns,
                       const std::function<RoundPlace(const std::array<double, 3>&)>& measure) {
    ASSERT_EQ(primitives.size(), patterns.size());
    for (std::size_t p = 0; p < primitives.size(); ++p) {
        const auto& pattern = patterns[p];
        if (pattern.empty()) {
            continue;
        }
        for (std::size_t i = 0; i < primitives[p].vertices.size(); ++i) {
            const RoundPlace expected = pattern[i % pattern.size()];
            const RoundPlace got = measure(primitives[p].vertices[i].position);
            EXPECT_NEAR(got.radius, expected.radius, 1e-5) << "primitive " << p << " vertex " << i;
            EXPECT_NEAR(got.height, expected.height, 1e-6) << "primitive " << p << " vertex " << i;
        }
    }
}

TEST(PistonRodShape, PistonIsACupOpenBelow) {
    const double skirtEdge = PistonTop - PistonHeight;
    ExpectRoundPlaces(Draw(DrawPiston),
                      {
                          {{PistonRadius, PistonTop}},
                          {{PistonRadius, skirtEdge}, {PistonRadius, PistonTop}},
                          {{PistonInnerRadius, skirtEdge}, {PistonInnerRadius, 0.0}},
                          {{PistonInnerRadius, 0.0}},
                          {{PistonInnerRadius, skirtEdge}, {PistonRadius, skirtEdge}},
                      },
                      [](const std::array<double, 3>& v) {
                          return RoundPlace{std::hypot(v[0], v[2]), v[1]};
                      });
}

TEST(PistonRodShape, RodEyesSitOnBothPins) {
    const std::vector<Primitive> rod = Draw(Rod(DisplayLines));
    const double e = RodHalfThickness;
    const std::vector<std::vector<RoundPlace>> eyes = {
        {{RodEyeRadius, e}},
        {{RodEyeRadius, -e}},
        {{RodEyeRadius, e}, {RodEyeRadius, -e}},
        {},
        {{RodEyeRadius, e}, {RodEyeRadius, -e}},
        {{RodEyeRadius, e}},
        {{RodEyeRadius, -e}},
    };
    // Primitives 0 to 2 round the small eye at the origin, 4 to 6 the big eye at -RodLength.
    ExpectRoundPlaces({rod.begin(), rod.begin() + 3}, {eyes.begin(), eyes.begin() + 3},
                      [](const std::array<double, 3>& v) {
                          return RoundPlace{std::hypot(v[0], v[1]), v[2]};
                      });
    ExpectRoundPlaces({rod.begin() + 4, rod.end()}, {eyes.begin() + 4, eyes.end()},
                      [](const std::array<double, 3>& v) {
                          return RoundPlace{std::hypot(v[0], v[1] + RodLength), v[2]};
                      });
}

TEST(PistonRodShape, ShankRunsRoundTheBoxWithDiagonalNormals) {
    RecordingGl gl;
    DrawRod(gl, DisplayFaces);
    const Primitive shank = testing_support::Flatten(gl, gl.immediate).primitives.at(3);
    // The diagonal component handed to OpenGL is 1/sqrt(2) rounded to single.
    const float s = 0.70710677f;
    const double d = RodShankHalfDepth;
    struct Corner {
        double x, z;
        float nx, nz;
    };
    const std::array<Corner, 5> corners = {{
        {-2, -d, -s, -s},
        {2, -d, s, -s},
        {2, d, s, s},
        {-2, d, -s, s},
        {-2, -d, -s, -s},
    }};
    ASSERT_EQ(shank.vertices.size(), 2 * corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        SCOPED_TRACE("corner " + std::to_string(i + 1));
        const auto& lower = shank.vertices[2 * i];
        const auto& upper = shank.vertices[2 * i + 1];
        EXPECT_EQ(lower.position, (std::array<double, 3>{corners[i].x, -RodLength, corners[i].z}));
        EXPECT_EQ(upper.position, (std::array<double, 3>{corners[i].x, 0.0, corners[i].z}));
        for (const auto* v : {&lower, &upper}) {
            EXPECT_EQ(static_cast<float>(v->normal[0]), corners[i].nx);
            EXPECT_EQ(v->normal[1], 0.0);
            EXPECT_EQ(static_cast<float>(v->normal[2]), corners[i].nz);
        }
    }
}

// Points are formed in double and only then rounded to single: a y of Re*sin(a) - L rounded
// once differs in places from one computed in single throughout.
TEST(PistonRodShape, CoordinatesAreRoundedToSingleOnlyAtTheEnd) {
    const Primitive bigEyeRim = Draw(Rod(DisplayFaces)).at(4);
    int differsFromSingleArithmetic = 0;
    for (int k = 0; k <= ShaftSegments; ++k) {
        const double a = SegmentAngle(k, ShaftSegments);
        const float expected = static_cast<float>(RodEyeRadius * std::sin(a) - RodLength);
        const float single = static_cast<float>(RodEyeRadius) * std::sin(static_cast<float>(a)) -
                             static_cast<float>(RodLength);
        differsFromSingleArithmetic += expected != single;
        for (int member = 0; member < 2; ++member) {
            EXPECT_EQ(bigEyeRim.vertices[2 * k + member].local[1], expected) << "k = " << k;
        }
    }
    EXPECT_GT(differsFromSingleArithmetic, 0) << "the sample cannot tell the two apart";
}

struct ListCase {
    std::string name;
    std::function<void(GlSink&)> compile;
    GLuint list;
    std::function<void(GlSink&)> draw;
    std::vector<Command> state; // the list's commands other than the shape's own
};

bool SameCommand(const Command& a, const Command& b) {
    return a.op == b.op && a.a == b.a && a.b == b.b && a.v == b.v && a.list == b.list;
}

bool IsShapeCommand(const Command& c) {
    return c.op == Op::Begin || c.op == Op::End || c.op == Op::Vertex || c.op == Op::Normal;
}

TEST(PistonRodLists, WrapTheShapeInColourAndMaterial) {
    const auto& piston = PistonMaterial;
    const auto& part = PartAmbientDiffuse;
    const auto& specular = PartSpecular;
    const std::vector<Command> rodState = {
        {Op::PushMatrix},
        {Op::Materialfv,
         GL_FRONT_AND_BACK,
         GL_AMBIENT_AND_DIFFUSE,
         {part[0], part[1], part[2], part[3]}},
        {Op::Materialfv,
         GL_FRONT_AND_BACK,
         GL_SPECULAR,
         {specular[0], specular[1], specular[2], specular[3]}},
        {Op::Materialfv, GL_FRONT_AND_BACK, GL_SHININESS, {PartShininess, 0, 0, 0}},
        {Op::Color3, 0, 0, {1, 0, 0, 1}},
        {Op::PopMatrix},
    };
    const std::vector<ListCase> cases = {
        {"piston",
         CompilePistonList,
         PistonList,
         DrawPiston,
         {
             {Op::PushMatrix},
             {Op::ColorMaterial, GL_FRONT, GL_AMBIENT_AND_DIFFUSE},
             {Op::Materialfv, GL_FRONT, GL_SPECULAR, {piston[0], piston[1], piston[2], piston[3]}},
             // Shininess takes the first component only.
             {Op::Materialfv, GL_FRONT, GL_SHININESS, {piston[0], 0, 0, 0}},
             {Op::Color3, 0, 0, {0, 1, 0, 1}},
             // Colour tracking back to both faces, as OpenGL starts it.
             {Op::ColorMaterial, GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE},
             {Op::PopMatrix},
         }},
        {"rod, faces", [](GlSink& gl) { CompileRodList(gl, DisplayFaces); }, RodList,
         Rod(DisplayFaces), rodState},
        {"rod, lines", [](GlSink& gl) { CompileRodList(gl, DisplayLines); }, RodList,
         Rod(DisplayLines), rodState},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingGl gl;
        c.compile(gl);
        ASSERT_EQ(gl.immediate.size(), 2u);
        EXPECT_EQ(gl.immediate[0].op, Op::NewList);
        EXPECT_EQ(gl.immediate[0].list, c.list);
        EXPECT_EQ(gl.immediate[0].a, static_cast<GLenum>(GL_COMPILE));
        EXPECT_EQ(gl.immediate[1].op, Op::EndList);

        const std::vector<Command>& list = gl.lists.at(c.list);
        std::vector<Command> state, shape;
        for (const Command& command : list) {
            (IsShapeCommand(command) ? shape : state).push_back(command);
        }
        ASSERT_EQ(state.size(), c.state.size());
        for (std::size_t i = 0; i < state.size(); ++i) {
            EXPECT_TRUE(SameCommand(state[i], c.state[i]))
                << "state command " << i << ": " << testing_support::OpName(state[i].op);
        }
        // The shape comes after the colour and before the closing pop.
        EXPECT_TRUE(IsShapeCommand(list[c.state.size() - 1]));
        EXPECT_EQ(list.back().op, Op::PopMatrix);

        RecordingGl direct;
        c.draw(direct);
        ASSERT_EQ(shape.size(), direct.immediate.size());
        for (std::size_t i = 0; i < shape.size(); ++i) {
            ASSERT_TRUE(SameCommand(shape[i], direct.immediate[i])) << "shape command " << i;
        }
    }
}

TEST(PistonRodLists, CallingEachTwiceLeavesTheMatrixAsFound) {
    RecordingGl gl;
    CompilePistonList(gl);
    CompileRodList(gl, DisplayLines);
    const testing_support::Mat4 start = testing_support::Multiply(
        testing_support::TranslationMatrix(1, -2, 3), testing_support::RotationMatrix(30, 0, 0, 1));
    for (GLuint list : {PistonList, RodList}) {
        SCOPED_TRACE(list);
        const std::vector<Command> calls = {{Op::CallList, 0, 0, {}, list},
                                            {Op::CallList, 0, 0, {}, list}};
        const auto replay = testing_support::Flatten(gl, calls, start);
        EXPECT_EQ(replay.finalDepth, 0);
        EXPECT_EQ(replay.minDepth, 0);
        for (int i = 0; i < 16; ++i) {
            EXPECT_NEAR(replay.finalMatrix[i], start[i], 1e-12);
        }
        const std::size_t half = replay.primitives.size() / 2;
        ASSERT_GT(half, 0u);
        for (std::size_t p = 0; p < half; ++p) {
            const auto& first = replay.primitives[p].vertices;
            const auto& second = replay.primitives[half + p].vertices;
            ASSERT_EQ(first.size(), second.size());
            for (std::size_t v = 0; v < first.size(); ++v) {
                ASSERT_EQ(first[v].position, second[v].position);
            }
        }
    }
}

} // namespace
