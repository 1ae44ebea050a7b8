// SPDX-License-Identifier: MIT
// The worksheet as shapes: the blank chart's rows, numbers, throws and scale, the firing order
// and interval given or left blank, ink only, and the chart file as its answer.

#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "chart_file_scene.h"
#include "chart_svg.h"
#include "worksheet_svg.h"

namespace chart {
namespace {

const WorksheetTexts Texts =
    TranslateWorksheetTexts([](const char*, const char* source) { return std::string(source); });

struct Layout {
    int cylinders;
    int interval; // the textbook's even firing interval, 720° / z
};
constexpr Layout Layouts[] = {{4, 180}, {6, 120}, {8, 90}, {10, 72}, {12, 60}};

ChartInput InputOf(int cylinders, bool clockwise = true, int angle = 300) {
    ChartInput input;
    input.cylinders = cylinders;
    input.clockwise = clockwise;
    input.crankAngle = angle;
    return input;
}

std::vector<std::string> TextsOf(const std::vector<Shape>& shapes) {
    std::vector<std::string> out;
    for (const Shape& s : shapes) {
        if (s.kind == ShapeKind::Text) {
            out.push_back(s.text);
        }
    }
    return out;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

int Count(const std::vector<Shape>& shapes, ShapeKind kind) {
    return static_cast<int>(std::count_if(shapes.begin(), shapes.end(),
                                          [kind](const Shape& s) { return s.kind == kind; }));
}

TEST(Worksheet, IntervalsAreTheTextbooksInEitherDirection) {
    for (const Layout& layout : Layouts) {
        for (bool clockwise : {true, false}) {
            const std::vector<int> intervals =
                FiringIntervals(BuildChart(InputOf(layout.cylinders, clockwise)));
            ASSERT_EQ(int(intervals.size()), layout.cylinders);
            for (int interval : intervals) {
                EXPECT_EQ(interval, layout.interval) << "V" << layout.cylinders;
            }
        }
    }
    EXPECT_EQ(IntervalListText({120, 120, 120}), "120°");
    EXPECT_EQ(IntervalListText({90, 150, 90, 150}), "90° · 150° · 90° · 150°");
}

TEST(Worksheet, TheBlankChartHasEveryCylinderWithItsThrowAndTheScale) {
    for (const Layout& layout : Layouts) {
        const ChartData chart = BuildChart(InputOf(layout.cylinders));
        const Worksheet sheet =
            BuildWorksheet(InputOf(layout.cylinders), SourceChartTexts(), Texts, true);
        const std::vector<std::string> texts = TextsOf(sheet.exercise);
        for (const ChartRow& row : chart.rows) {
            EXPECT_TRUE(Has(texts, std::to_string(row.cylinder))) << row.cylinder;
            EXPECT_TRUE(Has(texts, "Zapfen " + std::to_string(row.crankPin))) << row.cylinder;
        }
        for (int angle = 0; angle <= 720; angle += 90) {
            EXPECT_TRUE(Has(texts, Degrees(angle))) << angle;
        }
        // One empty bar per row, and no stroke named: they are the student's to write.
        const int bars = static_cast<int>(
            std::count_if(sheet.exercise.begin(), sheet.exercise.end(), [](const Shape& s) {
                return s.kind == ShapeKind::Box && s.stroke == look::Ink;
            }));
        EXPECT_EQ(bars, layout.cylinders);
        EXPECT_FALSE(Has(texts, "Arbeiten"));
        // The grid stands at every dead centre of every row.
        std::vector<int> all;
        for (const ChartRow& row : chart.rows) {
            for (const DeadCentreMark& mark : row.deadCentres) {
                all.push_back(mark.angle);
            }
        }
        const std::vector<int> grid = DeadCentreAngles(chart);
        for (int angle : all) {
            EXPECT_TRUE(std::binary_search(grid.begin(), grid.end(), angle)) << angle;
        }
    }
}

TEST(Worksheet, FiringOrderAndIntervalAreGivenOrLeftBlank) {
    const ChartInput input = InputOf(6);
    const Worksheet given = BuildWorksheet(input, SourceChartTexts(), Texts, false);
    const Worksheet blank = BuildWorksheet(input, SourceChartTexts(), Texts, true);
    const std::string order = FiringOrderText(BuildChart(input));
    EXPECT_TRUE(Has(TextsOf(given.exercise), order));
    EXPECT_TRUE(Has(TextsOf(given.exercise), "120°"));
    EXPECT_FALSE(Has(TextsOf(blank.exercise), order));
    EXPECT_FALSE(Has(TextsOf(blank.exercise), "120°"));
    // In their place two lines to write on; the rows by number, so that none gives it away.
    EXPECT_EQ(Count(blank.exercise, ShapeKind::Line), Count(given.exercise, ShapeKind::Line) + 2);
    EXPECT_EQ(TextsOf(blank.exercise), [&] {
        std::vector<std::string> texts = TextsOf(given.exercise);
        texts.erase(std::find(texts.begin(), texts.end(), order));
        texts.erase(std::find(texts.begin(), texts.end(), "120°"));
        return texts;
    }());
}

TEST(Worksheet, TheExerciseIsInkOnWhite) {
    for (const Layout& layout : Layouts) {
        for (const Shape& s :
             BuildWorksheet(InputOf(layout.cylinders), SourceChartTexts(), Texts, true).exercise) {
            for (const Colour& c : {s.fill, s.stroke}) {
                EXPECT_TRUE(c.red == c.green && c.green == c.blue) << "V" << layout.cylinders;
            }
        }
    }
}

TEST(Worksheet, TheAnswerIsTheChartFile) {
    for (const Layout& layout : Layouts) {
        for (bool clockwise : {true, false}) {
            ChartInput input = InputOf(layout.cylinders, clockwise, 136);
            input.byNumber = true; // the window's sorting leaves the answer as the file has it
            const Worksheet sheet = BuildWorksheet(input, SourceChartTexts(), Texts, false);
            input.byNumber = false;
            EXPECT_EQ(SceneSvg(sheet.answerChart),
                      SceneSvg(ChartFileScene(input, SourceChartTexts())));
        }
    }
}

TEST(Worksheet, TheSvgHoldsBothSheetsAndTheChartAsTheFileWritesIt) {
    const ChartInput input = InputOf(8);
    const Worksheet sheet = BuildWorksheet(input, SourceChartTexts(), Texts, true);
    const std::string svg = WorksheetSvg(sheet, "Arbeitsblatt V8");
    const std::string chart = SceneSvg(ChartFileScene(input, SourceChartTexts()));
    const std::string open = "<g id=\"answer-chart\" transform=\"translate(81 120) scale(1.5)\">\n";
    EXPECT_NE(svg.find(open + chart + "</g>\n"), std::string::npos);

    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    QStringList groups;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("g")) {
            groups << xml.attributes().value("id").toString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(groups, QStringList({"exercise", "answer", "answer-chart"}));
}

} // namespace
} // namespace chart
