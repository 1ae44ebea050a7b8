// SPDX-License-Identifier: MIT
// The chart's SVG: a well-formed document at the chart's size with one element per shape of
// the scene, its texts escaped and their runs of spaces kept.

#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "chart_svg.h"

namespace chart {
namespace {

TEST(ChartSvg, OneElementPerShapeInAWellFormedDocument) {
    ChartMoment moment;
    moment.crankAngle = 300;
    moment.lastFired = 4;
    moment.ignitionStop = true;
    const ChartScene scene =
        BuildScene(640, 410, BuildChart(ChartInput{}), SourceChartTexts(), moment);
    const std::string svg = ChartSvg(scene, "Taktdiagramm <V6> & mehr");

    std::map<ShapeKind, int> shapes;
    for (const auto* list : {&scene.background, &scene.highlight, &scene.cursor}) {
        for (const Shape& s : *list) {
            ++shapes[s.kind];
        }
    }
    const std::map<QString, ShapeKind> kinds = {{"rect", ShapeKind::Box},
                                                {"line", ShapeKind::Line},
                                                {"polygon", ShapeKind::Polygon},
                                                {"text", ShapeKind::Text}};
    std::map<ShapeKind, int> elements;
    QString title;
    bool detailsKeepSpaces = false;
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QString name = xml.name().toString();
        if (name == "svg") {
            EXPECT_EQ(xml.attributes().value("viewBox").toString(), "0 0 640 410");
        } else if (name == "title") {
            title = xml.readElementText();
        } else {
            ASSERT_TRUE(kinds.count(name)) << name.toStdString();
            ++elements[kinds.at(name)];
            if (name == "text") {
                EXPECT_EQ(xml.attributes().value("xml:space").toString(), "preserve");
                detailsKeepSpaces |= xml.readElementText().contains("   ·   ");
            }
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(title, "Taktdiagramm <V6> & mehr");
    EXPECT_EQ(elements, shapes);
    EXPECT_TRUE(detailsKeepSpaces);
}

} // namespace
} // namespace chart
