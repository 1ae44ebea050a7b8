// SPDX-License-Identifier: MIT
#pragma once
// The page's working-cycle chart: what the window's chart canvas keeps (the rows, the layout,
// the texts) for the page's canvas, which only draws the shapes it is handed and asks what
// lies under the pointer.

#include <string>

#include "chart_scene.h"
#include "core_program.h"
#include "prediction.h"

namespace web {

class ChartPage {
public:
    explicit ChartPage(chart::Translate translate);

    // The core's state at `width` x `height` CSS pixels, the rows by number or in firing order;
    // true when the still parts changed and must be drawn again.
    // What a student predicting the firing order is still to answer stays hidden.
    bool Follow(const core::Program& program, const core::Prediction& prediction, bool byNumber,
                double width, double height);
    // The texts again, in the language the translation now gives.
    void Retranslate();

    std::string BackgroundJson() const;
    // {"cover": [...], "highlight": [...], "cursor": [...]}
    std::string MomentJson() const;
    std::string SceneJson() const;
    std::string Svg() const;
    // The chart as printed on a page whose printable area is `width` x `height` CSS pixels,
    // its title line dated as given.
    std::string PrintSvg(double width, double height, int year, int month, int day) const;
    // The worksheet of the state followed, both sheets in one SVG, as the exporter writes it.
    std::string WorksheetSvg(bool blanks) const;

    // The crank angle a press at (x, y) chooses, or -1 outside the angle band.
    int AngleAt(double x, double y) const;
    // The angle a drag that began in the band chooses at x, beyond the plot the end's.
    int AngleAlong(double x) const;

private:
    chart::ChartScene Scene() const;

    chart::Translate translate_;
    chart::ChartTexts texts_;
    chart::ChartData data_;
    chart::ChartGeometry geometry_;
    chart::ChartMoment moment_;
    bool hasData_ = false;
    bool stale_ = true; // the still parts wait to be drawn again
};

} // namespace web
