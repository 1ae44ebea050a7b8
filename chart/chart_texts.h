// SPDX-License-Identifier: MIT
#pragma once
// The chart's texts in the front end's language. The chart names them and the front end
// translates them (Qt's catalogue in the window, the same catalogue read into the page), so
// the chart lays them out in either language without knowing how they were translated.

#include <array>
#include <string>

#include "chart_translate.h"
#include "engine_facts.h"
#include "phase.h"

namespace chart {

struct ChartTexts {
    std::string title;   // %1 cylinders, %2 bank angle
    std::string details; // %1 firing order, %2 interval, %3 step width, %4 direction
    std::string clockwise;
    std::string anticlockwise;
    std::string stop;
    std::string cylinders;
    std::string crankPin; // %1 throw
    std::string ignition; // at the ignition top dead centre
    std::string ignitionStop;
    std::string gasExchangeTop; // the other top dead centre
    std::string bottom;         // bottom dead centre
    std::string crankAngle;
    std::string lastFired;
    std::array<std::string, 4> strokes;       // by engine::Stroke
    std::array<std::string, 4> strokeLetters; // short forms, for bands too narrow for the names
    std::string fileTitle;                    // of a saved chart; %1 cylinders
    EngineTexts engine;                       // the header's line that names the engine
};

ChartTexts TranslateChartTexts(const Translate& translate);
// The German the chart is written in, for a front end without a catalogue.
ChartTexts SourceChartTexts();

// `pattern` with its lowest %n replaced by `value`, as QString::arg.
std::string Arg(const std::string& pattern, const std::string& value);
std::string Arg(const std::string& pattern, int value);
// "360°"
std::string Degrees(int angle);

} // namespace chart
