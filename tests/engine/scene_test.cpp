// SPDX-License-Identifier: MIT
#include "scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "crankshaft.h"
#include "phase.h"
#include "pose.h"
#include "recording_gl.h"

namespace engine {
namespace {

using testing_support::Command;
using testing_support::CommandList;
using testing_support::FlattenList;
using testing_support::Op;
using testing_support::Primitive;
using testing_support::RecordingGl;
using testing_support::Replay;
using Point = std::array<double, 3>;

constexpr std::array<int, 5> Layouts = {4, 6, 8, 10, 12};
// Scene positions go through single-precision vertices, translations and turn angles.
constexpr double PositionTolerance = 1e-4;

EngineState Layout(int cylinders) {
    EngineState engine;
    engine.SetLayout(cylinders);
    return engine;
}

// Cylinder numbers in the order the gas-column pass visits them.
std::vector<int> ColumnOrder(const EngineState& engine) {
    std::vector<int> order;
    for (int i = 1; i <= engine.Throws(); ++i) {
        order.push_back(engine.CylinderCount - i + 1);
        order.push_back(engine.Throws() - i + 1);
    }
    return order;
}

// Cylinder numbers in the order the throws place their pistons.
std::vector<int> PlacementOrder(const EngineState& engine) {
    std::vector<int> order;
    for (int i = 1; i <= engine.Throws(); ++i) {
        order.push_back(i);
        order.push_back(i + engine.Throws());
    }
    return order;
}

double Distance(const Point& a, const Point& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// Mean over one full turn of a round strip (its closing pair left out), which is its axis point
// halfway along.
Point StripCentre(const Primitive& strip, bool local) {
    Point sum{};
    const std::size_t n = strip.vertices.size() - 2;
    for (std::size_t i = 0; i < n; ++i) {
        const Point& p = local ? strip.vertices[i].local : strip.vertices[i].position;
        for (int c = 0; c < 3; ++c) {
            sum[c] += p[c] / static_cast<double>(n);
        }
    }
    return sum;
}

bool IsRoundStrip(const Primitive& p, int segments, const Point& localCentre) {
    return p.mode == GL_QUAD_STRIP &&
           p.vertices.size() == 2 * static_cast<std::size_t>(segments + 1) &&
           Distance(StripCentre(p, true), localCentre) < PositionTolerance;
}

// The gas columns are the last primitives of the scene, cap and wall per cylinder.
std::vector<Primitive> Columns(const Replay& scene, const EngineState& engine) {
    const auto count = static_cast<std::ptrdiff_t>(2 * engine.CylinderCount);
    return {scene.primitives.end() - count, scene.primitives.end()};
}

// Stand-ins for the part lists where only the placement matters: a point on the piston pin,
// and the rod's two eye centres.
void CompileMarkerParts(RecordingGl& gl) {
    gl.NewList(PistonList, GL_COMPILE);
    gl.Begin(GL_POINTS);
    gl.Vertex(0, 0, 0);
    gl.End();
    gl.EndList();
    gl.NewList(RodList, GL_COMPILE);
    gl.Begin(GL_POINTS);
    gl.Vertex(0, 0, 0);
    gl.Vertex(0, static_cast<GLfloat>(-RodLength), 0);
    gl.End();
    gl.EndList();
}

struct Scene {
    RecordingGl gl;
    EngineState engine;
    int crankAngle;
    int displayMode;
    bool clockwise = true;
    EnginePose pose;
    GLuint list = 0;

    Scene(int cylinders, int crank, int style = DisplayFaces)
        : engine(Layout(cylinders)), crankAngle(crank), displayMode(style),
          pose(ComputePose(engine, crank, clockwise)) {}
    Replay Build() {
        pose = ComputePose(engine, crankAngle, clockwise);
        BuildScene(gl, pose, displayMode, list);
        return FlattenList(gl, list);
    }
    Replay CompileWithMarkers() {
        pose = ComputePose(engine, crankAngle, clockwise);
        CompileMarkerParts(gl);
        CompileSceneList(gl, pose, list);
        return FlattenList(gl, list);
    }
    double Lift(int cylinder) const { return pose.Cylinders[cylinder].PistonLift; }
};

// Turns (x, y) about z by `degrees`.
std::array<double, 2> Turned(double x, double y, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
}

TEST(SceneAssembly, WorkedV6PosesAtCrankAngleZero) {
    struct Row {
        int cylinder;
        double bankCrankAngle, rodAngle, lift, z;
    };
    // Reference values given to four decimals.
    constexpr double printed = 5e-5;
    const Row rows[] = {
        {1, 60, 12.5039, 17.0256, -25}, {4, 300, -12.5039, 17.0256, -21}, {2, 180, 0, 25, -7},
        {5, 60, 12.5039, 17.0256, -3},  {3, 300, -12.5039, 17.0256, 11},  {6, 180, 0, 25, 15},
    };
    Scene scene(6, 0);
    const Replay replay = scene.CompileWithMarkers();
    const std::vector<int> placed = PlacementOrder(scene.engine);
    const double halfBank = scene.engine.BankAngle / 2.0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cylinder);
        EXPECT_NEAR(scene.Lift(row.cylinder), row.lift, printed);

        const auto at = std::find(placed.begin(), placed.end(), row.cylinder) - placed.begin();
        const Point pin = replay.primitives[2 * at].vertices[0].position;
        const Point smallEye = replay.primitives[2 * at + 1].vertices[0].position;
        const Point bigEye = replay.primitives[2 * at + 1].vertices[1].position;
        const double bankTurn = row.cylinder <= scene.engine.Throws() ? -halfBank : halfBank;
        const Point axis = {0, -RodLength / 2, row.z};

        const auto up = Turned(0, row.lift, bankTurn);
        EXPECT_LT(Distance(pin, {up[0], axis[1] + up[1], row.z}), PositionTolerance);
        EXPECT_LT(Distance(smallEye, pin), PositionTolerance);
        const double a = row.bankCrankAngle * std::numbers::pi / 180.0;
        const auto crankPin =
            Turned(CrankRadius * std::sin(a), -CrankRadius * std::cos(a), bankTurn);
        EXPECT_LT(Distance(bigEye, {crankPin[0], axis[1] + crankPin[1], row.z}), PositionTolerance);

        const auto rod = Turned(bigEye[0] - pin[0], bigEye[1] - pin[1], -bankTurn);
        EXPECT_NEAR(std::atan2(rod[0], -rod[1]) * 180.0 / std::numbers::pi, row.rodAngle, printed);
    }
}

// Catches a crankshaft turned the wrong way as well: the rods would still meet their pins, but
// the whole engine would turn with the shaft.
TEST(SceneAssembly, PistonsStayOnTheirBankAxesAtEveryCrankAngle) {
    for (int cylinders : Layouts) {
        for (int crank = 0; crank < WorkingCycle; crank += 29) {
            SCOPED_TRACE(testing::Message() << "V" << cylinders << " at " << crank);
            Scene scene(cylinders, crank);
            const Replay replay = scene.CompileWithMarkers();
            const std::vector<int> placed = PlacementOrder(scene.engine);
            const int m = scene.engine.Throws();
            for (std::size_t at = 0; at < placed.size(); ++at) {
                const int number = placed[at];
                const bool firstBank = number <= m;
                const int throwIndex = firstBank ? number : number - m;
                // First bank along (sin, cos) of half the bank angle, second mirrored in x.
                const double half = scene.engine.BankAngle / 2.0 * std::numbers::pi / 180.0;
                const double lift = scene.Lift(number);
                const Point expected = {(firstBank ? 1 : -1) * lift * std::sin(half),
                                        -RodLength / 2 + lift * std::cos(half),
                                        18.0 * throwIndex - 9.0 * m - (firstBank ? 16 : 12)};
                EXPECT_LT(Distance(replay.primitives[2 * at].vertices[0].position, expected),
                          PositionTolerance)
                    << "cylinder " << number;
            }
        }
    }
}

// The centre of a cylinder's ignition window is phase 360; the piston must be at its top dead
// centre there, in every layout.
TEST(SceneAssembly, EveryCylinderFiresAtTopDeadCentre) {
    constexpr int WindowCentre = 360;
    // One degree off top dead centre already lowers the piston by about 1e-3.
    constexpr double exact = 1e-9;
    for (int cylinders : Layouts) {
        for (std::int16_t number = 1; number <= cylinders; ++number) {
            const EngineState layout = Layout(cylinders);
            int crank = 0;
            while (crank < WorkingCycle && CylinderPhase(layout, crank, number) != WindowCentre) {
                ++crank;
            }
            ASSERT_LT(crank, WorkingCycle) << "V" << cylinders << " cylinder " << number;
            Scene scene(cylinders, crank);
            scene.CompileWithMarkers();
            EXPECT_NEAR(scene.Lift(number), RodLength + CrankRadius, exact)
                << "V" << cylinders << " cylinder " << number << " at " << crank;
        }
    }
}

struct PartsInScene {
    std::vector<Point> crankPins;
    std::vector<Point> bigEyes;
};

PartsInScene FindPinsAndEyes(const Replay& replay) {
    PartsInScene parts;
    for (const Primitive& p : replay.primitives) {
        if (IsRoundStrip(p, ShaftSegments, {0, -CrankRadius, -PinLength / 2})) {
            parts.crankPins.push_back(StripCentre(p, false));
        } else if (IsRoundStrip(p, ShaftSegments, {0, -RodLength, 0})) {
            parts.bigEyes.push_back(StripCentre(p, false));
        }
    }
    return parts;
}

// Display mode 2, since the crankshaft list leaves the crank pins out when drawing faces.

TEST(SceneAssembly, EveryRodsBigEyeSitsOnItsCrankPin) {
    for (int cylinders : Layouts) {
        for (int crank = 0; crank < WorkingCycle; crank += 37) {
            SCOPED_TRACE(testing::Message() << "V" << cylinders << " at " << crank);
            Scene scene(cylinders, crank, DisplayLines);
            const PartsInScene parts = FindPinsAndEyes(scene.Build());
            ASSERT_EQ(static_cast<int>(parts.crankPins.size()), scene.engine.Throws());
            ASSERT_EQ(static_cast<int>(parts.bigEyes.size()), cylinders);
            for (const Point& pin : parts.crankPins) {
                int carried = 0;
                for (const Point& eye : parts.bigEyes) {
                    if (std::abs(eye[2] - pin[2]) > PinLength / 2) {
                        continue;
                    }
                    ++carried;
                    EXPECT_LT(std::hypot(eye[0] - pin[0], eye[1] - pin[1]), PositionTolerance);
                    EXPECT_NEAR(std::abs(eye[2] - pin[2]), RodHalfThickness, PositionTolerance);
                }
                EXPECT_EQ(carried, 2) << "pin at z " << pin[2];
            }
        }
    }
}

TEST(SceneAssembly, ThrowsAreCentredOnTheSameSpotInEveryLayout) {
    // Where the built-in dimensions put it, whatever the number of throws.
    constexpr double ThrowsMidpoint = -5.0;
    for (int cylinders : Layouts) {
        Scene scene(cylinders, 0, DisplayLines);
        const PartsInScene parts = FindPinsAndEyes(scene.Build());
        ASSERT_FALSE(parts.crankPins.empty()) << "V" << cylinders;
        double low = parts.crankPins[0][2];
        double high = low;
        for (const Point& pin : parts.crankPins) {
            low = std::min(low, pin[2]);
            high = std::max(high, pin[2]);
        }
        EXPECT_NEAR((low + high) / 2, ThrowsMidpoint, PositionTolerance) << "V" << cylinders;
    }
}

TEST(SceneAssembly, EachGasColumnStandsOnItsPistonCrown) {
    for (int cylinders : Layouts) {
        for (int crank = 0; crank < WorkingCycle; crank += 53) {
            SCOPED_TRACE(testing::Message() << "V" << cylinders << " at " << crank);
            Scene scene(cylinders, crank);
            const Replay replay = scene.Build();
            std::vector<const Primitive*> crowns; // in placement order
            for (const Primitive& p : replay.primitives) {
                if (p.mode == GL_POLYGON &&
                    p.vertices.size() == static_cast<std::size_t>(PartSegments) &&
                    p.vertices[0].local[1] == static_cast<float>(PistonTop)) {
                    crowns.push_back(&p);
                }
            }
            ASSERT_EQ(static_cast<int>(crowns.size()), cylinders);

            const std::vector<Primitive> columns = Columns(replay, scene.engine);
            const std::vector<int> visited = ColumnOrder(scene.engine);
            const std::vector<int> placed = PlacementOrder(scene.engine);
            for (std::size_t j = 0; j < visited.size(); ++j) {
                const int number = visited[j];
                const Primitive& wall = columns[2 * j + 1];
                const Primitive& crown =
                    *crowns[std::find(placed.begin(), placed.end(), number) - placed.begin()];
                EXPECT_EQ(wall.vertices[0].local[1],
                          static_cast<float>(scene.Lift(number) + PistonTop))
                    << number;
                // Base vertex k of the wall against crown vertex N - k (the crown runs down).
                for (int k = 1; k <= PartSegments; ++k) {
                    EXPECT_LT(Distance(wall.vertices[2 * k].position,
                                       crown.vertices[PartSegments - k].position),
                              PositionTolerance)
                        << "cylinder " << number << " k " << k;
                }
            }
        }
    }
}

TEST(SceneAssembly, ColumnsAreColouredByPhaseInPassOrder) {
    for (int cylinders : Layouts) {
        for (bool clockwise : {true, false}) {
            for (int crank = 0; crank < WorkingCycle; crank += 41) {
                SCOPED_TRACE(testing::Message() << "V" << cylinders << " at " << crank
                                                << (clockwise ? " clockwise" : " backwards"));
                Scene scene(cylinders, crank);
                scene.clockwise = clockwise;
                const Replay replay = scene.CompileWithMarkers();
                const std::vector<Primitive> columns = Columns(replay, scene.engine);
                const std::vector<int> visited = ColumnOrder(scene.engine);
                for (std::size_t j = 0; j < visited.size(); ++j) {
                    const auto number = static_cast<std::int16_t>(visited[j]);
                    const ChannelBytes bytes =
                        PhaseColourBytes(CylinderPhase(scene.engine, crank, number), clockwise);
                    const std::array<float, 4> expected = {bytes.red / 256.0f, bytes.green / 256.0f,
                                                           bytes.blue / 256.0f, 0.5f};
                    EXPECT_EQ(columns[2 * j].colour, expected) << "cylinder " << number;
                    EXPECT_EQ(columns[2 * j + 1].colour, expected) << "cylinder " << number;
                }
            }
        }
    }
}

TEST(SceneAssembly, BlendsOnlyAroundTheGasColumns) {
    Scene scene(8, 100);
    scene.CompileWithMarkers();
    const CommandList& commands = scene.gl.lists.at(scene.list);
    // Blending ends where the colour-buffer state saved before it comes back: the list leaves
    // blending and its function as it found them.
    std::ptrdiff_t push = -1, enable = -1, disable = -1;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& c = commands[i];
        if (c.op == Op::PushAttrib) {
            ASSERT_EQ(push, -1) << "state saved twice";
            EXPECT_EQ(c.a, static_cast<GLenum>(GL_COLOR_BUFFER_BIT));
            push = static_cast<std::ptrdiff_t>(i);
        }
        if (c.op == Op::Enable && c.a == GL_BLEND) {
            ASSERT_EQ(enable, -1) << "blending enabled twice";
            enable = static_cast<std::ptrdiff_t>(i);
        }
        if (c.op == Op::PopAttrib || (c.op == Op::Disable && c.a == GL_BLEND)) {
            ASSERT_EQ(disable, -1) << "blending ended twice";
            EXPECT_EQ(c.op, Op::PopAttrib);
            disable = static_cast<std::ptrdiff_t>(i);
        }
    }
    ASSERT_GE(push, 0);
    ASSERT_GT(enable, push);
    ASSERT_GT(disable, enable);
    const Command& blend = commands[enable + 1];
    EXPECT_EQ(blend.op, Op::BlendFunc);
    EXPECT_EQ(blend.a, static_cast<GLenum>(GL_SRC_ALPHA));
    EXPECT_EQ(blend.b, static_cast<GLenum>(GL_SRC_COLOR));
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(commands.size()); ++i) {
        const Op op = commands[i].op;
        const bool blended = i > enable && i < disable;
        if (op == Op::Begin || op == Op::Color4) {
            EXPECT_TRUE(blended) << "colour or primitive outside blending at " << i;
        }
        if (op == Op::CallList) {
            EXPECT_FALSE(blended) << "solid part drawn while blending at " << i;
        }
    }
}

TEST(SceneAssembly, SceneListLeavesTheMatrixStackAsFound) {
    for (int cylinders : Layouts) {
        Scene scene(cylinders, 317);
        const auto start = testing_support::RotationMatrix(30, 1, 0, 0);
        scene.CompileWithMarkers();
        const Replay replay = FlattenList(scene.gl, scene.list, start);
        EXPECT_EQ(replay.finalDepth, 0) << "V" << cylinders;
        EXPECT_EQ(replay.minDepth, 0) << "V" << cylinders;
        for (int i = 0; i < 16; ++i) {
            EXPECT_NEAR(replay.finalMatrix[i], start[i], 1e-12) << "V" << cylinders;
        }
    }
}

TEST(BuildScene, CompilesThePartListsOnlyWhenTheSceneListIsMissing) {
    Scene scene(6, 0);
    scene.Build();
    const auto compiled = [&scene](std::size_t from) {
        std::vector<GLuint> names;
        for (std::size_t i = from; i < scene.gl.immediate.size(); ++i) {
            if (scene.gl.immediate[i].op == Op::NewList) {
                names.push_back(scene.gl.immediate[i].list);
            }
        }
        return names;
    };
    const GLuint first = scene.list;
    EXPECT_EQ(compiled(0), (std::vector<GLuint>{PistonList, RodList, CrankshaftList, first}));
    const CommandList firstContent = scene.gl.lists.at(first);

    const std::size_t mark = scene.gl.immediate.size();
    scene.Build();
    EXPECT_EQ(compiled(mark), std::vector<GLuint>{scene.list});
    // The old scene list goes before a name is generated, so only one exists at a time.
    std::vector<Op> sequence;
    for (std::size_t i = mark; i < scene.gl.immediate.size(); ++i) {
        const Op op = scene.gl.immediate[i].op;
        if (op == Op::DeleteLists || op == Op::GenLists) {
            sequence.push_back(op);
        }
    }
    EXPECT_EQ(sequence, (std::vector<Op>{Op::DeleteLists, Op::GenLists}));
    EXPECT_EQ(scene.gl.lists.size(), 4u);

    const CommandList& secondContent = scene.gl.lists.at(scene.list);
    ASSERT_EQ(secondContent.size(), firstContent.size());
    for (std::size_t i = 0; i < firstContent.size(); ++i) {
        const Command& a = firstContent[i];
        const Command& b = secondContent[i];
        EXPECT_TRUE(a.op == b.op && a.a == b.a && a.b == b.b && a.v == b.v && a.list == b.list)
            << "command " << i << " differs: " << testing_support::OpName(a.op) << " vs "
            << testing_support::OpName(b.op);
    }
}

TEST(BuildScene, HandsTheDisplayModeToTheRodList) {
    const auto rodPrimitives = [](int displayMode) {
        Scene scene(6, 0, displayMode);
        scene.Build();
        return testing_support::CountOps(scene.gl.lists.at(RodList), Op::Begin);
    };
    // Only the line style gives the big eye its end faces.
    EXPECT_GT(rodPrimitives(DisplayLines), rodPrimitives(1));
}

TEST(DrawGasColumn, HighestCrownLeavesAColumnTwoUnitsHighClosedAndFacingOutwards) {
    RecordingGl gl;
    gl.NewList(1, GL_COMPILE);
    DrawGasColumn(gl, 30.0);
    gl.EndList();
    const Replay replay = FlattenList(gl, 1);
    ASSERT_EQ(replay.primitives.size(), 2u);
    const Primitive& cap = replay.primitives[0];
    const Primitive& wall = replay.primitives[1];
    EXPECT_EQ(testing_support::CountOps(gl.lists.at(1), Op::Color4), 0);

    ASSERT_EQ(cap.mode, static_cast<GLenum>(GL_POLYGON));
    ASSERT_EQ(cap.vertices.size(), static_cast<std::size_t>(PartSegments));
    // Newell's normal: the cap must turn its front (counter-clockwise side) up.
    Point newell{};
    for (std::size_t i = 0; i < cap.vertices.size(); ++i) {
        const Point& p = cap.vertices[i].local;
        const Point& q = cap.vertices[(i + 1) % cap.vertices.size()].local;
        newell[0] += (p[1] - q[1]) * (p[2] + q[2]);
        newell[1] += (p[2] - q[2]) * (p[0] + q[0]);
        newell[2] += (p[0] - q[0]) * (p[1] + q[1]);
        EXPECT_EQ(p[1], CylinderHeadHeight);
    }
    EXPECT_GT(newell[1], 0.0);

    ASSERT_EQ(wall.mode, static_cast<GLenum>(GL_QUAD_STRIP));
    ASSERT_EQ(wall.vertices.size(), 2u * (PartSegments + 1));
    for (std::size_t i = 0; i + 1 < wall.vertices.size(); i += 2) {
        const Point& low = wall.vertices[i].local;
        const Point& high = wall.vertices[i + 1].local;
        EXPECT_EQ(high[1] - low[1], 2.0) << i;
        EXPECT_NEAR(std::hypot(low[0], low[2]), PistonRadius, 1e-6);
        // The normal points straight out from the axis.
        const Point& n = wall.vertices[i].normal;
        EXPECT_NEAR(n[0] * low[0] + n[2] * low[2], PistonRadius, 1e-5) << i;
        if (i + 3 < wall.vertices.size()) {
            // Quad low, high, next high, next low: its winding normal must point outwards.
            const Point& nextHigh = wall.vertices[i + 3].local;
            const Point u = {high[0] - low[0], high[1] - low[1], high[2] - low[2]};
            const Point v = {nextHigh[0] - low[0], nextHigh[1] - low[1], nextHigh[2] - low[2]};
            const Point face = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                                u[0] * v[1] - u[1] * v[0]};
            EXPECT_GT(face[0] * low[0] + face[2] * low[2], 0.0) << i;
        }
    }
    // The strip closes where it began, up to the single-precision sine of a full turn.
    const std::size_t last = wall.vertices.size() - 2;
    EXPECT_LT(Distance(wall.vertices[0].local, wall.vertices[last].local), 1e-6);
    EXPECT_LT(Distance(wall.vertices[1].local, wall.vertices[last + 1].local), 1e-6);
}

} // namespace
} // namespace engine
