// SPDX-License-Identifier: MIT
#pragma once
// What kind of engine each layout of the model is, told in words: the crank type read off the
// throws the crankshaft is built with, the crank pins the two banks share, the firing interval
// and the numbering of the cylinders. The chart's header and the help of the window and the
// page take these sentences from here, so they say what the model builds.

#include <string>
#include <vector>

#include "chart_translate.h"
#include "parameters.h"

namespace chart {

// The throws' directions as the crankshaft is built, at crank angle 0.
struct CrankType {
    int throws = 0;
    std::vector<int> turns; // of throw 1 to m against throw 1, degrees 0 to 359
    int directions = 0;     // distinct directions among the turns
    int spacing = 0;        // degrees between neighbouring directions, 0 when they differ
    int perDirection = 0;   // throws in each direction, 0 when the directions differ in it
    // All pins in one plane, on either side of the axis.
    bool Flat() const { return directions == 2 && spacing == 180; }
};

CrankType CrankTypeOf(const engine::EngineState& engine);

struct EngineTexts {
    std::string flatCrank;   // %1 offset
    std::string evenCrank;   // %1 offset; one throw in each direction
    std::string pairedCrank; // %1 offset; two throws in each direction
    std::string otherCrank;  // %1 directions
    std::string sharedPins;  // %1 rods on one pin
    std::string evenFiring;  // %1 "720°/6 = 120°"
    std::string numbering;   // %1 cylinders of the left bank, %2 of the right
    // The help's section: heading and introduction, the table's columns, notes on real engines.
    std::string helpIntro;
    std::string helpColumns;    // cells separated by "|"
    std::string helpFirstFires; // %1 crank angle
    std::string helpNotes;
    std::string helpStar; // how to read the crank star
    // The further designs: their names and crank names (by variant - 1), the header's parts on
    // their uneven intervals, and the help's section on them.
    std::vector<std::string> designNames;
    std::vector<std::string> designCranks;
    std::string intervals;         // %1 "90°/150°"
    std::string bankIntervals;     // %1 of the left bank, %2 of the right
    std::string sameBankIntervals; // %1 both banks alike
    std::string helpMore;
    std::string helpMoreColumns; // cells separated by "|"
};

EngineTexts TranslateEngineTexts(const Translate& translate);

// "flache Kurbelwelle, Hubzapfen 180° versetzt"
std::string CrankTypeText(const engine::EngineState& engine, const EngineTexts& texts);
// "720°/6 = 120°"; for an engine firing unevenly the intervals from cylinder 1 on, as
// IntervalsText writes them.
std::string FiringIntervalText(const engine::EngineState& engine);
// "120°" for an engine firing evenly; else the intervals from the first ignition on, as far as
// they do not repeat: "90°/150°". With `bank` 1 or 2, those of that bank alone.
std::string IntervalsText(const engine::EngineState& engine, int bank = 0);
// "1–3": the cylinders of one bank, from the free end on.
std::string BankCylinders(const engine::EngineState& engine, int bank);
// The header's lines on the engine, each in parts: the crank type, the shared pins and the
// firing interval, then the numbering.
std::vector<std::vector<std::string>> EngineLines(const engine::EngineState& engine,
                                                  const EngineTexts& texts);
// The help's section on the five engines, the further designs and the crank star, as HTML.
std::string EngineHelpHtml(const EngineTexts& texts);

} // namespace chart
