// SPDX-License-Identifier: MIT
// "Ansicht → Einpassen": the zoom that holds every vertex of the engine inside the view, checked
// against the engine's scene as a recorder replays it, for every design, window shape and turn.
#include "view_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core_program.h"
#include "design.h"
#include "recording_gl.h"
#include "scene.h"

namespace core {
namespace {

class QuietShell final : public Shell {
public:
    std::vector<int> zoomMoves;
    void CompileScene(const engine::EnginePose& /*pose*/, bool /*newLayout*/) override {}
    void RequestRepaint() override {}
    void ShowLastFired(int /*cylinder*/) override {}
    void IgnitionStopped() override {}
    void ZoomRaised(int zoom) override { zoomMoves.push_back(zoom); }
    void StopTurning() override {}
};

// A design as the menus choose it: a layout, or a further design of that many cylinders.
struct Design {
    int cylinders;
    int variant;
};

std::vector<Design> AllDesigns() {
    std::vector<Design> designs;
    for (int cylinders : engine::Layouts) {
        designs.push_back({cylinders, 0});
    }
    const auto more = engine::MoreDesigns();
    for (std::size_t i = 0; i < more.size(); ++i) {
        designs.push_back({more[i].cylinders, static_cast<int>(i) + 1});
    }
    return designs;
}

// The window's start size, a laptop's and a projector's, each less the control panel.
struct ViewSize {
    int width, height;
};
constexpr ViewSize ViewSizes[] = {{window_view::ViewWidth, window_view::ViewHeight},
                                  {1280 - window_view::PanelWidth, 800},
                                  {1920 - window_view::PanelWidth, 1080}};

// Arrow-button tags: the start view, and one turned to look along the crankshaft from above.
const std::vector<std::vector<int>> Turns = {{}, {6, 6, 6, 8, 8}};

// The largest share of the view's half width or height any vertex of the scene of `pose`
// takes, from the recorder's own replay in double precision.
double LargestShare(const engine::EnginePose& pose, int partsDisplayMode, const ViewState& view) {
    testing_support::RecordingGl gl;
    GLuint scene = 0;
    engine::BuildScene(gl, pose, partsDisplayMode, scene);
    const TMatrix m = view.ModelView();
    testing_support::Mat4 start{};
    std::copy(m.begin(), m.end(), start.begin());
    const OrthoBounds b = ProjectionBounds(view.Zoom, view.Aspect);
    double share = 0;
    int vertices = 0;
    for (const auto& primitive : testing_support::FlattenList(gl, scene, start).primitives) {
        for (const auto& v : primitive.vertices) {
            share = std::max(
                {share, std::fabs(v.position[0]) / b.right, std::fabs(v.position[1]) / b.top});
            ++vertices;
        }
    }
    EXPECT_GT(vertices, 100);
    return share;
}

TEST(FitView, EveryVertexInsideForEveryDesignSizeAndTurn) {
    for (const Design& design : AllDesigns()) {
        for (const ViewSize& size : ViewSizes) {
            for (const std::vector<int>& turn : Turns) {
                SCOPED_TRACE(testing::Message() << "V" << design.cylinders << " variant "
                                                << design.variant << " at " << size.width << "x"
                                                << size.height << ", " << turn.size() << " turns");
                QuietShell shell;
                Program program(shell);
                program.StartUp(
                    window_view::ClientWidth, window_view::ClientHeight, window_view::ViewWidth,
                    window_view::ViewHeight, [] {}, [] {});
                Settings settings;
                settings.cylinders = design.cylinders;
                settings.variant = design.variant;
                program.Apply(settings);
                program.View.ComposeTurn(); // the first visible frame's tilt
                for (int tag : turn) {
                    program.ViewButton(tag);
                    program.View.ComposeTurn();
                }
                program.View.SetArea(size.width, size.height);
                program.View.UpdateAspect();

                program.FitView();
                ASSERT_FALSE(shell.zoomMoves.empty());
                EXPECT_EQ(static_cast<float>(shell.zoomMoves.back()), program.View.Zoom);

                // The engine stays inside as it turns, not only where it stands; and the fit
                // uses the view rather than leaving it half empty.
                double largest = 0;
                for (int angle : {0, 37, 90, 136, 180, 271, 300, 359, 453, 719}) {
                    const engine::EnginePose pose =
                        engine::ComputePose(program.Engine, angle, program.Clockwise);
                    const double share =
                        LargestShare(pose, program.PartsDisplayMode(), program.View);
                    EXPECT_LE(share, 1.0 - FitMargin / 2) << "at " << angle << "°";
                    largest = std::max(largest, share);
                }
                EXPECT_GT(largest, 0.85);
            }
        }
    }
}

// The zoom is the least bar position that keeps the margin: one less and the reach touches it.
TEST(FitView, TheLeastZoomThatKeepsTheMargin) {
    struct Case {
        EyeReach reach;
        double aspect;
        int zoom;
    };
    const Case cases[] = {
        {{38.0, 10.0}, 1.0, 40},  // 38 / 0.95 = 40 exactly: no more
        {{38.1, 10.0}, 1.0, 41},  // a hair beyond
        {{10.0, 30.0}, 1.5, 48},  // height decides: 30 * 1.5 / 0.95 = 47.4
        {{0.1, 0.1}, 1.0, 1},     // never below the bar's start
        {{500.0, 10.0}, 1.0, 100} // nor past its end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitZoom(c.reach, c.aspect), c.zoom) << c.reach.x << ", " << c.reach.y;
    }
}

// The fit changes the zoom and nothing else: the view's turn and the crank stay.
TEST(FitView, KeepsTheTurnAndTheCrank) {
    QuietShell shell;
    Program program(shell);
    program.StartUp(
        window_view::ClientWidth, window_view::ClientHeight, window_view::ViewWidth,
        window_view::ViewHeight, [] {}, [] {});
    program.SetCrankAngle(136);
    program.ViewButton(8);
    const ViewState before = program.View;
    program.FitView();
    EXPECT_EQ(program.View.ViewMatrix, before.ViewMatrix);
    EXPECT_EQ(program.View.ViewAngle, before.ViewAngle);
    EXPECT_EQ(program.View.CrankAngle, 136);
    EXPECT_NE(program.View.Zoom, before.Zoom);
}

} // namespace
} // namespace core
