// SPDX-License-Identifier: MIT
#include "chart_texts.h"

#include "cycle_place.h"
#include "translatable.h"

namespace chart {

namespace {

constexpr char Context[] = "CycleChart";
constexpr char FileContext[] = "ChartFiles";

constexpr engine::Stroke Strokes[] = {engine::Stroke::Intake, engine::Stroke::Compression,
                                      engine::Stroke::Power, engine::Stroke::Exhaust};

} // namespace

ChartTexts TranslateChartTexts(const Translate& translate) {
    ChartTexts t;
    t.title =
        translate(Context, QT_TRANSLATE_NOOP("CycleChart", "Taktdiagramm V%1 · %2° Spreizwinkel"));
    t.details = translate(Context,
                          QT_TRANSLATE_NOOP("CycleChart", "Zündfolge %1   ·   Zündabstand %2   ·   "
                                                          "Schrittweite %3   ·   Drehung: %4"));
    t.clockwise = translate(Context, QT_TRANSLATE_NOOP("CycleChart", "Uhrzeigersinn"));
    t.anticlockwise = translate(Context, QT_TRANSLATE_NOOP("CycleChart", "mathematisch"));
    t.stop = translate(Context, QT_TRANSLATE_NOOP("CycleChart", "Zündstopp"));
    t.cylinders = translate(Context, QT_TRANSLATE_NOOP("CycleChart", "Zyl."));
    t.crankPin = translate(Context, QT_TRANSLATE_NOOP("CycleChart", "Zapfen %1"));
    t.ignition = translate(Context, QT_TRANSLATE_NOOP("CycleChart", "Zündung (Zünd-OT)"));
    t.ignitionStop =
        translate(Context, QT_TRANSLATE_NOOP("CycleChart", "Zündung: hier hält der Zündstopp"));
    t.gasExchangeTop = translate(engine::StrokeContext,
                                 engine::DeadCentreName(engine::DeadCentre::GasExchangeTop));
    t.bottom = translate(engine::StrokeContext, engine::DeadCentreName(engine::DeadCentre::Bottom));
    t.crankAngle = translate(Context, QT_TRANSLATE_NOOP("CycleChart", "Kurbelwinkel"));
    t.lastFired = translate(Context, QT_TRANSLATE_NOOP("CycleChart", "zuletzt gezündet"));
    t.fileTitle = translate(FileContext, QT_TRANSLATE_NOOP("ChartFiles", "Taktdiagramm V%1"));
    t.engine = TranslateEngineTexts(translate);
    for (engine::Stroke stroke : Strokes) {
        t.strokes[static_cast<std::size_t>(stroke)] =
            translate(engine::StrokeContext, engine::StrokeName(stroke));
        t.strokeLetters[static_cast<std::size_t>(stroke)] =
            translate(engine::StrokeLetterContext, engine::StrokeLetter(stroke));
    }
    return t;
}

ChartTexts SourceChartTexts() {
    return TranslateChartTexts([](const char*, const char* source) { return std::string(source); });
}

std::string Arg(const std::string& pattern, const std::string& value) {
    std::size_t lowest = std::string::npos;
    char lowestDigit = '9' + 1;
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        const char digit = pattern[i + 1];
        if (pattern[i] == '%' && digit >= '1' && digit <= '9' && digit < lowestDigit) {
            lowest = i;
            lowestDigit = digit;
        }
    }
    if (lowest == std::string::npos) {
        return pattern;
    }
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == lowestDigit) {
            out += value;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string Arg(const std::string& pattern, int value) {
    return Arg(pattern, std::to_string(value));
}

std::string Degrees(int angle) {
    return std::to_string(angle) + "°";
}

} // namespace chart
