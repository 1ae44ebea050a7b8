// SPDX-License-Identifier: MIT
// Colour is never the only thing that tells a stroke in the chart: every band says its stroke,
// by name or short form, in either palette, at any size; its text stands out from the band
// under it by WCAG's 4.5:1 and the marks on the bands by 3:1 (contrast ratios of WCAG 2's
// relative luminance, chart/colour_contrast.h).

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart_scene.h"
#include "colour_contrast.h"

namespace chart {
namespace {

constexpr double TextContrast = 4.5;
constexpr double MarkContrast = 3.0;

struct Size {
    double width;
    double height;
};

// The window's chart at its start, one on a projector, one squeezed small, and a wide flat one
// whose rows are too low for the pin labels.
constexpr Size Sizes[] = {{640, 410}, {1600, 1000}, {420, 300}, {1200, 330}};
constexpr int Layouts[] = {4, 6, 8, 10, 12};
constexpr engine::Palette Palettes[] = {engine::Palette::Standard, engine::Palette::ColourBlind};

struct Case {
    ChartInput input;
    Size size;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (engine::Palette palette : Palettes) {
        for (int cylinders : Layouts) {
            for (bool clockwise : {true, false}) {
                for (Size size : Sizes) {
                    ChartInput input;
                    input.cylinders = cylinders;
                    input.clockwise = clockwise;
                    input.palette = palette;
                    cases.push_back({input, size});
                }
            }
        }
    }
    return cases;
}

std::string Describe(const Case& c) {
    return "V" + std::to_string(c.input.cylinders) + (c.input.clockwise ? " cw " : " ccw ") +
           std::to_string(int(c.size.width)) + "x" + std::to_string(int(c.size.height)) +
           (c.input.palette == engine::Palette::ColourBlind ? " colour-blind" : " standard");
}

Colour ColourOf(const engine::ChannelBytes& bytes) {
    return {static_cast<std::uint8_t>(bytes.red), static_cast<std::uint8_t>(bytes.green),
            static_cast<std::uint8_t>(bytes.blue)};
}

Colour ColourAt(const ChartRow& row, int angle) {
    const int a = (angle % engine::WorkingCycle + engine::WorkingCycle) % engine::WorkingCycle;
    for (const ColourRun& run : row.colours) {
        if (a >= run.angles.first && a <= run.angles.last) {
            return ColourOf(run.colour);
        }
    }
    return look::Paper;
}

// The texts drawn over row `index`'s bar, with the crank angles their letters span or, for a
// text on a tab of its own, the tab's angles and colour.
struct BandText {
    std::string text;
    double from;
    double to;
    Colour ink;
    std::optional<Colour> tab;
};

std::vector<BandText> TextsOnRow(const ChartScene& scene, const ChartGeometry& g, int index) {
    const Rect bar = g.Row(index);
    std::vector<BandText> texts;
    const Shape* before = nullptr;
    for (const Shape& s : scene.background) {
        const Shape* under = std::exchange(before, &s);
        const double middle = s.box.top() + s.box.height() / 2;
        if (s.kind != ShapeKind::Text || middle < bar.top() || middle > bar.bottom() ||
            s.anchor.x < bar.left() || s.anchor.x > bar.right()) {
            continue;
        }
        const double half = TextWidth(s.text, s.font) / 2;
        const auto angle = [&](double x) {
            return (x - g.plot.left()) / g.plot.width() * engine::WorkingCycle;
        };
        const bool onTab = under != nullptr && under->kind == ShapeKind::Box &&
                           under->box.left() <= s.anchor.x - half &&
                           under->box.right() >= s.anchor.x + half;
        if (onTab) {
            texts.push_back(
                {s.text, angle(under->box.left()), angle(under->box.right()), s.fill, under->fill});
        } else {
            texts.push_back(
                {s.text, angle(s.anchor.x - half), angle(s.anchor.x + half), s.fill, {}});
        }
    }
    return texts;
}

// A case's chart as the window draws it.
struct Drawn {
    ChartData chart;
    ChartGeometry geometry;
    ChartScene scene;
};

Drawn Draw(const Case& c, const ChartTexts& t) {
    ChartData chart = BuildChart(c.input);
    const ChartGeometry g =
        LayoutChart(c.size.width, c.size.height, static_cast<int>(chart.rows.size()));
    ChartScene scene = BuildScene(g, chart, t, {});
    return {std::move(chart), g, std::move(scene)};
}

TEST(ChartBandText, EveryBandSaysItsStroke) {
    const ChartTexts t = SourceChartTexts();
    for (const Case& c : Cases()) {
        const Drawn d = Draw(c, t);
        const ChartData& chart = d.chart;
        const ChartGeometry& g = d.geometry;
        const ChartScene& scene = d.scene;
        for (std::size_t i = 0; i < chart.rows.size(); ++i) {
            const std::vector<BandText> texts = TextsOnRow(scene, g, static_cast<int>(i));
            for (const StrokeBand& band : chart.rows[i].strokes) {
                const auto k = static_cast<std::size_t>(band.stroke);
                const bool said = std::any_of(texts.begin(), texts.end(), [&](const BandText& b) {
                    return (b.text == t.strokes[k] || b.text == t.strokeLetters[k]) &&
                           b.to > band.angles.first && b.from < band.angles.last + 1;
                });
                EXPECT_TRUE(said) << Describe(c) << ", row " << i << ", band from "
                                  << band.angles.first << " to " << band.angles.last;
            }
        }
    }
}

TEST(ChartBandText, ShortFormsDifferFromEachOther) {
    const ChartTexts t = SourceChartTexts();
    for (std::size_t a = 0; a < t.strokeLetters.size(); ++a) {
        for (std::size_t b = a + 1; b < t.strokeLetters.size(); ++b) {
            EXPECT_NE(t.strokeLetters[a], t.strokeLetters[b]);
        }
    }
}

TEST(ChartBandText, TextStandsOutFromEveryColourUnderIt) {
    const ChartTexts t = SourceChartTexts();
    for (const Case& c : Cases()) {
        const Drawn d = Draw(c, t);
        const ChartData& chart = d.chart;
        const ChartGeometry& g = d.geometry;
        const ChartScene& scene = d.scene;
        for (std::size_t i = 0; i < chart.rows.size(); ++i) {
            for (const BandText& text : TextsOnRow(scene, g, static_cast<int>(i))) {
                double worst = 21;
                for (int a = static_cast<int>(text.from); a < text.to; ++a) {
                    worst = std::min(worst, ContrastRatio(text.ink, ColourAt(chart.rows[i], a)));
                }
                if (text.tab) {
                    worst = ContrastRatio(text.ink, *text.tab);
                }
                EXPECT_GE(worst, TextContrast) << Describe(c) << ", row " << i << ", " << text.text;
            }
        }
    }
}

TEST(ChartBandText, MarksStandOutFromTheBandsBesideThem) {
    for (engine::Palette palette : Palettes) {
        for (int cylinders : Layouts) {
            for (int step : engine::StepTable) {
                ChartInput input;
                input.cylinders = cylinders;
                input.stepWidth = step;
                input.palette = palette;
                for (const ChartRow& row : BuildChart(input).rows) {
                    // The ignition's dark bar against the band on either side of it.
                    const int first = row.ignition.centre - (row.ignition.width - 1) / 2;
                    for (int beside : {first - 1, first + row.ignition.width}) {
                        EXPECT_GE(ContrastRatio(look::IgnitionInk, ColourAt(row, beside)),
                                  MarkContrast)
                            << "V" << cylinders << " step " << step << " cylinder " << row.cylinder
                            << " beside " << beside;
                    }
                    // An open wedge is light inside a dark outline: one of them stands out.
                    for (const DeadCentreMark& mark : row.deadCentres) {
                        if (mark.centre == engine::DeadCentre::IgnitionTop) {
                            continue;
                        }
                        const Colour under = ColourAt(row, mark.angle);
                        EXPECT_GE(std::max(ContrastRatio(look::Paper, under),
                                           ContrastRatio(look::Ink, under)),
                                  MarkContrast)
                            << "V" << cylinders << " cylinder " << row.cylinder << " at "
                            << mark.angle;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace chart
