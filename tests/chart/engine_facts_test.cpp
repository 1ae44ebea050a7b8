// SPDX-License-Identifier: MIT
// The words that name each engine, against the throws the crankshaft is built with and against
// textbook crank types; and the chart's header, which shows them.

#include "engine_facts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_scene.h"
#include "chart_text_metrics.h"

namespace chart {
namespace {

engine::EngineState Layout(int cylinders) {
    engine::EngineState state;
    state.SetLayout(cylinders);
    return state;
}

EngineTexts Source() {
    return TranslateEngineTexts(
        [](const char*, const char* source) { return std::string(source); });
}

// Flat-plane cranks for the V4 (a 180-degree V, pins shared) and the V8; evenly spread pins for
// the V6 and V10, as their bank angles need for even firing with shared pins; pairs at 120 for
// the V12, each bank crank like a straight six.
TEST(EngineFacts, CrankTypeIsReadOffTheBuiltThrows) {
    struct Case {
        int cylinders;
        std::vector<int> turns;
        bool flat;
        std::string text;
        std::string interval;
        std::string banks;
    };
    const Case cases[] = {
        {4,
         {0, 180},
         true,
         "flache Kurbelwelle, Hubzapfen 180° versetzt",
         "720°/4 = 180°",
         "1–2 3–4"},
        {6, {0, 120, 240}, false, "Hubzapfen je 120° versetzt", "720°/6 = 120°", "1–3 4–6"},
        {8,
         {0, 180, 180, 0},
         true,
         "flache Kurbelwelle, Hubzapfen 180° versetzt",
         "720°/8 = 90°",
         "1–4 5–8"},
        {10,
         {0, 216, 144, 72, 288},
         false,
         "Hubzapfen je 72° versetzt",
         "720°/10 = 72°",
         "1–5 6–10"},
        {12,
         {0, 240, 120, 120, 240, 0},
         false,
         "Hubzapfen paarweise, je 120° versetzt",
         "720°/12 = 60°",
         "1–6 7–12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "V" << c.cylinders);
        const engine::EngineState e = Layout(c.cylinders);
        const CrankType type = CrankTypeOf(e);
        EXPECT_EQ(type.turns, c.turns);
        EXPECT_EQ(type.Flat(), c.flat);
        EXPECT_EQ(CrankTypeText(e, Source()), c.text);
        EXPECT_EQ(FiringIntervalText(e), c.interval);
        EXPECT_EQ(BankCylinders(e, 1) + " " + BankCylinders(e, 2), c.banks);
        const auto lines = EngineLines(e, Source());
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], (std::vector<std::string>{c.text, "2 Pleuel je Hubzapfen",
                                                      "Zündung alle " + c.interval}));
    }
}

TEST(EngineFacts, HelpTableHasARowPerLayoutWithItsFirstIgnition) {
    const std::string html = EngineHelpHtml(Source());
    for (const char* row : {"<td>V4</td><td>180°</td><td>720°/4 = 180°</td>",
                            "<td>V6</td><td>120°</td><td>720°/6 = 120°</td>",
                            "<td>V12</td><td>60°</td><td>720°/12 = 60°</td>",
                            "<td>1-4-2-5-3-6</td><td>zündet bei 120°</td>"}) {
        EXPECT_NE(html.find(row), std::string::npos) << row;
    }
    EXPECT_EQ(html.find("%"), std::string::npos); // every placeholder filled
}

std::vector<std::string> HeaderTexts(double width, int cylinders, int variant = 0) {
    ChartInput input;
    input.cylinders = cylinders;
    input.variant = variant;
    const ChartScene scene = BuildScene(width, 440, BuildChart(input), SourceChartTexts(), {});
    std::vector<std::string> texts;
    const ChartGeometry g = LayoutChart(width, 440, cylinders);
    for (const Shape& s : scene.background) {
        if (s.kind == ShapeKind::Text && g.header.contains(s.box)) {
            texts.push_back(s.text);
        }
    }
    return texts;
}

// Wide, the header names everything; narrow, it keeps whole parts and stays inside.
TEST(EngineFacts, HeaderNamesTheEngineInAsManyWholePartsAsFit) {
    const std::vector<std::string> wide = HeaderTexts(1900, 8);
    ASSERT_EQ(wide.size(), 4u);
    EXPECT_NE(wide[1].find("Zündabstand 90°"), std::string::npos);
    EXPECT_EQ(wide[2], "flache Kurbelwelle, Hubzapfen 180° versetzt   ·   2 Pleuel je Hubzapfen   "
                       "·   Zündung alle 720°/8 = 90°");
    EXPECT_EQ(wide[3], "Zylinder 1–4 linke Bank, 5–8 rechte Bank, vom freien Ende aus gezählt und "
                       "gesehen");
    // At the chart window's first size every layout shows its whole first line.
    for (int cylinders : engine::Layouts) {
        const std::vector<std::string> shown = HeaderTexts(640, cylinders);
        EXPECT_NE(shown[2].find("Zündung alle 720°/"), std::string::npos) << shown[2];
    }
    const std::vector<std::string> narrow = HeaderTexts(300, 8);
    ASSERT_EQ(narrow.size(), 4u);
    EXPECT_EQ(narrow[2], "flache Kurbelwelle, Hubzapfen 180° versetzt");
    const ChartGeometry g = LayoutChart(300, 440, 8);
    for (const std::string& text : narrow) {
        EXPECT_LE(TextWidth(text, FontOf(g.fontPx * look::SubtitleScale)), g.header.width())
            << text;
    }
}

// The further designs name their crank and their intervals overall and per bank, uneven as
// they are, in the header as in the help.
TEST(EngineFacts, DesignsNameTheirCrankAndUnevenIntervals) {
    struct Case {
        int variant;
        int cylinders;
        std::string details;
        std::string crank;
        std::string banks;
    };
    const Case cases[] = {
        {1, 8, "Zündfolge 1-5-4-8-6-3-7-2   ·   Zündabstand 90°",
         "Kreuzebenen-Kurbelwelle, Hubzapfen 90° versetzt   ·   Zündabstand 720°/8 = 90°",
         "je Bank 180°/270°/180°/90° links, 180°/90°/180°/270° rechts"},
        {2, 6, "Zündfolge 1-4-2-5-3-6   ·   Zündabstand 90°/150°",
         "Hubzapfen je 120° versetzt   ·   Zündabstand 90°/150°", "je Bank 240°"},
        {3, 10, "Zündfolge 1-6-2-7-4-9-5-10-3-8   ·   Zündabstand 90°/54°",
         "Hubzapfen je 72° versetzt   ·   Zündabstand 90°/54°", "je Bank 144°"},
    };
    const std::string html = EngineHelpHtml(Source());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cylinders);
        const std::vector<std::string> header = HeaderTexts(1900, c.cylinders, c.variant);
        ASSERT_EQ(header.size(), 4u);
        EXPECT_EQ(header[1].rfind(c.details, 0), 0u) << header[1];
        EXPECT_EQ(header[2].rfind(c.crank, 0), 0u) << header[2];
        EXPECT_EQ(header[3].rfind(c.banks, 0), 0u) << header[3];
        engine::EngineState e;
        e.SetDesign(c.variant);
        EXPECT_NE(html.find(CrankTypeText(e, Source())), std::string::npos);
    }
    EXPECT_NE(html.find("<td>90°/150°</td><td>240° · 240°</td>"), std::string::npos);
    EXPECT_EQ(html.find("%"), std::string::npos);
}

} // namespace
} // namespace chart
