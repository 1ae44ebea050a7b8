// SPDX-License-Identifier: MIT
// The option rules the exporter and the page share: what each accepts, and the one line that
// says what is allowed when it refuses (German here; the exporter translates its template).
#include <gtest/gtest.h>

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
