// SPDX-License-Identifier: MIT
#include "worksheet_svg.h"

#include <cmath>

#include "chart_svg.h"

namespace chart {

namespace {

// Room between the sheets, where one would cut them apart.
constexpr double SheetGap = 24;

std::string Group(const std::string& id, double x, double y, double scale,
                  const std::string& body) {
    std::string transform = "translate(" + SvgNumber(x) + " " + SvgNumber(y) + ")";
    if (scale != 1) {
        transform += " scale(" + SvgNumber(scale) + ")";
    }
    return "<g id=\"" + id + "\" transform=\"" + transform + "\">\n" + body + "</g>\n";
}

} // namespace

double SecondSheetTop() {
    return std::ceil(SheetHeight) + SheetGap;
}

std::string WorksheetSvg(const Worksheet& sheet, const std::string& title) {
    const std::string width = SvgNumber(SheetWidth);
    const std::string height = SvgNumber(SecondSheetTop() + SheetHeight);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
                      "\" font-family=\"" + SvgFontFamily() + "\">\n<title>" + SvgEscaped(title) +
                      "</title>\n";
    out += Group("exercise", 0, 0, 1, ShapesSvg(sheet.exercise));
    out += Group("answer", 0, SecondSheetTop(), 1,
                 ShapesSvg(sheet.answer) + Group("answer-chart", AnswerX, AnswerY, AnswerScale,
                                                 SceneSvg(sheet.answerChart)));
    return out + "</svg>\n";
}

} // namespace chart
