// SPDX-License-Identifier: MIT
// Prints the scene the window's chart canvas draws for a state, as JSON, for the page's test
// that its chart draws the same scene; with "star" last, the shapes of the crank star's canvas
// at that size instead. Usage:
//   chart_scene_dump CYLINDERS STEP CLOCKWISE ANGLE LAST_FIRED STOP BY_NUMBER de|en WIDTH HEIGHT
//                    [star]
// (CLOCKWISE, STOP and BY_NUMBER 0 or 1). Needs no display: Qt's offscreen platform.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "chart_scene_json.h"
#include "crank_star_canvas.h"
#include "cycle_chart_window.h"
#include "translations.h"

namespace {

constexpr int Arguments = 10;

int Number(char** argv, int index) {
    return std::atoi(argv[index + 1]);
}

} // namespace

int main(int argc, char** argv) {
    const bool star = argc == Arguments + 2 && std::string(argv[Arguments + 1]) == "star";
    if (argc != Arguments + 1 && !star) {
        std::fprintf(stderr,
                     "usage: %s CYLINDERS STEP CLOCKWISE ANGLE LAST_FIRED STOP BY_NUMBER "
                     "de|en WIDTH HEIGHT [star]\n",
                     argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    i18n::SetLanguage(std::string(argv[8]) == "en" ? core::Language::English
                                                   : core::Language::German);
    chart::ChartInput input;
    input.cylinders = Number(argv, 0);
    input.stepWidth = Number(argv, 1);
    input.clockwise = Number(argv, 2) != 0;
    input.crankAngle = Number(argv, 3);
    input.byNumber = Number(argv, 6) != 0;
    chart::ChartMoment moment;
    moment.crankAngle = input.crankAngle;
    moment.lastFired = Number(argv, 4);
    moment.ignitionStop = Number(argv, 5) != 0;

    if (star) {
        CrankStarCanvas canvas(nullptr);
        canvas.resize(Number(argv, 8), Number(argv, 9));
        canvas.Show(input, moment);
        std::puts(chart::ShapesJson(canvas.Shapes()).c_str());
        return 0;
    }
    CycleChartCanvas canvas(nullptr);
    canvas.resize(Number(argv, 8), Number(argv, 9));
    canvas.Show(input, moment);
    std::puts(chart::SceneJson(canvas.Scene()).c_str());
    return 0;
}
