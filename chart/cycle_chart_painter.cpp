// SPDX-License-Identifier: MIT
#include "cycle_chart_painter.h"

#include <QCoreApplication>
#include <QPainterPath>
#include <QPen>
#include <cmath>

namespace chart {

namespace {

QColor QtColour(const Colour& c) {
    return {c.red, c.green, c.blue, c.alpha};
}

int QtAlignment(const Shape& s) {
    const int h = s.hAlign == HAlign::Left    ? Qt::AlignLeft
                  : s.hAlign == HAlign::Right ? Qt::AlignRight
                                              : Qt::AlignHCenter;
    const int v = s.vAlign == VAlign::Top      ? Qt::AlignTop
                  : s.vAlign == VAlign::Bottom ? Qt::AlignBottom
                                               : Qt::AlignVCenter;
    return h | v;
}

QPen Pen(const Shape& s) {
    if (s.stroke.alpha == 0 || s.lineWidth <= 0) {
        return Qt::NoPen;
    }
    QPen pen(QtColour(s.stroke), s.lineWidth);
    if (!s.dash.empty()) {
        pen.setDashPattern(QList<qreal>(s.dash.begin(), s.dash.end()));
    }
    return pen;
}

QBrush Brush(const Shape& s) {
    return s.fill.alpha == 0 ? QBrush(Qt::NoBrush) : QBrush(QtColour(s.fill));
}

void PaintBox(QPainter& p, const Shape& s) {
    const QRectF box = ToQt(s.box);
    if (s.corner > 0) {
        p.setPen(Pen(s));
        p.setBrush(Brush(s));
        p.drawRoundedRect(box, s.corner, s.corner);
    } else if (s.stroke.alpha == 0) {
        p.fillRect(box, QtColour(s.fill));
    } else {
        p.setPen(Pen(s));
        p.setBrush(Brush(s));
        p.drawRect(box);
    }
}

void PaintPolygon(QPainter& p, const Shape& s) {
    QPainterPath path;
    path.moveTo(s.points.at(0).x, s.points.at(0).y);
    for (std::size_t i = 1; i < s.points.size(); ++i) {
        path.lineTo(s.points[i].x, s.points[i].y);
    }
    path.closeSubpath();
    p.setPen(Pen(s));
    p.setBrush(Brush(s));
    p.drawPath(path);
}

void PaintShape(QPainter& p, const Shape& s) {
    p.setRenderHint(QPainter::Antialiasing, !s.crisp);
    switch (s.kind) {
    case ShapeKind::Box:
        PaintBox(p, s);
        break;
    case ShapeKind::Line:
        p.setPen(Pen(s));
        p.drawLine(QPointF(s.points.at(0).x, s.points.at(0).y),
                   QPointF(s.points.at(1).x, s.points.at(1).y));
        break;
    case ShapeKind::Polygon:
        PaintPolygon(p, s);
        break;
    case ShapeKind::Text:
        p.setFont(QtFont(s.font));
        p.setPen(QtColour(s.fill));
        p.drawText(ToQt(s.box), QtAlignment(s), QString::fromStdString(s.text));
        break;
    }
}

} // namespace

QRectF ToQt(const Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

QFont QtFont(const TextFont& f) {
    QFont font;
    QStringList families;
    for (const char* family : look::FontFamilies) {
        families << QString::fromLatin1(family);
    }
    font.setFamilies(families);
    font.setPixelSize(f.pixels);
    font.setBold(f.bold);
    return font;
}

ChartTexts QtChartTexts() {
    return TranslateChartTexts([](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
}

void PaintShapes(QPainter& painter, const std::vector<Shape>& shapes) {
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Shape& s : shapes) {
        PaintShape(painter, s);
    }
    painter.restore();
}

void PaintChartBackground(QPainter& painter, const ChartGeometry& geometry, const ChartData& chart,
                          const ChartTexts& texts, bool ignitionStop) {
    PaintShapes(painter, BackgroundShapes(geometry, chart, texts, ignitionStop));
}

void PaintChartMoment(QPainter& painter, const ChartGeometry& geometry, const ChartData& chart,
                      const ChartTexts& texts, const ChartMoment& moment, const QRectF& dirty) {
    const auto needed = [&dirty](const Rect& area) {
        return dirty.isNull() || dirty.intersects(ToQt(area));
    };
    const bool rising = chart.input.clockwise;
    if (moment.hideAhead &&
        needed(CoverArea(geometry, moment.crankAngle, rising, moment.hideCursorAngle))) {
        PaintShapes(painter,
                    CoverShapes(geometry, moment.crankAngle, rising, moment.hideCursorAngle));
    }
    const int row = RowOf(chart, moment.lastFired);
    if (row >= 0 && needed(geometry.HighlightArea(row))) {
        PaintShapes(painter, HighlightShapes(geometry, chart, texts, row));
    }
    if (needed(geometry.CursorArea(moment.crankAngle))) {
        PaintShapes(painter, CursorShapes(geometry, moment.crankAngle));
    }
}

void PaintScene(QPainter& painter, const ChartScene& scene) {
    PaintShapes(painter, scene.background);
    PaintShapes(painter, scene.cover);
    PaintShapes(painter, scene.highlight);
    PaintShapes(painter, scene.cursor);
}

QImage SceneImage(const ChartScene& scene, double ratio) {
    QImage image(static_cast<int>(std::lround(scene.width * ratio)),
                 static_cast<int>(std::lround(scene.height * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    PaintScene(painter, scene);
    return image;
}

QString ChartFileTitle(const ChartData& chart) {
    return QString::fromStdString(Arg(QtChartTexts().fileTitle, chart.input.cylinders));
}

} // namespace chart
