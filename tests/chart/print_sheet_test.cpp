// SPDX-License-Identifier: MIT
// The chart as printed: the title line with the engine, its firing order and the day, the chart
// under it filling the printable area, white paper and light bands that carry their strokes'
// names instead of the gas's colours.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart_look.h"
#include "print_sheet.h"

namespace chart {
namespace {

const PrintTexts Texts =
    TranslatePrintTexts([](const char*, const char* source) { return std::string(source); });

// A4 in landscape within margins of a centimetre, in the chart's pixels.
constexpr double Width = 277.0 / 25.4 * 96.0;
constexpr double Height = 190.0 / 25.4 * 96.0;
constexpr Date Day{2027, 1, 2};

ChartMoment MomentOf(const ChartData& chart, int angle) {
    ChartMoment moment;
    moment.crankAngle = angle;
    moment.lastFired = chart.firingOrder.front();
    return moment;
}

std::vector<const Shape*> All(const ChartScene& scene) {
    std::vector<const Shape*> out;
    for (const auto* part : {&scene.background, &scene.highlight, &scene.cover, &scene.cursor}) {
        for (const Shape& s : *part) {
            out.push_back(&s);
        }
    }
    return out;
}

bool Shows(const ChartScene& scene, const std::string& text) {
    const std::vector<const Shape*> shapes = All(scene);
    return std::any_of(shapes.begin(), shapes.end(), [&](const Shape* s) {
        return s->kind == ShapeKind::Text && s->text == text;
    });
}

TEST(PrintSheet, TheDateIsWrittenAsTheLanguageWritesIt) {
    EXPECT_EQ(DateText(Texts, Day), "gedruckt am 02.01.2027");
    PrintTexts english = Texts;
    english.date = "printed %3-%2-%1";
    EXPECT_EQ(DateText(english, {2027, 11, 30}), "printed 2027-11-30");
}

// The title line first, then the chart down to the bottom of the area, nothing beyond it.
TEST(PrintSheet, TheChartFillsTheAreaUnderItsTitleLine) {
    for (const int cylinders : {4, 6, 8, 10, 12}) {
        ChartInput input;
        input.cylinders = cylinders;
        const ChartData chart = BuildChart(input);
        const ChartScene scene =
            PrintScene(Width, Height, chart, SourceChartTexts(), Texts, MomentOf(chart, 100), Day);
        const std::string where = "V" + std::to_string(cylinders);
        EXPECT_EQ(scene.width, Width);
        EXPECT_EQ(scene.height, Height);
        const std::string title = Arg(Arg(SourceChartTexts().title, cylinders), chart.bankAngle) +
                                  "   ·   Zündfolge " + FiringOrderText(chart);
        EXPECT_TRUE(Shows(scene, title)) << where;
        EXPECT_TRUE(Shows(scene, "gedruckt am 02.01.2027")) << where;
        Rect reach;
        bool first = true;
        for (const Shape* s : All(scene)) {
            Rect box = s->box;
            if (!s->points.empty()) {
                box = Rect::Between(s->points.front(), s->points.front());
                for (const Point& p : s->points) {
                    box = box.united(Rect::Between(p, p));
                }
            }
            reach = first ? box : reach.united(box);
            first = false;
        }
        const double edge = 0.5; // half the widest outline
        EXPECT_GE(reach.left(), -edge) << where;
        EXPECT_GE(reach.top(), -edge) << where;
        EXPECT_LE(reach.right(), Width + edge) << where;
        EXPECT_LE(reach.bottom(), Height + edge) << where;
        // The legend sits at the bottom, the 720° label at the right.
        const auto last = std::find_if(scene.background.rbegin(), scene.background.rend(),
                                       [](const Shape& s) { return s.kind == ShapeKind::Text; });
        ASSERT_NE(last, scene.background.rend());
        EXPECT_GT(last->box.bottom(), Height * 0.95) << where;
    }
}

// Every band in a light tint of its stroke and named, on white; no colour of the gas.
TEST(PrintSheet, BandsAreLightTintsWithTheirStrokesNames) {
    ChartInput input;
    input.cylinders = 6;
    const ChartData chart = BuildChart(input);
    const ChartTexts texts = SourceChartTexts();
    const ChartScene scene =
        PrintScene(Width, Height, chart, texts, Texts, MomentOf(chart, 0), Day);
    EXPECT_EQ(scene.background.front().fill, look::PrintPaper);
    const std::vector<Colour> tints(std::begin(look::PrintStrokeFills),
                                    std::end(look::PrintStrokeFills));
    int bands = 0;
    for (const Shape& s : scene.background) {
        if (s.kind == ShapeKind::Box && s.crisp) {
            EXPECT_NE(std::find(tints.begin(), tints.end(), s.fill), tints.end());
            ++bands;
        }
    }
    int strokes = 0;
    for (const ChartRow& row : chart.rows) {
        strokes += static_cast<int>(row.strokes.size());
    }
    EXPECT_EQ(bands, strokes);
    // Light enough to print as a pale grey under dark ink: a luma well above mid-grey.
    constexpr double LightTint = 165.0;
    for (const Colour& tint : tints) {
        EXPECT_GT(0.299 * tint.red + 0.587 * tint.green + 0.114 * tint.blue, LightTint);
    }
    // Each row names each stroke, whole or, on a band cut by the chart's end, shortened.
    const std::string ellipsis = "…";
    const auto names = [&](const std::string& text, const std::string& name) {
        if (text == name) {
            return true;
        }
        const std::size_t cut = text.size() - std::min(text.size(), ellipsis.size());
        return text.size() > ellipsis.size() && text.substr(cut) == ellipsis &&
               name.compare(0, cut, text, 0, cut) == 0;
    };
    for (const std::string& name : texts.strokes) {
        const std::vector<const Shape*> shapes = All(scene);
        EXPECT_GE(std::count_if(shapes.begin(), shapes.end(),
                                [&](const Shape* s) { return names(s->text, name); }),
                  static_cast<long>(chart.rows.size()))
            << name;
    }
}

} // namespace
} // namespace chart
