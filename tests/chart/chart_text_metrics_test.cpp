// SPDX-License-Identifier: MIT
// The chart's own text widths against Qt's, for every text the chart lays out, in both
// languages and at every size it uses: where they agree, the window's chart lies exactly where
// Qt's metrics would put it, and the page (which measures with the same table) with it.

#include <QFontMetricsF>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_text_metrics.h"
#include "cycle_chart_painter.h"
#include "translations.h"

namespace chart {
namespace {

// From the smallest crank-pin label to the largest title.
constexpr int SmallestPixels = 1;
constexpr int LargestPixels = 30;

std::vector<std::string> TextsOf(const ChartTexts& t) {
    std::vector<std::string> texts = {
        Arg(Arg(t.title, 12), 60),
        Arg(Arg(Arg(Arg(t.details, "1-12-5-8-3-10-6-7-2-11-4-9"), Degrees(60)), Degrees(27)),
            t.anticlockwise),
        t.clockwise,
        t.stop,
        t.cylinders,
        Arg(t.crankPin, 6),
        t.ignition,
        t.ignitionStop,
        t.crankAngle,
        t.lastFired,
        "…",
        "1-5-3-6-2-4…"};
    texts.insert(texts.end(), t.strokes.begin(), t.strokes.end());
    for (int angle = 0; angle <= 720; angle += 7) {
        texts.push_back(Degrees(angle));
    }
    return texts;
}

TEST(ChartTextMetrics, WidthsAndHeightsAreQtsForDejaVuSans) {
    for (core::Language language : {core::Language::German, core::Language::English}) {
        i18n::SetLanguage(language);
        for (const std::string& text : TextsOf(QtChartTexts())) {
            for (int pixels = SmallestPixels; pixels <= LargestPixels; ++pixels) {
                for (bool bold : {false, true}) {
                    const TextFont font{pixels, bold};
                    const QFontMetricsF qt(QtFont(font));
                    const std::string where =
                        text + " at " + std::to_string(pixels) + (bold ? " px bold" : " px");
                    ASSERT_EQ(TextWidth(text, font),
                              qt.horizontalAdvance(QString::fromStdString(text)))
                        << where;
                    ASSERT_EQ(Ascent(font), qt.ascent()) << where;
                    ASSERT_EQ(LineHeight(font), qt.height()) << where;
                }
            }
        }
    }
    i18n::SetLanguage(core::Language::German);
}

TEST(ChartTextMetrics, ElidingCutsAtTheEndAndFitsAsQtDoes) {
    const std::string text = "Zündfolge 1-5-3-6-2-4   ·   Zündabstand 120°";
    for (int pixels : {9, 13, 22}) {
        const TextFont font{pixels, false};
        const QFontMetricsF qt(QtFont(font));
        for (double width : {0.0, 20.0, 60.0, 150.0, 400.0, 1000.0}) {
            const std::string elided = Elided(text, font, width);
            EXPECT_EQ(QString::fromStdString(elided),
                      qt.elidedText(QString::fromStdString(text), Qt::ElideRight, width))
                << pixels << " px into " << width;
        }
    }
}

} // namespace
} // namespace chart
