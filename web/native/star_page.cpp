// SPDX-License-Identifier: MIT
#include "star_page.h"

#include "chart_scene_json.h"
#include "cycle_chart_model.h"

namespace web {

StarPage::StarPage(chart::Translate translate)
    : translate_(std::move(translate)), texts_(chart::TranslateStarTexts(translate_)) {}

void StarPage::Retranslate() {
    texts_ = chart::TranslateStarTexts(translate_);
    stale_ = true;
}

bool StarPage::Follow(const core::Program& program, int lastFired, double width, double height) {
    // As the window's star canvas follows the chart's state (crank_star_canvas.cpp).
    const engine::EnginePose pose =
        engine::ComputePose(program.Engine, program.View.CrankAngle, program.Clockwise);
    const chart::CrankStar star = chart::BuildCrankStar(pose, lastFired);
    const bool same = star.engine.CylinderCount == star_.engine.CylinderCount &&
                      star.crankAngle == star_.crankAngle && star.clockwise == star_.clockwise &&
                      star.lastFired == star_.lastFired;
    if (!same || width != geometry_.width || height != geometry_.height) {
        stale_ = true;
    }
    star_ = star;
    geometry_ = chart::LayoutStar(width, height);
    const bool redraw = stale_;
    stale_ = false;
    return redraw;
}

std::string StarPage::ShapesJson() const {
    return chart::ShapesJson(chart::CrankStarShapes(geometry_, star_, texts_));
}

} // namespace web
