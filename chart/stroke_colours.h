// SPDX-License-Identifier: MIT
#pragma once
// The help's table of the gas colours, in the window and in the page alike: the four strokes,
// each with its phases and the colours its gas column runs through, and the ignition's flash
// and the burning charge as parts of them, where a student looks for them.

#include <string>
#include <vector>

#include "chart_translate.h"
#include "phase.h"

namespace chart {

// A run of phases, from < phase <= to, with what it is (UTF-8, German, under StrokeColourContext).
struct PhaseRun {
    int from = 0;
    int to = 0;
    const char* name = "";
    const char* note = "";
};

inline constexpr char StrokeColourContext[] = "StrokeColours";

// A stroke's run (its name is the stroke's, under engine::StrokeContext) and the named parts
// of the colours within or across it, which the table lists below it.
struct StrokeColours {
    engine::Stroke stroke;
    PhaseRun run;
    std::vector<PhaseRun> parts;
};

// The four strokes in the order of the working cycle.
std::vector<StrokeColours> StrokeColourTable();

// The colour section of the help as HTML in the front end's language: what the phase counts,
// then a row per stroke with a strip of its colours as the engine turning clockwise shows them.
std::string StrokeColoursHtml(const Translate& translate);

} // namespace chart
