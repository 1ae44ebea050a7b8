// SPDX-License-Identifier: MIT
#include "stroke_colours.h"

#include <array>
#include <cstdio>

#include "chart_svg.h"
#include "translatable.h"

namespace chart {

namespace {

constexpr int StrokeLength = engine::WorkingCycle / 4;
// The colour table's stops around the ignition: the grey turns yellow from FlashStart, is
// yellow at top dead centre and orange at FlashEnd; the burning charge darkens to BurnEnd.
constexpr int FlashStart = 340;
constexpr int FlashEnd = 380;
constexpr int BurnEnd = 480;
// Crank degrees a cell of a strip stands for: a strip is drawn to the scale of the cycle.
constexpr int StripDegrees = 10;

constexpr char Intro[] = QT_TRANSLATE_NOOP(
    "HelpWindow",
    "<h3>Farben der Gassäulen</h3><p>Jede Säule über einem Kolben zeigt den Takt ihres "
    "Zylinders. Die Phase zählt die 720° Kurbelwinkel eines Arbeitsspiels in der "
    "Reihenfolge, in der es abläuft, in beiden Drehrichtungen gleich (dreht der Motor "
    "mathematisch, zählt sie mit fallendem Kurbelwinkel weiter): 180° und 540° sind "
    "untere Totpunkte (UT), 360° ist der obere Totpunkt am Ende des Verdichtens, die "
    "Zündung (Zünd-OT), 720° der obere Totpunkt zwischen Ausstoßen und Ansaugen "
    "(Ladungswechsel-OT, nach der Ventilüberschneidung dort auch Überschneidungs-OT). So "
    "nennt die Statuszeile die Phase; das Taktdiagramm markiert die Totpunkte in jeder "
    "Zeile.</p>");

std::string Hex(const engine::ChannelBytes& c) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", c.red, c.green, c.blue);
    return text.data();
}

// The run's colours, a cell for every StripDegrees, each at the phase in its middle.
std::string Strip(const PhaseRun& run) {
    std::string html = "<table cellspacing=0 cellpadding=0 style=\"border-spacing:0\"><tr>";
    for (int start = run.from; start < run.to; start += StripDegrees) {
        const int middle = start + StripDegrees / 2;
        html += "<td bgcolor=\"" + Hex(engine::PhaseColourBytes(middle, true)) + "\">&nbsp;</td>";
    }
    return html + "</tr></table>";
}

std::string Row(const PhaseRun& run, const std::string& name, const std::string& note, bool part) {
    const std::string indent = part ? "&nbsp;&nbsp;&nbsp;&nbsp;" : "";
    const std::string shownName = part ? SvgEscaped(name) : "<b>" + SvgEscaped(name) + "</b>";
    // The name and the phases on one line each: a range is read whole.
    return "<tr><td>" + Strip(run) + "</td><td nowrap>" + indent + shownName + "</td><td nowrap>" +
           std::to_string(run.from) + "°–" + std::to_string(run.to) + "°</td><td>" +
           SvgEscaped(note) + "</td></tr>";
}

PhaseRun StrokeRun(engine::Stroke stroke, const char* note) {
    const int from = static_cast<int>(stroke) * StrokeLength;
    return {from, from + StrokeLength, engine::StrokeName(stroke), note};
}

} // namespace

std::vector<StrokeColours> StrokeColourTable() {
    using engine::Stroke;
    return {
        {Stroke::Intake,
         StrokeRun(Stroke::Intake,
                   QT_TRANSLATE_NOOP("StrokeColours", "frische Ladung: Grau, langsam heller")),
         {}},
        {Stroke::Compression,
         StrokeRun(Stroke::Compression,
                   QT_TRANSLATE_NOOP("StrokeColours",
                                     "die Ladung wird verdichtet: helleres Grau, am Ende der "
                                     "Zündblitz")),
         {}},
        {Stroke::Power,
         StrokeRun(Stroke::Power,
                   QT_TRANSLATE_NOOP("StrokeColours",
                                     "die verbrennende Ladung treibt den Kolben: vom Gelb der "
                                     "Zündung bis Dunkelrot, dann zum Grau des Abgases")),
         {{FlashStart, FlashEnd, QT_TRANSLATE_NOOP("StrokeColours", "Zündblitz"),
           QT_TRANSLATE_NOOP("StrokeColours",
                             "Gelb, am hellsten im Zünd-OT; er beginnt kurz vor dem Ende des "
                             "Verdichtens")},
          {FlashEnd, BurnEnd, QT_TRANSLATE_NOOP("StrokeColours", "Verbrennung"),
           QT_TRANSLATE_NOOP("StrokeColours", "Orange über Rot bis Dunkelrot")}}},
        {Stroke::Exhaust,
         StrokeRun(Stroke::Exhaust,
                   QT_TRANSLATE_NOOP("StrokeColours",
                                     "das Abgas wird ausgeschoben: dunkles Grau, zum "
                                     "Ladungswechsel-OT heller")),
         {}},
    };
}

std::string StrokeColoursHtml(const Translate& translate) {
    std::string html = translate("HelpWindow", Intro) + "<table cellspacing=4>";
    for (const StrokeColours& stroke : StrokeColourTable()) {
        html += Row(stroke.run, translate(engine::StrokeContext, stroke.run.name),
                    translate(StrokeColourContext, stroke.run.note), false);
        for (const PhaseRun& part : stroke.parts) {
            html += Row(part, translate(StrokeColourContext, part.name),
                        translate(StrokeColourContext, part.note), true);
        }
    }
    return html + "</table>";
}

} // namespace chart
