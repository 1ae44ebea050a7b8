// SPDX-License-Identifier: MIT
#pragma once
// The crank star as shapes, drawn as the chart is (QPainter in the window, a canvas in the
// page): on the left the crankshaft seen from its free end, turning with the crank angle, its
// throws labelled with their cylinders, the banks' axes and each bank's top dead centre; on the
// right the ignitions around a circle of 720 crank degrees with the crank angle's hand. The
// throw and the ignition of the cylinder that fired last are highlighted.

#include <string>
#include <vector>

#include "chart_scene.h"
#include "chart_translate.h"
#include "crank_star.h"

namespace chart {

struct StarTexts {
    std::string title;       // %1 cylinders
    std::string cycleTitle;  // the ignition circle's
    std::string bank;        // %1 its cylinders
    std::string deadCentre;  // the banks' top-dead-centre mark, in the legend
    std::string firingOrder; // %1 order
    std::string interval;    // %1 "720°/6 = 120°"
    std::string crankAngle;  // %1 angle
};

StarTexts TranslateStarTexts(const Translate& translate);

// Where a point at `angle` (the scene frame's, seen from the gear end) and `radius` lies in a
// star centred at `centre`, which shows the engine from its free end.
Point StarPoint(Point centre, double radius, double angle);
// Where the crank angle `angle` lies on the ignition circle: 0 at the top, rising clockwise.
Point CyclePoint(Point centre, double radius, double angle);

struct StarGeometry {
    double width = 0;
    double height = 0;
    double fontPx = 0;
    Point starCentre;
    double pinRadius = 0;  // the circle the crank pins run on
    double bankRadius = 0; // the banks' axes end here
    Point cycleCentre;
    double cycleRadius = 0;
};

StarGeometry LayoutStar(double width, double height);

std::vector<Shape> CrankStarShapes(const StarGeometry& geometry, const CrankStar& star,
                                   const StarTexts& texts);

} // namespace chart
