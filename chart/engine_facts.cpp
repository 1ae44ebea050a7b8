// SPDX-License-Identifier: MIT
#include "engine_facts.h"

#include <algorithm>
#include <set>

#include "chart_texts.h"
#include "design.h"
#include "pose.h"
#include "translatable.h"

namespace chart {

namespace {

constexpr char Context[] = "EngineFacts";
constexpr int FullTurn = 360;
constexpr int Pair = 2;
constexpr char EnDash[] = "–";
constexpr char Separator = '|';

std::string Cell(const std::string& tag, const std::string& text) {
    return "<" + tag + ">" + text + "</" + tag + ">";
}

std::string Cells(const std::string& tag, const std::string& separated) {
    std::string out;
    std::size_t from = 0;
    while (from <= separated.size()) {
        const std::size_t to = std::min(separated.find(Separator, from), separated.size());
        out += Cell(tag, separated.substr(from, to - from));
        from = to + 1;
    }
    return out;
}

std::string FiringOrderText(const engine::EngineState& engine) {
    std::string out;
    for (int column = 1; column <= engine.CylinderCount; ++column) {
        out += (column > 1 ? "-" : "") + std::to_string(engine.FiringRow()[column]);
    }
    return out;
}

std::string Row(const std::vector<std::string>& cells) {
    std::string row;
    for (const std::string& cell : cells) {
        row += Cell("td", cell);
    }
    return Cell("tr", row);
}

// The intervals as far as they do not repeat: 90, 150, 90, 150 gives 90, 150.
std::vector<int> RepeatingUnit(const std::vector<int>& intervals) {
    for (std::size_t length = 1; length < intervals.size(); ++length) {
        if (intervals.size() % length != 0) {
            continue;
        }
        bool repeats = true;
        for (std::size_t i = length; i < intervals.size() && repeats; ++i) {
            repeats = intervals[i] == intervals[i - length];
        }
        if (repeats) {
            return {intervals.begin(), intervals.begin() + static_cast<std::ptrdiff_t>(length)};
        }
    }
    return intervals;
}

std::string DesignName(const engine::EngineState& engine, const EngineTexts& t) {
    return t.designNames.at(static_cast<std::size_t>(engine.Variant - 1));
}

std::string MoreRow(const engine::EngineState& engine, const EngineTexts& t) {
    return Row({
        DesignName(engine, t),
        Degrees(engine.BankAngle),
        FiringIntervalText(engine),
        IntervalsText(engine, 1) + " · " + IntervalsText(engine, 2),
        CrankTypeText(engine, t),
        FiringOrderText(engine),
        Arg(t.helpFirstFires, Degrees(engine::IgnitionAngle(engine, 1))),
    });
}

std::string HelpRow(const engine::EngineState& engine, const EngineTexts& t) {
    return Row({
        "V" + std::to_string(engine.CylinderCount),
        Degrees(engine.BankAngle),
        FiringIntervalText(engine),
        CrankTypeText(engine, t),
        FiringOrderText(engine),
        Arg(t.helpFirstFires, Degrees(engine::IgnitionAngle(engine, 1))),
        BankCylinders(engine, 1) + " · " + BankCylinders(engine, 2),
    });
}

} // namespace

CrankType CrankTypeOf(const engine::EngineState& engine) {
    // The pose is what the crankshaft is built and placed from; at crank angle 0 its running
    // throw angles are the throws' own turns.
    const engine::EnginePose pose = engine::ComputePose(engine, 0, true);
    CrankType type;
    type.throws = engine.Throws();
    std::set<int> directions;
    for (int i = 1; i <= type.throws; ++i) {
        const int turn =
            ((pose.ThrowPhase[i] - pose.ThrowPhase[1]) % FullTurn + FullTurn) % FullTurn;
        type.turns.push_back(turn);
        directions.insert(turn);
    }
    type.directions = static_cast<int>(directions.size());
    const int even = FullTurn / type.directions;
    const bool evenlySpaced = std::all_of(directions.begin(), directions.end(),
                                          [&](int turn) { return turn % even == 0; });
    type.spacing = evenlySpaced ? even : 0;
    const auto count = [&](int turn) {
        return static_cast<int>(std::count(type.turns.begin(), type.turns.end(), turn));
    };
    const int first = count(*directions.begin());
    const bool sameCount = std::all_of(directions.begin(), directions.end(),
                                       [&](int turn) { return count(turn) == first; });
    type.perDirection = sameCount ? first : 0;
    return type;
}

EngineTexts TranslateEngineTexts(const Translate& translate) {
    EngineTexts t;
    t.flatCrank = translate(
        Context, QT_TRANSLATE_NOOP("EngineFacts", "flache Kurbelwelle, Hubzapfen %1 versetzt"));
    t.evenCrank = translate(Context, QT_TRANSLATE_NOOP("EngineFacts", "Hubzapfen je %1 versetzt"));
    t.pairedCrank =
        translate(Context, QT_TRANSLATE_NOOP("EngineFacts", "Hubzapfen paarweise, je %1 versetzt"));
    t.otherCrank =
        translate(Context, QT_TRANSLATE_NOOP("EngineFacts", "Hubzapfen in %1 Richtungen"));
    t.sharedPins = translate(Context, QT_TRANSLATE_NOOP("EngineFacts", "%1 Pleuel je Hubzapfen"));
    t.evenFiring = translate(Context, QT_TRANSLATE_NOOP("EngineFacts", "Zündung alle %1"));
    t.numbering = translate(Context, QT_TRANSLATE_NOOP("EngineFacts",
                                                       "Zylinder %1 linke Bank, %2 rechte Bank, "
                                                       "vom freien Ende aus gezählt und gesehen"));
    t.helpIntro = translate(
        Context,
        QT_TRANSLATE_NOOP(
            "EngineFacts",
            "<h3>Die Motoren des Modells</h3><p>Alle fünf sind Viertakt-V-Motoren mit zwei "
            "Zylinderbänken. Auf jedem Hubzapfen der Kurbelwelle sitzen zwei Pleuel "
            "nebeneinander, eines aus jeder Bank: Zylinder i und Zylinder z/2 + i teilen sich "
            "Hubzapfen i. Spreizwinkel und Zündabstand sind beide 720°/z, so zündet jeder Motor "
            "in gleichen Abständen.</p><p>Gezählt wird vom <i>freien Ende</i> aus, dem Ende der "
            "Kurbelwelle ohne Zahnrad, und von dort aus gesehen: Zylinder 1 bis z/2 in der linken "
            "Bank vom freien Ende zum Zahnrad hin, dann z/2 + 1 bis z ebenso in der rechten Bank; "
            "Hubzapfen 1 liegt am freien Ende. Vom Zahnrad aus gesehen liegt die erste Bank "
            "rechts. Sitzt das Zahnrad an der Kraftabgabeseite, ist das die Zählung der DIN "
            "73021. Der Kurbelwinkel 0° ist keine Zündung von Zylinder 1: wann er zündet, steht "
            "in der Tabelle. Der Kurbelstern im Taktdiagramm zeigt die Kurbelwelle aus diesem "
            "Blick.</p>"));
    t.helpColumns = translate(
        Context, QT_TRANSLATE_NOOP("EngineFacts", "Motor|Spreizwinkel|Zündabstand|Kurbelwelle|"
                                                  "Zündfolge|Zylinder 1|Zylinder links · rechts"));
    t.helpFirstFires = translate(Context, QT_TRANSLATE_NOOP("EngineFacts", "zündet bei %1"));
    t.helpNotes = translate(
        Context,
        QT_TRANSLATE_NOOP(
            "EngineFacts",
            "<p>Neben Serienmotoren: Der V8 des Modells hat eine flache Kurbelwelle wie die V8 "
            "von Ferrari, McLaren oder Rennmotoren; jede Bank zündet alle 180°, und zwei "
            "Zylinder derselben Bank stehen zugleich im oberen Totpunkt, einer zum Zünden, einer "
            "am Ende des Ausstoßens. Die meisten Serien-V8 haben dagegen eine Kurbelwelle mit "
            "Hubzapfen 90° versetzt (Kreuzebene), bei der jede Bank ungleichmäßig zündet. Der V4 "
            "mit 180° Spreizwinkel sieht aus wie ein Boxermotor, ist aber keiner: Beim Boxer hat "
            "jeder Kolben seinen eigenen Hubzapfen, hier teilen sich zwei einen (ein "
            "180°-V-Motor). "
            "Serien-V6 haben meist 60° oder 90° Spreizwinkel und für gleichmäßiges Zünden "
            "versetzte Hubzapfen; der 120°-V6 zündet mit gemeinsamen Hubzapfen gleichmäßig. Ebenso "
            "der V10 mit 72° und fünf Hubzapfen; viele Serien-V10 haben 90° und versetzte oder "
            "ungleichmäßig zündende Hubzapfen. Der V12 mit 60° und Hubzapfen paarweise 120° "
            "versetzt, je Bank wie ein Reihensechszylinder, ist die übliche Bauart.</p>"));
    for (const engine::EngineDesign& d : engine::MoreDesigns()) {
        t.designNames.push_back(translate(engine::DesignContext, d.name));
        t.designCranks.push_back(
            d.crankName != nullptr ? translate(engine::DesignContext, d.crankName) : std::string());
    }
    t.intervals = translate(Context, QT_TRANSLATE_NOOP("EngineFacts", "Zündabstand %1"));
    t.bankIntervals =
        translate(Context, QT_TRANSLATE_NOOP("EngineFacts", "je Bank %1 links, %2 rechts"));
    t.sameBankIntervals = translate(Context, QT_TRANSLATE_NOOP("EngineFacts", "je Bank %1"));
    t.helpMoreColumns = translate(
        Context, QT_TRANSLATE_NOOP("EngineFacts", "Bauart|Spreizwinkel|Zündabstand|"
                                                  "je Bank links · rechts|Kurbelwelle|Zündfolge|"
                                                  "Zylinder 1"));
    t.helpMore = translate(
        Context,
        QT_TRANSLATE_NOOP(
            "EngineFacts",
            "<h3>Weitere Bauarten</h3><p>„Zylinderanordnung → Weitere Bauarten“ baut Motoren, "
            "wie sie in Werkstatt und Lehrbuch vorkommen. Jeder Zylinder zündet in seinem "
            "eigenen oberen Totpunkt am Ende des Verdichtens; wann das ist, folgt aus dem "
            "Spreizwinkel und der Stellung seines Hubzapfens, und so können die Abstände "
            "ungleich werden. Der V8 mit Kreuzebenen-Kurbelwelle (Hubzapfen 0°, 90°, 270°, 180° "
            "vom freien Ende aus) zündet alle 90°, jede Bank für sich aber ungleichmäßig: das "
            "Blubbern der Serien-V8. Der V6 und der V10 mit 90° Spreizwinkel haben die "
            "Kurbelwelle des V6 mit 120° und des V10 mit 72°: Der Spreizwinkel passt nicht mehr "
            "zum Abstand der Hubzapfen, und sie zünden abwechselnd nach 90° und 150° (V6) oder "
            "nach 90° und 54° (V10), wie die V6 von Buick und die V10 der Dodge Viper. Versetzte "
            "Hubzapfen (Split-Pin) machen solche Motoren gleichmäßig; das zeigt das Modell "
            "nicht.</p>"));
    t.helpStar = translate(
        Context,
        QT_TRANSLATE_NOOP(
            "EngineFacts",
            "<h3>Kurbelstern</h3><p>„Kurbelstern zeigen“ im Taktdiagramm blendet darunter die "
            "Kurbelwelle ein, vom freien Ende aus gesehen: jeder Hubzapfen mit den beiden "
            "Zylindern, deren Pleuel er trägt (1/4 heißt Zylinder 1 und 4), die Achsen der beiden "
            "Bänke und an jeder Bank ein Dreieck für ihren oberen Totpunkt: Zeigt ein Hubzapfen "
            "auf das Dreieck, steht der Kolben dieser Bank oben. Der Stern dreht sich mit dem "
            "Kurbelwinkel; der Hubzapfen des zuletzt gezündeten Zylinders ist blau. Rechts "
            "daneben stehen die Zündungen auf einem Kreis von 720° Kurbelwinkel, 0° oben, mit "
            "dem Zeiger des Kurbelwinkels; das blaue Band reicht von der letzten Zündung bis zur "
            "nächsten, ein Zündabstand.</p>"));
    return t;
}

std::string CrankTypeText(const engine::EngineState& engine, const EngineTexts& t) {
    if (engine.Variant > 0 && engine::DesignOf(engine).crankName != nullptr) {
        return t.designCranks.at(static_cast<std::size_t>(engine.Variant - 1));
    }
    const CrankType type = CrankTypeOf(engine);
    if (type.Flat()) {
        return Arg(t.flatCrank, Degrees(type.spacing));
    }
    if (type.spacing > 0 && type.perDirection == 1) {
        return Arg(t.evenCrank, Degrees(type.spacing));
    }
    if (type.spacing > 0 && type.perDirection == Pair) {
        return Arg(t.pairedCrank, Degrees(type.spacing));
    }
    return Arg(t.otherCrank, type.directions);
}

std::string IntervalsText(const engine::EngineState& engine, int bank) {
    const std::vector<int> unit =
        RepeatingUnit(engine::FiringIntervals(engine::DesignOf(engine), bank));
    std::string out;
    for (int interval : unit) {
        out += (out.empty() ? "" : "/") + Degrees(interval);
    }
    return out;
}

std::string FiringIntervalText(const engine::EngineState& engine) {
    if (RepeatingUnit(engine::FiringIntervals(engine::DesignOf(engine))).size() > 1) {
        return IntervalsText(engine);
    }
    return Degrees(engine::WorkingCycle) + "/" + std::to_string(engine.CylinderCount) + " = " +
           Degrees(engine.FiringInterval);
}

std::string BankCylinders(const engine::EngineState& engine, int bank) {
    const int first = bank == 1 ? 1 : engine.Throws() + 1;
    return std::to_string(first) + EnDash + std::to_string(first + engine.Throws() - 1);
}

std::vector<std::vector<std::string>> EngineLines(const engine::EngineState& engine,
                                                  const EngineTexts& t) {
    const int rodsPerPin = engine.CylinderCount / engine.Throws();
    if (engine.Variant > 0) {
        const std::string left = IntervalsText(engine, 1);
        const std::string right = IntervalsText(engine, 2);
        return {{CrankTypeText(engine, t), Arg(t.intervals, FiringIntervalText(engine)),
                 Arg(t.sharedPins, rodsPerPin)},
                {left == right ? Arg(t.sameBankIntervals, left)
                               : Arg(Arg(t.bankIntervals, left), right),
                 Arg(Arg(t.numbering, BankCylinders(engine, 1)), BankCylinders(engine, 2))}};
    }
    return {{CrankTypeText(engine, t), Arg(t.sharedPins, rodsPerPin),
             Arg(t.evenFiring, FiringIntervalText(engine))},
            {Arg(Arg(t.numbering, BankCylinders(engine, 1)), BankCylinders(engine, 2))}};
}

std::string EngineHelpHtml(const EngineTexts& t) {
    std::string table = "<table cellspacing=4>" + Cell("tr", Cells("th", t.helpColumns));
    for (int cylinders : engine::Layouts) {
        engine::EngineState engine;
        engine.SetLayout(cylinders);
        table += HelpRow(engine, t);
    }
    std::string more = "<table cellspacing=4>" + Cell("tr", Cells("th", t.helpMoreColumns));
    for (std::size_t i = 0; i < engine::MoreDesigns().size(); ++i) {
        engine::EngineState engine;
        engine.SetDesign(static_cast<int>(i) + 1);
        more += MoreRow(engine, t);
    }
    return t.helpIntro + table + "</table>" + t.helpNotes + t.helpMore + more + "</table>" +
           t.helpStar;
}

} // namespace chart
