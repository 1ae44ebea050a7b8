// SPDX-License-Identifier: MIT
#pragma once
// The working-cycle chart as plain data: every box, line, wedge and text with its place, size
// and colour, in the order they are drawn. A front end only draws these shapes (QPainter in the
// window and its files, a canvas in the page, the SVG writer), so all of them show one chart.

#include <string>
#include <vector>

#include "chart_geometry.h"
#include "chart_look.h"
#include "chart_text_metrics.h"
#include "chart_texts.h"
#include "cycle_chart_model.h"

namespace chart {

enum class ShapeKind { Box, Line, Polygon, Text };
enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct Shape {
    ShapeKind kind = ShapeKind::Box;
    // Box: the box; Text: the box it is aligned in.
    Rect box;
    // Line: from and to; Polygon: its corners, closed.
    std::vector<Point> points;
    // Box, Polygon: inside; Text: the letters. Alpha 0 leaves it out.
    Colour fill = look::None;
    // Box, Polygon: the outline, Line: the line, each `lineWidth` wide.
    Colour stroke = look::None;
    double lineWidth = 0;
    std::vector<double> dash; // in line widths, drawn then left out; empty: solid
    double corner = 0;        // Box: the radius of its rounded corners
    // Edges on whole pixels, unsmoothed: bars that are painted again at every step.
    bool crisp = false;

    // Text
    std::string text;
    TextFont font;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Middle;
    // Where a front end that places text by its baseline puts it: x by hAlign, the baseline's y.
    Point anchor;
};

// How the chart is drawn: for the screen, or for paper: white, and the strokes' bands in light
// tints with their names instead of the gas's colours, so that it reads in black and white.
enum class ChartStyle { Screen, Print };

// A text aligned in `box`, its anchor set where the alignment puts its baseline.
Shape TextShape(const Rect& box, std::string text, Colour colour, TextFont font, HAlign h,
                VAlign v);

// What changes from one animation step to the next.
struct ChartMoment {
    int crankAngle = 0;
    int lastFired = 0; // the cylinder the ignition indicator shows
    bool ignitionStop = false;
    // For a student predicting the firing order: the rows are covered from the cursor on in
    // the direction of turn, and while a question is open the ignition at the cursor too.
    bool hideAhead = false;
    bool hideCursorAngle = false;
};

// The still parts, then what the moment draws over them, each with the area it reaches.
struct ChartScene {
    double width = 0;
    double height = 0;
    std::vector<Shape> background;
    std::vector<Shape> highlight; // empty when the chart has no row for the last fired
    Rect highlightArea;
    std::vector<Shape> cover; // empty unless the moment hides what is ahead
    Rect coverArea;
    std::vector<Shape> cursor;
    Rect cursorArea;
};

// The chart without cursor and highlight.
std::vector<Shape> BackgroundShapes(const ChartGeometry& geometry, const ChartData& chart,
                                    const ChartTexts& texts, bool ignitionStop,
                                    ChartStyle style = ChartStyle::Screen);
// The highlight of row `row` (its number and a frame).
std::vector<Shape> HighlightShapes(const ChartGeometry& geometry, const ChartData& chart,
                                   const ChartTexts& texts, int row);
std::vector<Shape> CursorShapes(const ChartGeometry& geometry, int angle);
// What covers the rows ahead of the cursor at `angle` (right of it with the angle rising), from
// just past the ignition mark at the cursor or, with `withCursorAngle`, from just before it.
Rect CoverArea(const ChartGeometry& geometry, int angle, bool rising, bool withCursorAngle);
std::vector<Shape> CoverShapes(const ChartGeometry& geometry, int angle, bool rising,
                               bool withCursorAngle);

ChartScene BuildScene(const ChartGeometry& geometry, const ChartData& chart,
                      const ChartTexts& texts, const ChartMoment& moment,
                      ChartStyle style = ChartStyle::Screen);
// The chart at `width` x `height` logical pixels.
ChartScene BuildScene(double width, double height, const ChartData& chart, const ChartTexts& texts,
                      const ChartMoment& moment, ChartStyle style = ChartStyle::Screen);

} // namespace chart
