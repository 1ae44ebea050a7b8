// SPDX-License-Identifier: MIT
#include "chart_page.h"

#include "chart_scene_json.h"
#include "chart_svg.h"
#include "print_sheet.h"
#include "row_labels.h"
#include "worksheet_svg.h"

namespace web {

namespace {

bool SameRows(const chart::ChartInput& a, const chart::ChartInput& b) {
    return a.cylinders == b.cylinders && a.variant == b.variant && a.stepWidth == b.stepWidth &&
           a.clockwise == b.clockwise && a.byNumber == b.byNumber && a.palette == b.palette;
}

} // namespace

ChartPage::ChartPage(chart::Translate translate)
    : translate_(std::move(translate)), texts_(chart::TranslateChartTexts(translate_)) {}

void ChartPage::Retranslate() {
    texts_ = chart::TranslateChartTexts(translate_);
    stale_ = true;
}

bool ChartPage::Follow(const core::Program& program, const core::Prediction& prediction,
                       bool byNumber, double width, double height) {
    // As the window's chart follows the main window (main_window_chart.cpp).
    chart::ChartInput input;
    input.cylinders = program.Engine.CylinderCount;
    input.variant = program.Engine.Variant;
    input.stepWidth = program.Engine.StepWidth;
    input.clockwise = program.Clockwise;
    input.crankAngle = program.View.CrankAngle;
    input.byNumber = byNumber;
    input.palette = program.Palette();
    chart::ChartMoment moment;
    moment.crankAngle = program.View.CrankAngle;
    moment.lastFired = prediction.ShownCylinder(program.LastFired());
    moment.ignitionStop = program.IgnitionStop();
    moment.hideAhead = prediction.HidesAhead();
    moment.hideCursorAngle = prediction.HidesCursorAngle();

    if (!hasData_ || !SameRows(input, data_.input)) {
        data_ = chart::BuildChart(input);
        hasData_ = true;
        stale_ = true;
    }
    if (stale_ || width != geometry_.width || height != geometry_.height ||
        moment.ignitionStop != moment_.ignitionStop) {
        geometry_ = chart::LayoutChart(width, height, data_, texts_);
        stale_ = true;
    }
    moment_ = moment;
    const bool redraw = stale_;
    stale_ = false;
    return redraw;
}

std::string ChartPage::BackgroundJson() const {
    return chart::ShapesJson(
        chart::BackgroundShapes(geometry_, data_, texts_, moment_.ignitionStop));
}

std::string ChartPage::MomentJson() const {
    const int row = chart::RowOf(data_, moment_.lastFired);
    const std::vector<chart::Shape> highlight =
        row >= 0 ? chart::HighlightShapes(geometry_, data_, texts_, row)
                 : std::vector<chart::Shape>();
    const std::vector<chart::Shape> cover =
        moment_.hideAhead ? chart::CoverShapes(geometry_, moment_.crankAngle, data_.input.clockwise,
                                               moment_.hideCursorAngle)
                          : std::vector<chart::Shape>();
    return "{\"cover\":" + chart::ShapesJson(cover) +
           ",\"highlight\":" + chart::ShapesJson(highlight) +
           ",\"cursor\":" + chart::ShapesJson(chart::CursorShapes(geometry_, moment_.crankAngle)) +
           "}";
}

chart::ChartScene ChartPage::Scene() const {
    return chart::BuildScene(geometry_, data_, texts_, moment_);
}

std::string ChartPage::SceneJson() const {
    return chart::SceneJson(Scene());
}

std::string ChartPage::Svg() const {
    return chart::ChartSvg(Scene(), chart::Arg(texts_.fileTitle, data_.input.cylinders));
}

std::string ChartPage::PrintSvg(double width, double height, int year, int month, int day) const {
    const chart::ChartScene sheet =
        chart::PrintScene(width, height, data_, texts_, chart::TranslatePrintTexts(translate_),
                          moment_, {year, month, day});
    return chart::ChartSvg(sheet, chart::Arg(texts_.fileTitle, data_.input.cylinders));
}

std::string ChartPage::WorksheetSvg(bool blanks) const {
    const chart::WorksheetTexts texts = chart::TranslateWorksheetTexts(translate_);
    const chart::Worksheet sheet = chart::BuildWorksheet(data_.input, texts_, texts, blanks);
    return chart::WorksheetSvg(sheet, chart::Arg(texts.fileTitle, data_.input.cylinders));
}

int ChartPage::AngleAt(double x, double y) const {
    return hasData_ && geometry_.InAngleBand({x, y}) ? geometry_.AngleAt(x) : -1;
}

int ChartPage::AngleAlong(double x) const {
    return geometry_.AngleAt(x);
}

} // namespace web
