// SPDX-License-Identifier: MIT
#include "print_sheet.h"

#include "engine_facts.h"
#include "row_labels.h"
#include "translatable.h"

namespace chart {

namespace {

constexpr char Context[] = "PrintedChart";

// The title line: its text's size, the rule under it and the room down to the chart.
constexpr double TitlePx = 13;
constexpr double RuleGap = 4;
constexpr double RuleWidth = 0.75;
constexpr double ChartGap = 10;

std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

void Move(std::vector<Shape>& shapes, double dy) {
    for (Shape& s : shapes) {
        s.box.y += dy;
        s.anchor.y += dy;
        for (Point& p : s.points) {
            p.y += dy;
        }
    }
}

std::vector<Shape> TitleLine(double width, const ChartData& chart, const ChartTexts& chartTexts,
                             const PrintTexts& texts, Date date) {
    const TextFont font = FontOf(TitlePx);
    const Rect line{0, 0, width, LineHeight(font)};
    const std::string dateText = DateText(texts, date);
    const std::string chartTitle =
        Arg(Arg(chartTexts.title, chart.input.cylinders), chart.bankAngle);
    const std::string title = Arg(Arg(texts.title, chartTitle), FiringOrderText(chart));
    const double room = width - TextWidth(dateText, font) - TitlePx;
    std::vector<Shape> out;
    out.push_back(
        TextShape(line, Elided(title, font, room), look::Ink, font, HAlign::Left, VAlign::Middle));
    out.push_back(TextShape(line, dateText, look::Ink, font, HAlign::Right, VAlign::Middle));
    Shape rule;
    rule.kind = ShapeKind::Line;
    const double y = line.bottom() + RuleGap;
    rule.points = {{0, y}, {width, y}};
    rule.stroke = look::SoftInk;
    rule.lineWidth = RuleWidth;
    out.push_back(std::move(rule));
    return out;
}

} // namespace

PrintTexts TranslatePrintTexts(const Translate& translate) {
    PrintTexts t;
    t.title = translate(Context, QT_TRANSLATE_NOOP("PrintedChart", "%1   ·   Zündfolge %2"));
    t.date = translate(Context, QT_TRANSLATE_NOOP("PrintedChart", "gedruckt am %1.%2.%3"));
    return t;
}

std::string DateText(const PrintTexts& texts, Date date) {
    return Arg(Arg(Arg(texts.date, TwoDigits(date.day)), TwoDigits(date.month)),
               std::to_string(date.year));
}

ChartScene PrintScene(double width, double height, const ChartData& chart,
                      const ChartTexts& chartTexts, const PrintTexts& texts,
                      const ChartMoment& moment, Date date) {
    std::vector<Shape> title = TitleLine(width, chart, chartTexts, texts, date);
    const double top = LineHeight(FontOf(TitlePx)) + RuleGap + ChartGap;
    // The printable area keeps the paper's margin already.
    constexpr double NoMargin = 0;
    ChartScene scene = BuildScene(LayoutChart(width, height - top, chart, chartTexts, NoMargin),
                                  chart, chartTexts, moment, ChartStyle::Print);
    for (std::vector<Shape>* part :
         {&scene.background, &scene.highlight, &scene.cover, &scene.cursor}) {
        Move(*part, top);
    }
    for (Rect* area : {&scene.highlightArea, &scene.coverArea, &scene.cursorArea}) {
        area->y += top;
    }
    // The chart's paper is the page's: the title line lies on it.
    title.insert(title.begin(), scene.background.front());
    title.front().box = Rect{0, 0, width, height};
    scene.background.erase(scene.background.begin());
    scene.background.insert(scene.background.begin(), title.begin(), title.end());
    scene.width = width;
    scene.height = height;
    return scene;
}

} // namespace chart
