// SPDX-License-Identifier: MIT
// The page's JavaScript API to the working-cycle chart: a ChartPage that follows the program
// and hands over its shapes as JSON, which the page's canvas draws as they are.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "chart_look.h"
#include "chart_page.h"
#include "web_program.h"

namespace web {

namespace {

using emscripten::val;

// `translate` is the page's tr(context, source).
ChartPage* MakeChartPage(val translate) {
    return new ChartPage([translate](const char* context, const char* source) {
        return translate(std::string(context), std::string(source)).as<std::string>();
    });
}

bool Follow(ChartPage& chart, WebProgram& program, bool byNumber, double width, double height) {
    return chart.Follow(program.Core(), program.Prediction(), byNumber, width, height);
}

// The chart's typeface as CSS names it.
std::string FontFamily() {
    std::string out;
    for (const char* family : chart::look::FontFamilies) {
        const std::string name = family;
        const bool quoted = name.find(' ') != std::string::npos;
        out += (out.empty() ? "" : ", ") + (quoted ? "\"" + name + "\"" : name);
    }
    return out;
}

} // namespace

EMSCRIPTEN_BINDINGS(chart) {
    using emscripten::class_;
    using emscripten::function;
    class_<ChartPage>("ChartPage")
        .constructor(&MakeChartPage, emscripten::allow_raw_pointers())
        .function("follow", &Follow)
        .function("retranslate", &ChartPage::Retranslate)
        .function("backgroundJson", &ChartPage::BackgroundJson)
        .function("momentJson", &ChartPage::MomentJson)
        .function("sceneJson", &ChartPage::SceneJson)
        .function("svg", &ChartPage::Svg)
        .function("printSvg", &ChartPage::PrintSvg)
        .function("worksheetSvg", &ChartPage::WorksheetSvg)
        .function("angleAt", &ChartPage::AngleAt)
        .function("angleAlong", &ChartPage::AngleAlong);
    function("chartFontFamily", &FontFamily);
}

} // namespace web
