// SPDX-License-Identifier: MIT
#pragma once
// What the working-cycle chart shows, computed without any drawing: one row per cylinder across
// a working cycle of crank angles, its strokes, the colour its gas column has at every angle and
// the angles at which the ignition indicator reacts to it. The colours and phases come from the
// engine's own functions, so the chart and the gas columns cannot disagree.

#include <string>
#include <vector>

#include "cycle_place.h"
#include "parameters.h"
#include "phase.h"

namespace chart {

using engine::Stroke;
using engine::StrokeAt;
using engine::StrokeName;

// What of the main window the chart depends on.
struct ChartInput {
    int cylinders = 6;
    int variant = 0; // a further design of that many cylinders (engine::EngineState::Variant)
    int stepWidth = 4;
    bool clockwise = true;
    int crankAngle = 0;
    bool byNumber = false; // rows sorted by cylinder number instead of firing order
    engine::Palette palette = engine::Palette::Standard;
};

// Crank angles first to last, both included, within 0 to 719.
struct AngleRun {
    int first = 0;
    int last = 0;
    int Length() const { return last - first + 1; }
};

struct ColourRun {
    AngleRun angles;
    engine::ChannelBytes colour;
};

struct StrokeBand {
    AngleRun angles;
    Stroke stroke;
};

// The crank angles at which a scene build finds the cylinder's phase in the ignition window,
// that is where the indicator switches to it (where the steps jump the window, it switches at
// the first step past its centre). They lie around `centre` (phase 360, top dead centre) and
// may run over the end of the cycle, so they are kept as centre and width.
struct IgnitionMark {
    int centre = 0;
    int width = 0; // number of crank angles; the first is centre - (width - 1) / 2, wrapped
};

// A crank angle at which the cylinder's piston stands at a dead centre.
struct DeadCentreMark {
    int angle = 0;
    engine::DeadCentre centre = engine::DeadCentre::None;
};

struct ChartRow {
    int cylinder = 0;
    int crankPin = 0;                // throw 1 (far end) to n/2; each carries one per bank
    std::vector<ColourRun> colours;  // cover 0 to 719 in order
    std::vector<StrokeBand> strokes; // cover 0 to 719 in order
    IgnitionMark ignition;
    std::vector<DeadCentreMark> deadCentres; // the four of the cycle, by angle
};

struct ChartData {
    ChartInput input;
    int bankAngle = 0;
    int firingInterval = 0;
    std::vector<int> firingOrder; // in the direction the engine turns
    std::vector<ChartRow> rows;   // from the top
};

// The engine state the main window holds for a layout (or a further design of it) and step width.
engine::EngineState EngineFor(int cylinders, int stepWidth, int variant = 0);
engine::EngineState EngineFor(const ChartInput& input);

// The cylinder numbers from the top: in firing order, or 1 to n.
std::vector<int> RowOrder(const engine::EngineState& engine, bool byNumber);
// The crank throw whose pin carries the cylinder: throw i carries cylinder i of the first bank
// and cylinder n/2 + i of the second.
int CrankPinOf(const engine::EngineState& engine, int cylinder);
std::vector<ColourRun> ColourRuns(const engine::EngineState& engine, int cylinder, bool clockwise,
                                  engine::Palette palette = engine::Palette::Standard);
std::vector<StrokeBand> StrokeBands(const engine::EngineState& engine, int cylinder,
                                    bool clockwise);
IgnitionMark IgnitionMarkOf(const engine::EngineState& engine, int cylinder);
// Where the piston reaches its dead centres; they lie at the same angles in either direction of
// turn, and so does which top dead centre is the ignition.
std::vector<DeadCentreMark> DeadCentreMarks(const engine::EngineState& engine, int cylinder);
// Whether `angle` is one of the mark's crank angles.
bool InMark(const IgnitionMark& mark, int angle);

ChartData BuildChart(const ChartInput& input);

// Row index of a cylinder, or -1 when the chart has no row for it (as after a change to a
// layout with fewer cylinders, while the indicator still shows the old number).
int RowOf(const ChartData& chart, int cylinder);
// "1-4-2-5-3-6", in the direction the engine turns.
std::string FiringOrderText(const ChartData& chart);

} // namespace chart
