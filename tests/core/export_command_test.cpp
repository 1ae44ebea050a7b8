// SPDX-License-Identifier: MIT
// The command line a front end copies: the exporter's options for the state it shows, in a
// fixed order and with every number written so that it reads back exactly.
#include "export_command.h"
#include "quiet_shell.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace core {
namespace {

using testing::QuietShell;

TEST(ExportCommand, NamesTheStateAsTheExporterReadsIt) {
    struct Case {
        const char* what;
        std::function<void(Program&)> set;
        int width;
        int height;
        double scale;
        std::string command;
    };
    const TMatrix turned = {1.0f, 0.0f,        0.0f, 0.0f, 0.0f,  0.5f,       0.8660254f, 0.0f,
                            0.0f, -0.8660254f, 0.5f, 0.0f, 1e-7f, -123456.7f, -7.0f,      1.0f};
    // The view the start-up leaves shown, as the core composes it (the window's, by the identity
    // tests); the first visible frame's tilt is still pending and not written.
    const std::string startView = "0.866025388,-0.353553385,0.353553385,0,0,0.707106769,"
                                  "0.707106769,0,-0.5,-0.612372398,0.612372398,0,0,0,0,1";
    const std::vector<Case> cases = {
        {"as started", [](Program&) {}, 515, 434, 1.0,
         "kurbelschau-export --layout 6 --style faces --direction cw --angle 0 --step 4 --zoom 44 "
         "--view " +
             startView + " --size 515x434 --out kurbelschau-v6-0.png"},
        {"the style chosen before the layout, turned backwards, at a fractional scale",
         [](Program& p) {
             p.SetDisplayMode(DisplayLines);
             p.ChooseLayout(10);
             p.SetDisplayMode(DisplayPoints);
             p.SetTurning(Turning::Anticlockwise);
             p.SetStepPosition(3);
             p.SetCrankAngle(33);
             p.SetZoom(70.4f);
         },
         360, 300, 1.1,
         "kurbelschau-export --layout 10 --parts-style lines --style points --direction ccw "
         "--angle 33 --step 27 --zoom 70 --view " +
             startView + " --size 360x300 --scale 1.10000002 --out kurbelschau-v10-33.png"},
        {"a view turned by hand, with a tiny and a large entry",
         [&turned](Program& p) {
             p.View.ViewMatrix = turned;
             p.SetZoom(12.5f);
         },
         1, 2, 2.0,
         "kurbelschau-export --layout 6 --style faces --direction cw --angle 0 --step 4 --zoom 13 "
         "--view "
         "1,0,0,0,0,0.5,0.866025388,0,0,-0.866025388,0.5,0,0.000000100000001,-123456.703,-7,1 "
         "--size 1x2 --scale 2 --out kurbelschau-v6-0.png"},
        {"a further design, named by its key in the file too",
         [](Program& p) {
             p.ChooseDesign(1);
             p.SetCrankAngle(136);
         },
         515, 434, 1.0,
         "kurbelschau-export --layout 8 --design v8-crossplane --style faces --direction cw "
         "--angle 136 --step 4 --zoom 44 --view " +
             startView + " --size 515x434 --out kurbelschau-v8-crossplane-136.png"},
        {"the colour-blind palette", [](Program& p) { p.SetPalette(engine::Palette::ColourBlind); },
         515, 434, 1.0,
         "kurbelschau-export --layout 6 --style faces --direction cw --angle 0 --step 4 --zoom 44 "
         "--palette colour-blind --view " +
             startView + " --size 515x434 --out kurbelschau-v6-0.png"},
    };
    for (const Case& c : cases) {
        QuietShell shell;
        Program program(shell);
        program.StartUp(
            632, 434, 515, 434, [] {}, [] {});
        c.set(program);
        EXPECT_EQ(ExportCommand(program, "kurbelschau-export", c.width, c.height, c.scale),
                  c.command)
            << c.what;
    }
}

} // namespace
} // namespace core
