// SPDX-License-Identifier: MIT
#pragma once
// A worksheet on the working cycle, as plain shapes on two A4 sheets in landscape: the first a
// blank chart to fill in by hand (a row per cylinder with its number and crank throw, the 720°
// scale, the dead centres' grid, the firing order and interval given or left blank), the second
// the answer: the chart file of the same state, as it is, enlarged. Ink on white, so that it
// prints in black and white; the answer's bands carry their strokes' names.

#include <string>
#include <vector>

#include "chart_scene.h"

namespace chart {

struct WorksheetTexts {
    std::string title;       // %1 the chart's title
    std::string answerTitle; // %1 the chart's title
    std::string answerNote;  // %1 crank angle
    std::string name;
    std::string date;
    std::string firingOrder;
    std::string interval;
    std::string direction;
    std::string task;      // %1 the strokes' names
    std::string start;     // %1 cylinder, %2 crank angle
    std::string fileTitle; // %1 cylinders
};

WorksheetTexts TranslateWorksheetTexts(const Translate& translate);

// One A4 sheet in the chart's pixels (1/96 inch).
inline constexpr double SheetWidth = 297.0 / 25.4 * 96.0;
inline constexpr double SheetHeight = 210.0 / 25.4 * 96.0;
// The answer's chart on its sheet: the chart file enlarged by a whole number and a half, at a
// whole pixel, so that it can be set beside the chart file drawn at that scale.
inline constexpr double AnswerScale = 1.5;
inline constexpr double AnswerX = 81;
inline constexpr double AnswerY = 120;

struct Worksheet {
    std::vector<Shape> exercise; // the first sheet
    std::vector<Shape> answer;   // the second sheet's own shapes, under its chart
    ChartScene answerChart;      // at AnswerX, AnswerY, AnswerScale times its size
    int cylinders = 0;
};

// The crank degrees from each ignition to the next, in firing order from the first cylinder of
// `chart.firingOrder`, read off the rows' ignitions in the direction the engine turns.
std::vector<int> FiringIntervals(const ChartData& chart);
// "120°" when they are all alike, else each of them: "90° · 150° · 90° · …".
std::string IntervalListText(const std::vector<int>& intervals);
// Every crank angle at which some cylinder stands at a dead centre, rising.
std::vector<int> DeadCentreAngles(const ChartData& chart);

// The worksheet for `input` (its row order is the worksheet's own: by number on the first
// sheet, in firing order on the answer, as the chart file has it). With `blanks` the firing
// order and interval are left to fill in.
Worksheet BuildWorksheet(const ChartInput& input, const ChartTexts& chartTexts,
                         const WorksheetTexts& texts, bool blanks);

} // namespace chart
