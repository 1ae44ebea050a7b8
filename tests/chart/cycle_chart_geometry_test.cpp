// SPDX-License-Identifier: MIT
// Where the chart's pieces lie, as rectangles and angles: the cursor's label beside the scale's
// labels, what a move of the cursor paints again, and the crank angle under a click.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "chart_text_metrics.h"
#include "cycle_chart_painter.h"
#include "row_labels.h"

namespace chart {
namespace {

constexpr int Cycle = engine::WorkingCycle;

// The painter measures its text with Qt's fonts, which come with a GUI application; the
// offscreen platform gives them without a display, as in the exporter.
class QtFonts final : public testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[12] = "chart_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};
[[maybe_unused]] testing::Environment* const qtFonts =
    testing::AddGlobalTestEnvironment(new QtFonts);

// From a picture narrower than the window allows (scale labels only every 180 degrees) through
// the window's smallest and first canvas, the page's chart, to a large screen (the largest text).
const QSizeF Sizes[] = {{260, 240}, {460, 304}, {640, 414}, {640, 410}, {1900, 1000}};

ChartGeometry Layout(QSizeF size) {
    return LayoutChart(size.width(), size.height(), 6);
}

std::string Name(QSizeF size) {
    return std::to_string(int(size.width())) + "x" + std::to_string(int(size.height()));
}

std::string Where(QSizeF size, int angle) {
    return Name(size) + " at " + std::to_string(angle) + "°";
}

TEST(ScaleLabels, EveryNinetyDegreesWhereTheyFitElseEveryHundredEighty) {
    for (QSizeF size : Sizes) {
        const std::vector<ScaleLabel> labels = ScaleLabels(Layout(size));
        const int step = size.width() < 400 ? 180 : 90;
        ASSERT_EQ(labels.size(), std::size_t(Cycle / step + 1)) << Name(size);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i].angle, int(i) * step);
        }
    }
}

TEST(CursorTag, CoversNoScaleLabelAtAnyAngle) {
    for (QSizeF size : Sizes) {
        const ChartGeometry g = Layout(size);
        const std::vector<ScaleLabel> labels = ScaleLabels(g);
        for (int angle = 0; angle < Cycle; ++angle) {
            const Rect tag = CursorTag(g, angle);
            for (const ScaleLabel& label : labels) {
                ASSERT_FALSE(tag.intersects(label.box))
                    << Where(size, angle) << " covers the label " << label.angle << "°";
            }
        }
    }
}

// In its lane it reaches neither into the scale nor into the first row, and it stays whole at
// both ends of the cycle.
TEST(CursorTag, KeepsToItsLaneInsideTheChart) {
    for (QSizeF size : Sizes) {
        const ChartGeometry g = Layout(size);
        const Rect chart{0, 0, size.width(), size.height()};
        for (int angle = 0; angle < Cycle; ++angle) {
            const Rect tag = CursorTag(g, angle);
            ASSERT_GE(tag.top(), g.cursorLane.top()) << Where(size, angle);
            ASSERT_LE(tag.bottom(), g.cursorLane.bottom()) << Where(size, angle);
            ASSERT_TRUE(chart.contains(tag)) << Where(size, angle);
        }
    }
}

QImage Blank(const ChartGeometry& g) {
    QImage image(QSizeF(g.width, g.height).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

// The chart after the cursor moved from `from` to `to` as the window paints it: the picture
// at `from`, then only the two cursor areas painted again over the kept background.
QImage AfterMove(const ChartGeometry& g, const ChartData& data, ChartMoment moment, int from,
                 int to) {
    const ChartTexts texts = SourceChartTexts();
    QImage background = Blank(g);
    {
        QPainter painter(&background);
        PaintChartBackground(painter, g, data, texts, moment.ignitionStop);
    }
    QImage image = background;
    QPainter painter(&image);
    moment.crankAngle = from;
    PaintChartMoment(painter, g, data, texts, moment);
    const QRegion dirty =
        QRegion(ToQt(g.CursorArea(from)).toAlignedRect()) + ToQt(g.CursorArea(to)).toAlignedRect();
    painter.setClipRegion(dirty);
    painter.drawImage(0, 0, background);
    moment.crankAngle = to;
    PaintChartMoment(painter, g, data, texts, moment, dirty.boundingRect());
    return image;
}

QImage Fresh(const ChartGeometry& g, const ChartData& data, const ChartMoment& moment) {
    const ChartTexts texts = SourceChartTexts();
    QImage image = Blank(g);
    QPainter painter(&image);
    PaintChartBackground(painter, g, data, texts, moment.ignitionStop);
    PaintChartMoment(painter, g, data, texts, moment);
    return image;
}

// The smallest rectangle around every pixel in which the pictures differ.
QRect Differences(const QImage& a, const QImage& b) {
    QRect differ;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                differ |= QRect(x, y, 1, 1);
            }
        }
    }
    return differ;
}

std::string Name(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " +
           std::to_string(r.x()) + "," + std::to_string(r.y());
}

// What the cursor and its label left behind must lie in the areas painted again.
TEST(CursorArea, AMoveRepaintedInItLooksAsPaintedAfresh) {
    const std::pair<int, int> moves[] = {{300, 301}, {0, 719}, {719, 0}, {89, 90},
                                         {359, 360}, {5, 6},   {99, 100}};
    const ChartData data = BuildChart(ChartInput{});
    for (QSizeF size : {Sizes[0], Sizes[1], Sizes[3]}) {
        const ChartGeometry g = Layout(size);
        for (auto [from, to] : moves) {
            ChartMoment moment;
            moment.lastFired = 1;
            moment.crankAngle = to;
            const QRect differ =
                Differences(AfterMove(g, data, moment, from, to), Fresh(g, data, moment));
            EXPECT_TRUE(differ.isEmpty())
                << Where(size, from) << " to " << to << "°: stale pixels in " << Name(differ);
        }
    }
}

TEST(ChartGeometry, AngleAtIsTheDegreeUnderX) {
    for (QSizeF size : Sizes) {
        const ChartGeometry g = Layout(size);
        for (int angle = 0; angle < Cycle; ++angle) {
            for (double within : {0.1, 0.5, 0.9}) {
                ASSERT_EQ(g.AngleAt(g.X(angle + within)), angle) << Where(size, angle);
            }
        }
        // Beyond the ends, as a drag leaves the plot: the end's angle.
        EXPECT_EQ(g.AngleAt(g.plot.left()), 0);
        EXPECT_EQ(g.AngleAt(g.plot.left() - 40), 0);
        EXPECT_EQ(g.AngleAt(g.plot.right()), Cycle - 1);
        EXPECT_EQ(g.AngleAt(g.plot.right() + 40), Cycle - 1);
    }
}

TEST(ChartGeometry, AngleBandIsScaleCursorLaneAndRows) {
    for (QSizeF size : Sizes) {
        const ChartGeometry g = Layout(size);
        const double middle = g.X(360);
        const double rows = g.plot.center().y;
        const struct {
            const char* where;
            Point point;
            bool inBand;
        } cases[] = {
            {"a row", {middle, rows}, true},
            {"the scale", {g.X(100), g.scale.center().y}, true},
            {"the cursor lane", {g.X(600), g.cursorLane.center().y}, true},
            {"the plot's left edge", {g.plot.left(), rows}, true},
            {"the plot's right edge", {g.plot.right(), rows}, true},
            {"the scale's top edge", {middle, g.scale.top()}, true},
            {"the last row's bottom edge", {middle, g.plot.bottom()}, true},
            {"the header", {middle, g.header.center().y}, false},
            {"over the scale", {middle, g.scale.top() - 1}, false},
            {"under the rows", {middle, g.plot.bottom() + 1}, false},
            {"the legend", {middle, g.legend.center().y}, false},
            {"the cylinder numbers", {g.labels.center().x, rows}, false},
            {"left of the plot", {g.plot.left() - 1, rows}, false},
            {"right of the plot", {g.plot.right() + 1, rows}, false},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(g.InAngleBand(c.point), c.inBand) << c.where << " of " << Name(size);
        }
    }
}

TEST(ChartGeometry, RowAtIsTheRowOfTheBarOrNumberAtThePointsHeight) {
    for (QSizeF size : Sizes) {
        const ChartGeometry g = Layout(size);
        const double middle = g.X(360);
        const double gap = (g.Row(1).top() + g.Row(0).bottom()) / 2;
        const struct {
            const char* where;
            Point point;
            int row;
        } cases[] = {
            {"the first row", {middle, g.Row(0).center().y}, 0},
            {"the last row's bottom edge", {middle, g.Row(5).bottom()}, 5},
            {"a cylinder number", {g.labels.center().x, g.Row(3).center().y}, 3},
            {"between two rows", {middle, gap}, -1},
            {"the scale", {middle, g.scale.center().y}, -1},
            {"the legend", {middle, g.legend.center().y}, -1},
            {"right of the plot", {g.plot.right() + 1, g.Row(2).center().y}, -1},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(g.RowAt(c.point), c.row) << c.where << " of " << Name(size);
        }
    }
}

} // namespace
// Whatever the throw's word, in the sizes the chart is drawn at, every row names its throw
// whole inside the label column, which grows rather than let it reach the bars.
TEST(RowLabels, EveryThrowIsNamedInsideTheLabelColumn) {
    for (const char* word : {"Zapfen %1", "Kurbelwellenkröpfung %1"}) {
        ChartTexts texts = SourceChartTexts();
        texts.crankPin = word;
        for (int cylinders : {4, 6, 8, 10, 12}) {
            ChartInput input;
            input.cylinders = cylinders;
            const ChartData chart = BuildChart(input);
            for (QSizeF size : Sizes) {
                const ChartGeometry g = LayoutChart(size.width(), size.height(), chart, texts);
                const ChartScene scene = BuildScene(g, chart, texts, {});
                const std::string where =
                    Name(size) + " V" + std::to_string(cylinders) + " " + word;
                for (int row = 0; row < cylinders; ++row) {
                    const std::string pin = Arg(texts.crankPin, chart.rows[row].crankPin);
                    const auto named = std::find_if(
                        scene.background.begin(), scene.background.end(), [&](const Shape& s) {
                            return s.text == pin && g.Label(row).contains(s.box) &&
                                   TextWidth(s.text, s.font) <= s.box.width() + 0.01 &&
                                   LineHeight(s.font) <= s.box.height() + 0.01;
                        });
                    EXPECT_NE(named, scene.background.end()) << where << " row " << row;
                }
                EXPECT_LE(g.labels.right(), g.plot.left()) << where;
            }
        }
    }
}

} // namespace chart
