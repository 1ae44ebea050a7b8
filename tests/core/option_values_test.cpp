// SPDX-License-Identifier: MIT
// The option rules the exporter and the page share: what each accepts, and the one line that
// says what is allowed when it refuses (German here; the exporter translates its template);
// and the table of options made of them, which writes what it reads.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "option_values.h"
#include "parameters.h"

namespace o = core::options;

namespace {

// The line a refusal says, untranslated.
template <typename T> std::string Allowed(const o::Read<T>& read) {
    return o::Filled(read.allowed.text, read.allowed.arguments);
}

} // namespace

TEST(OptionValues, TemplatesAreFilledOnceInOrder) {
    struct Case {
        std::string text;
        std::vector<std::string> arguments;
        std::string filled;
    };
    const std::vector<Case> cases = {
        {"von %1 bis %2", {"0", "719"}, "von 0 bis 719"},
        {"%2x%1", {"3", "4"}, "4x3"},
        {"%1 und %2", {"%2", "b"}, "%2 und b"}, // an argument is not searched again
        {"%1 und %3", {"a"}, "a und %3"},       // a placeholder without argument stays
        {"100 %", {}, "100 %"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(o::Filled(c.text, c.arguments), c.filled) << c.text;
    }
}

TEST(OptionValues, NumbersAreWrittenPlainlyOrNotAtAll) {
    struct Case {
        std::string text;
        std::optional<int> whole;
        std::optional<double> decimal;
    };
    const std::vector<Case> cases = {
        {"0", 0, 0.0},
        {"-12", -12, -12.0},
        {"007", 7, 7.0},
        {"2147483647", 2147483647, 2147483647.0},
        {"2147483648", std::nullopt, 2147483648.0}, // beyond an int
        {"1.5", std::nullopt, 1.5},
        {"-0.25", std::nullopt, -0.25},
        {"+1", std::nullopt, std::nullopt},
        {" 1", std::nullopt, std::nullopt},
        {"1 ", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {".5", std::nullopt, std::nullopt},
        {"5.", std::nullopt, std::nullopt},
        {"1.2.3", std::nullopt, std::nullopt},
        {"1,5", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {std::string(400, '9'), std::nullopt, std::nullopt},              // overflows a double
        {"0." + std::string(400, '0') + "1", std::nullopt, std::nullopt}, // vanishes below it
        {"0." + std::string(400, '0'), std::nullopt, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(o::WholeNumber(c.text), c.whole) << c.text;
        EXPECT_EQ(o::DecimalNumber(c.text), c.decimal) << c.text;
    }
}

TEST(OptionValues, EachOptionTakesItsValuesAndNamesThemWhenRefusing) {
    EXPECT_EQ(o::Layout("10").value, 10);
    EXPECT_EQ(Allowed(o::Layout("7")), "erlaubt ist einer der Werte 4, 6, 8, 10, 12");
    EXPECT_EQ(o::StepWidth("27").value, 27);
    EXPECT_EQ(Allowed(o::StepWidth("5")), "erlaubt ist einer der Werte 4, 12, 18, 27");
    EXPECT_EQ(o::CrankAngle("719").value, 719);
    EXPECT_EQ(Allowed(o::CrankAngle("720")), "erlaubt ist eine ganze Zahl von 0 bis 719");
    EXPECT_FALSE(o::CrankAngle("-1"));
    EXPECT_EQ(o::Zoom("1").value, 1);
    EXPECT_EQ(Allowed(o::Zoom("101")), "erlaubt ist eine ganze Zahl von 1 bis 100");
    EXPECT_EQ(o::Clockwise("ccw").value, false);
    EXPECT_EQ(Allowed(o::Clockwise("CW")), "erlaubt ist cw oder ccw");
    EXPECT_EQ(o::ColourBlind("colour-blind").value, true);
    EXPECT_EQ(o::ColourBlind("standard").value, false);
    EXPECT_EQ(Allowed(o::ColourBlind("color-blind")), "erlaubt ist standard oder colour-blind");
    EXPECT_EQ(o::Scale("0.1").value, 0.1);
    EXPECT_EQ(Allowed(o::Scale("16.5")), "erlaubt ist eine Zahl von 0.1 bis 16");
    EXPECT_TRUE(o::NumberIn("-3", -5, 5));
    EXPECT_EQ(Allowed(o::NumberIn("6", -5, 5)), "erlaubt ist eine ganze Zahl von -5 bis 5");
}

TEST(OptionValues, StylesByTheExportersAndTheWindowsNames) {
    const std::vector<std::pair<std::string, std::int32_t>> known = {
        {"faces", DisplayFaces},   {"lines", DisplayLines},  {"points", DisplayPoints},
        {"Flächen", DisplayFaces}, {"Linien", DisplayLines}, {"Punkte", DisplayPoints},
    };
    for (const auto& [name, mode] : known) {
        EXPECT_EQ(o::Style(name).value, mode) << name;
    }
    for (const std::string bad : {"Faces", "flächen", "wire", ""}) {
        EXPECT_EQ(Allowed(o::Style(bad)),
                  "erlaubt ist faces, lines oder points (oder Flächen, Linien, Punkte)")
            << bad;
    }
}

TEST(OptionValues, TurnsByNameOrByAngleAndAxis) {
    const o::Read<PendingRotation> up = o::Turn("up");
    ASSERT_TRUE(up);
    EXPECT_EQ(up.value->angle, 15.0f);
    EXPECT_EQ(up.value->axis.x, -1.0f);

    const o::Read<PendingRotation> free = o::Turn("-30,0,0.5,1");
    ASSERT_TRUE(free);
    EXPECT_EQ(free.value->angle, -30.0f);
    EXPECT_EQ(free.value->axis.y, 0.5f);
    EXPECT_EQ(free.value->axis.z, 1.0f);

    const std::string beyondFloat = "1" + std::string(40, '0') + ",1,0,0";
    for (const std::string& bad : std::vector<std::string>{
             "sideways", "10,0,0,0", "10,1,2", "10,1,2,3,4", "10,,1,0", "1e1,1,0,0", beyondFloat}) {
        EXPECT_EQ(Allowed(o::Turn(bad)),
                  "erlaubt ist up, down, left, right, up-left, up-right, down-left, down-right "
                  "oder GRAD,X,Y,Z aus schlichten endlichen Zahlen mit einer Achse, die nicht "
                  "null ist")
            << bad;
    }
}

TEST(OptionValues, ViewMatrixAndSize) {
    const o::Read<TMatrix> m = o::ViewMatrix("1,0,0,0,0,1,0,0,0,0,1,0,0,0,-5.5,1");
    ASSERT_TRUE(m);
    EXPECT_EQ((*m.value)[14], -5.5f);
    EXPECT_FALSE(o::ViewMatrix("1,0,0,0,0,1,0,0,0,0,1,0,0,0,1"));
    EXPECT_EQ(Allowed(o::ViewMatrix("1,0,0,0,0,1,0,0,0,0,1,0,0,0,1,x")),
              "erlaubt sind 16 endliche Zahlen, durch Kommas getrennt");

    const o::Read<o::Size> size = o::ViewSize("360x300", 400);
    ASSERT_TRUE(size);
    EXPECT_EQ(size.value->width, 360);
    EXPECT_EQ(size.value->height, 300);
    for (const std::string bad : {"401x300", "0x10", "10", "10x10x10", "10X10", "x10"}) {
        EXPECT_EQ(Allowed(o::ViewSize(bad, 400)),
                  "erlaubt ist BREITExHÖHE in Pixeln, jede Seite von 1 bis 400 (die Ansicht des "
                  "Fensters misst 515x434)")
            << bad;
    }
}

namespace {

// Every field the options name.
void ExpectSame(const o::State& a, const o::State& b) {
    EXPECT_EQ(a.cylinders, b.cylinders);
    EXPECT_EQ(a.variant, b.variant);
    EXPECT_EQ(a.partsDisplayMode, b.partsDisplayMode);
    EXPECT_EQ(a.displayMode, b.displayMode);
    EXPECT_EQ(a.clockwise, b.clockwise);
    EXPECT_EQ(a.crankAngle, b.crankAngle);
    EXPECT_EQ(a.stepWidth, b.stepWidth);
    EXPECT_EQ(a.zoom, b.zoom);
    EXPECT_EQ(a.colourBlind, b.colourBlind);
    EXPECT_EQ(a.viewMatrix, b.viewMatrix);
    ASSERT_EQ(a.turns.size(), b.turns.size());
    for (std::size_t i = 0; i < a.turns.size(); ++i) {
        EXPECT_EQ(a.turns[i].angle, b.turns[i].angle);
        EXPECT_EQ(a.turns[i].axis.x, b.turns[i].axis.x);
        EXPECT_EQ(a.turns[i].axis.y, b.turns[i].axis.y);
        EXPECT_EQ(a.turns[i].axis.z, b.turns[i].axis.z);
    }
    EXPECT_EQ(a.size.width, b.size.width);
    EXPECT_EQ(a.size.height, b.size.height);
    EXPECT_EQ(a.scale, b.scale);
}

// A command line read back by the table, as the exporter reads its own.
o::State ReadBack(const std::string& line) {
    o::State state;
    std::istringstream words(line);
    for (std::string name, text; words >> name >> text;) {
        const o::Option* option = o::Find(name.substr(2), o::Reader::CommandLine);
        if (option == nullptr) {
            ADD_FAILURE() << "no option " << name;
            continue;
        }
        EXPECT_FALSE(o::ReadInto(*option, text, o::Reader::CommandLine, state)) << name << text;
    }
    return state;
}

} // namespace

TEST(OptionTable, WhatIsWrittenReadsBackToTheSameState) {
    const o::State started;
    o::State everything;
    everything.cylinders = 12;
    everything.partsDisplayMode = DisplayLines;
    everything.displayMode = DisplayPoints;
    everything.clockwise = false;
    everything.crankAngle = 719;
    everything.stepWidth = 27;
    everything.zoom = 100.0f;
    everything.colourBlind = true;
    everything.viewMatrix =
        TMatrix{1e-7f, -0.8660254f, 0.5f, 0, 3.4e38f, 1, 0, 0, -1e-30f, 0, 1, 0, 0, 0, -7.25f, 1};
    everything.turns = {{15.0f, {-1.0f, 0.0f, 0.0f}}, {-0.1f, {1e-5f, 2.5f, -3.0f}}};
    everything.size = {999999, 1};
    everything.scale = 0.25;
    o::State faces = started;
    faces.partsDisplayMode = DisplayFaces; // named, though it is the start's
    faces.zoom = 1.0f;
    faces.scale = 16.0;
    o::State crossPlane = started;
    crossPlane.cylinders = 8;
    crossPlane.variant = 1;
    for (const o::State& state : {started, everything, faces, crossPlane}) {
        const std::string line = o::CommandLine(state);
        SCOPED_TRACE(line);
        ExpectSame(ReadBack(line), state);
    }
}

TEST(OptionTable, WrongValuesGetTheExportersAnswer) {
    struct Case {
        std::string option;
        std::string text;
        o::Reader reader;
        std::string allowed;
    };
    const std::string turns = "erlaubt ist up, down, left, right, up-left, up-right, down-left, "
                              "down-right oder GRAD,X,Y,Z aus schlichten endlichen Zahlen mit "
                              "einer Achse, die nicht null ist";
    const auto c = o::Reader::CommandLine;
    const auto link = o::Reader::Link;
    const std::vector<Case> cases = {
        {"layout", "7", link, "erlaubt ist einer der Werte 4, 6, 8, 10, 12"},
        // The layouts are chosen by --layout; a design's name is one of the further ones.
        {"design", "v8", c, "erlaubt ist einer der Namen v8-crossplane, v6-90, v10-90"},
        {"parts-style", "wire", c,
         "erlaubt ist faces, lines oder points (oder Flächen, Linien, Punkte)"},
        {"style", "Lines", link,
         "erlaubt ist faces, lines oder points (oder Flächen, Linien, Punkte)"},
        {"direction", "left", link, "erlaubt ist cw oder ccw"},
        {"angle", "+5", link, "erlaubt ist eine ganze Zahl von 0 bis 719"},
        {"step", "5", c, "erlaubt ist einer der Werte 4, 12, 18, 27"},
        {"zoom", "1e1", link, "erlaubt ist eine ganze Zahl von 1 bis 100"},
        {"view", "1,0", c, "erlaubt sind 16 endliche Zahlen, durch Kommas getrennt"},
        {"turn", "10,0,0,0", link, turns},
        {"size", "1000000x1", c,
         "erlaubt ist BREITExHÖHE in Pixeln, jede Seite von 1 bis 999999 (die Ansicht des "
         "Fensters misst 515x434)"},
        // A link's view stays within what a browser draws into.
        {"size", "8193x1", link,
         "erlaubt ist BREITExHÖHE in Pixeln, jede Seite von 1 bis 8192 (die Ansicht des "
         "Fensters misst 515x434)"},
        {"scale", "0", c, "erlaubt ist eine Zahl von 0.1 bis 16"},
    };
    for (const Case& k : cases) {
        const o::Option* option = o::Find(k.option, k.reader);
        ASSERT_NE(option, nullptr) << k.option;
        o::State state;
        const std::optional<o::Allowed> allowed = o::ReadInto(*option, k.text, k.reader, state);
        ASSERT_TRUE(allowed) << k.option << "=" << k.text;
        EXPECT_EQ(o::Filled(allowed->text, allowed->arguments), k.allowed) << k.option;
        ExpectSame(state, o::State{});
    }
    o::State state;
    EXPECT_FALSE(o::ReadInto(*o::Find("size", link), "8192x8192", link, state));
}

TEST(OptionTable, ADesignBringsItsCylindersAndIsWrittenOnlyForTheFurtherDesigns) {
    o::State state;
    EXPECT_FALSE(
        o::ReadInto(*o::Find("design", o::Reader::Link), "v10-90", o::Reader::Link, state));
    EXPECT_EQ(state.variant, 3);
    EXPECT_EQ(state.cylinders, 10);
    EXPECT_NE(o::CommandLine(state).find(" --layout 10 --design v10-90"), std::string::npos);
    state.variant = 0;
    EXPECT_EQ(o::CommandLine(state).find("--design"), std::string::npos);
}

TEST(OptionTable, ThePaletteIsWrittenOnlyWhenItIsTheColourBlindOne) {
    o::State state;
    EXPECT_EQ(o::CommandLine(state).find("--palette"), std::string::npos);
    state.colourBlind = true;
    EXPECT_NE(o::CommandLine(state).find(" --palette colour-blind"), std::string::npos);
}

TEST(OptionTable, ALinkNamesTheStateButNotThePicturesExactTurnOrScale) {
    for (const std::string name :
         {"layout", "style", "direction", "angle", "step", "zoom", "palette", "turn", "size"}) {
        EXPECT_NE(o::Find(name, o::Reader::Link), nullptr) << name;
    }
    for (const std::string name : {"parts-style", "view", "scale", "out", "lang", ""}) {
        EXPECT_EQ(o::Find(name, o::Reader::Link), nullptr) << name;
    }
    for (const o::Option& option : o::Table()) {
        EXPECT_EQ(o::Find(option.name, o::Reader::CommandLine), &option) << option.name;
    }
    EXPECT_EQ(o::Find("out", o::Reader::CommandLine), nullptr);
}
