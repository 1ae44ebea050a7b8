// SPDX-License-Identifier: MIT
#include "cycle_chart_painter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cmath>
#include <functional>

#include "translations.h"

namespace chart {

namespace {

constexpr double Cycle = engine::WorkingCycle;

// --- Look: the colours and proportions of the chart, in one place ----------------------------
const QColor Paper(0xfb, 0xfb, 0xf8);
const QColor Ink(0x1e, 0x1e, 0x1e);
const QColor SoftInk(0x55, 0x55, 0x55);
const QColor GridLine(0, 0, 0, 38);
const QColor RowOutline(0x4a, 0x4a, 0x4a);
const QColor StrokeSeparator(255, 255, 255, 190);
const QColor IgnitionInk(0x1b, 0x1b, 0x1b);
const QColor StopInk(0xc0, 0x14, 0x1c);
const QColor Accent(0x1f, 0x5f, 0xbf);
const QColor CursorHalo(255, 255, 255, 220);
const QColor LightText(0xff, 0xff, 0xff);
const QColor DarkText(0x14, 0x14, 0x14);

// Text sizes follow the chart's size between these bounds (pixels).
constexpr double MinFontPx = 9.0;
constexpr double MaxFontPx = 22.0;
constexpr double FontPerWidth = 1.0 / 55.0;
constexpr double FontPerHeight = 1.0 / 30.0;
constexpr double MinMargin = 6.0;
constexpr double MaxMargin = 22.0;
constexpr double MarginPerSide = 0.025;

// Heights and widths in multiples of the font size.
constexpr double HeaderLines = 3.3;
constexpr double ScaleLines = 2.0;
// A little higher than the cursor's label, so that the label never reaches the scale's.
constexpr double CursorLaneLines = 1.5;
constexpr double LegendLines = 2.0;
constexpr double LabelColumn = 4.4;
constexpr double RightRoom = 1.4; // half the width of the "720°" label
constexpr double RowFill = 0.84;  // share of a row's pitch its bar takes; the rest is gap
constexpr double TitleScale = 1.3;
constexpr double SubtitleScale = 0.95;
// The crank pin is named under the number when a row is this many font sizes high.
constexpr double PinLabelRows = 2.6;
constexpr double PinLabelScale = 0.78;

// Strokes change every quarter of the cycle; the scale ticks every 30 degrees.
constexpr int StrokeDegrees = 180;
constexpr int MinorTick = 30;
constexpr int MajorTick = 90;
// The scale's base line lies this far over the scale's bottom, its labels this far over it.
constexpr double BaseLineRaise = 0.25;
constexpr double LabelRaise = 0.55;
constexpr double MajorTickLength = 0.5;
constexpr double MinorTickLength = 0.28;
// Labels every 90 degrees need this many times their width between two of them.
constexpr double LabelSpacing = 1.4;
// The cursor's label: room beside its text and its corners' radius in font sizes, its height
// in the text's line heights.
constexpr double TagPadding = 0.7;
constexpr double TagCorner = 0.25;
constexpr double TagLines = 1.1;
// Text on a band is light when the band is darker than this (0 to 255).
constexpr double DarkBand = 125.0;

constexpr double CursorWidth = 2.0;
constexpr double HaloWidth = 5.0;
constexpr double HighlightWidth = 2.5;
constexpr double MinMarkWidth = 2.0;

QFont ChartFont(double pixels, bool bold = false) {
    QFont font;
    font.setFamilies({"DejaVu Sans", "Liberation Sans", "Sans Serif"});
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

constexpr char Context[] = "CycleChart";

// A text of the chart, marked at its use with QT_TRANSLATE_NOOP under Context.
QString Text(const char* source) {
    return QCoreApplication::translate(Context, source);
}

QString Degrees(int angle) {
    return QString::number(angle) + QStringLiteral("°");
}

QFont TagFont(const ChartGeometry& g) {
    return ChartFont(g.fontPx, true);
}

double BaseLine(const ChartGeometry& g) {
    return g.scale.bottom() - g.fontPx * BaseLineRaise;
}

QColor ColourOf(const engine::ChannelBytes& bytes) {
    return {bytes.red, bytes.green, bytes.blue};
}

double Luminance(const QColor& c) {
    return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
}

// The colour a row has at `angle`, from its colour runs.
QColor ColourAt(const ChartRow& row, int angle) {
    for (const ColourRun& run : row.colours) {
        if (angle >= run.angles.first && angle <= run.angles.last) {
            return ColourOf(run.colour);
        }
    }
    return Paper;
}

// x from the start of angle `first` to the end of angle `last`.
QRectF AngleSpan(const ChartGeometry& g, const QRectF& row, double first, double last) {
    return QRectF(QPointF(g.X(first), row.top()), QPointF(g.X(last + 1), row.bottom()));
}

QString HeaderTitle(const ChartData& chart) {
    return Text(QT_TRANSLATE_NOOP("CycleChart", "Taktdiagramm V%1 · %2° Spreizwinkel"))
        .arg(chart.input.cylinders)
        .arg(chart.bankAngle);
}

QString HeaderDetails(const ChartData& chart) {
    return Text(QT_TRANSLATE_NOOP(
                    "CycleChart",
                    "Zündfolge %1   ·   Zündabstand %2   ·   Schrittweite %3   ·   Drehung: %4"))
        .arg(QString::fromStdString(FiringOrderText(chart)), Degrees(chart.firingInterval),
             Degrees(chart.input.stepWidth),
             chart.input.clockwise ? Text(QT_TRANSLATE_NOOP("CycleChart", "Uhrzeigersinn"))
                                   : Text(QT_TRANSLATE_NOOP("CycleChart", "mathematisch")));
}

// Title, with "Zündstopp" at its right while the stop is on, and a line of details that is
// shortened with an ellipsis when the chart is narrow.
void PaintHeader(QPainter& p, const ChartGeometry& g, const ChartData& chart, bool stop) {
    const QFont title = ChartFont(g.fontPx * TitleScale, true);
    const QFont details = ChartFont(g.fontPx * SubtitleScale);
    const double titleHeight = QFontMetricsF(title).height();
    const QRectF titleLine(g.header.left(), g.header.top(), g.header.width(), titleHeight);
    p.setFont(title);
    p.setPen(Ink);
    p.drawText(titleLine, Qt::AlignLeft | Qt::AlignVCenter, HeaderTitle(chart));
    if (stop) {
        p.setFont(ChartFont(g.fontPx, true));
        p.setPen(StopInk);
        p.drawText(titleLine, Qt::AlignRight | Qt::AlignVCenter,
                   Text(QT_TRANSLATE_NOOP("CycleChart", "Zündstopp")));
    }
    const QFontMetricsF metrics(details);
    const QRectF line(g.header.left(), g.header.top() + titleHeight * 1.1, g.header.width(),
                      metrics.height());
    p.setFont(details);
    p.setPen(SoftInk);
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
               metrics.elidedText(HeaderDetails(chart), Qt::ElideRight, line.width()));
}

void PaintScale(QPainter& p, const ChartGeometry& g) {
    const double base = BaseLine(g);
    p.setPen(QPen(Ink, 1.0));
    p.drawLine(QPointF(g.X(0), base), QPointF(g.X(Cycle), base));
    for (int angle = 0; angle <= engine::WorkingCycle; angle += MinorTick) {
        const double x = g.X(angle);
        const double tick = g.fontPx * (angle % MajorTick == 0 ? MajorTickLength : MinorTickLength);
        p.drawLine(QPointF(x, base), QPointF(x, base - tick));
    }
    p.setFont(ChartFont(g.fontPx));
    for (const ScaleLabel& label : ScaleLabels(g)) {
        p.drawText(label.box, Qt::AlignCenter, Degrees(label.angle));
    }
    p.setPen(SoftInk);
    p.drawText(QRectF(g.labels.left(), g.scale.top(), g.labels.width(), g.scale.height()),
               Qt::AlignLeft | Qt::AlignBottom, Text(QT_TRANSLATE_NOOP("CycleChart", "Zyl.")));
}

void PaintGrid(QPainter& p, const ChartGeometry& g) {
    p.setPen(QPen(GridLine, 1.0, Qt::DashLine));
    for (int angle = StrokeDegrees; angle < engine::WorkingCycle; angle += StrokeDegrees) {
        p.drawLine(QPointF(g.X(angle), g.plot.top()), QPointF(g.X(angle), g.plot.bottom()));
    }
}

void PaintStrokeNames(QPainter& p, const ChartGeometry& g, const ChartRow& row, const QRectF& bar) {
    const QFont font = ChartFont(std::min(g.fontPx, g.rowHeight * 0.45));
    const QFontMetricsF metrics(font);
    p.setFont(font);
    for (const StrokeBand& band : row.strokes) {
        const QRectF box = AngleSpan(g, bar, band.angles.first, band.angles.last);
        if (band.angles.first > 0) {
            p.setPen(QPen(StrokeSeparator, 1.0));
            p.drawLine(box.topLeft(), box.bottomLeft());
        }
        const QString name = i18n::StrokeText(band.stroke);
        if (metrics.horizontalAdvance(name) + g.fontPx * 0.8 > box.width() ||
            metrics.height() > box.height()) {
            continue; // does not fit
        }
        const QColor under = ColourAt(row, (band.angles.first + band.angles.last) / 2);
        p.setPen(Luminance(under) < DarkBand ? LightText : DarkText);
        p.drawText(box, Qt::AlignCenter, name);
    }
}

// A bar over the angles at which the indicator switches to the cylinder, and a small wedge on
// top pointing at the ignition.
void PaintIgnition(QPainter& p, const ChartGeometry& g, const IgnitionMark& mark, const QRectF& bar,
                   bool stop) {
    const QColor ink = stop ? StopInk : IgnitionInk;
    const double first = mark.centre - (mark.width - 1) / 2;
    const double size = std::min(bar.height() * 0.34, g.fontPx * 0.8);
    // A mark around 0 degrees shows at both ends; cut to the plot by hand, as not every paint
    // device (SVG) clips.
    for (double shift : {-Cycle, 0.0, Cycle}) {
        const double from = std::max(first + shift, 0.0);
        const double to = std::min(first + shift + mark.width - 1, Cycle - 1);
        if (from > to) {
            continue;
        }
        QRectF span = AngleSpan(g, bar, from, to);
        if (span.width() < MinMarkWidth) {
            span.adjust(-(MinMarkWidth - span.width()) / 2, 0, (MinMarkWidth - span.width()) / 2,
                        0);
        }
        p.setBrush(ink);
        p.setPen(Qt::NoPen);
        p.drawRect(span);
        if (mark.centre + shift < 0 || mark.centre + shift >= Cycle) {
            continue; // the wedge stands over the centre only
        }
        const double xc = g.X(mark.centre + shift + 0.5);
        QPainterPath wedge;
        wedge.moveTo(xc - size * 0.65, bar.top());
        wedge.lineTo(xc + size * 0.65, bar.top());
        wedge.lineTo(xc, bar.top() + size);
        wedge.closeSubpath();
        p.setPen(QPen(LightText, 0.8));
        p.setBrush(ink);
        p.drawPath(wedge);
    }
}

// The cylinder's number and, where the row is tall enough, the crank pin it shares with the
// cylinder of the other bank.
void PaintLabel(QPainter& p, const ChartGeometry& g, const QRectF& label, const ChartRow& row,
                const QColor& ink) {
    const QFont number = ChartFont(std::min(g.fontPx * 1.15, g.rowHeight * 0.6), true);
    p.setPen(ink);
    p.setFont(number);
    if (g.rowHeight < g.fontPx * PinLabelRows) {
        p.drawText(label, Qt::AlignCenter, QString::number(row.cylinder));
        return;
    }
    const double split = label.top() + label.height() * 0.58;
    p.drawText(QRectF(label.left(), label.top(), label.width(), split - label.top()),
               Qt::AlignHCenter | Qt::AlignBottom, QString::number(row.cylinder));
    p.setFont(ChartFont(g.fontPx * PinLabelScale));
    p.drawText(QRectF(label.left(), split, label.width(), label.bottom() - split),
               Qt::AlignHCenter | Qt::AlignTop,
               Text(QT_TRANSLATE_NOOP("CycleChart", "Zapfen %1")).arg(row.crankPin));
}

void PaintRow(QPainter& p, const ChartGeometry& g, const ChartRow& row, int index, bool stop) {
    const QRectF bar = g.Row(index);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Each run reaches under the next one, which paints over it: viewers that smooth every
    // edge (of an SVG file) would otherwise let the paper show between narrow runs.
    for (std::size_t i = 0; i < row.colours.size(); ++i) {
        const ColourRun& run = row.colours[i];
        const int end =
            i + 1 < row.colours.size() ? row.colours[i + 1].angles.last : run.angles.last;
        p.fillRect(AngleSpan(g, bar, run.angles.first, end), ColourOf(run.colour));
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    PaintStrokeNames(p, g, row, bar);
    PaintIgnition(p, g, row.ignition, bar, stop);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(RowOutline, 1.0));
    p.drawRect(bar);

    PaintLabel(p, g, g.Label(index), row, Ink);
}

// The ignition mark in small, as the rows show it: a bar under a wedge.
void PaintMarkSample(QPainter& p, const QRectF& r, const QColor& ink) {
    const double x = r.center().x();
    const QRectF bar(x - 1, r.top(), 2, r.height());
    QPainterPath wedge;
    wedge.moveTo(x - r.width() * 0.4, r.top());
    wedge.lineTo(x + r.width() * 0.4, r.top());
    wedge.lineTo(x, r.top() + r.height() * 0.45);
    wedge.closeSubpath();
    p.fillRect(bar, ink);
    p.setPen(QPen(LightText, 0.8));
    p.setBrush(ink);
    p.drawPath(wedge);
}

// One entry of the legend at x: a sample drawn by `sample` into a small square, then its text;
// left out when it would not fit.
void PaintLegendItem(QPainter& p, double& x, const QRectF& line, const QString& text,
                     const std::function<void(QRectF)>& sample) {
    const double h = line.height();
    const double width = h * 0.95 + QFontMetricsF(p.font()).horizontalAdvance(text);
    if (x + width > line.right()) {
        return;
    }
    p.save();
    sample(QRectF(x, line.top() + h * 0.15, h * 0.7, h * 0.7));
    p.restore();
    p.setPen(SoftInk);
    p.drawText(QRectF(x + h * 0.95, line.top(), width, h), Qt::AlignLeft | Qt::AlignVCenter, text);
    x += width + h * 1.2;
}

void PaintLegend(QPainter& p, const ChartGeometry& g, bool stop) {
    const QFont font = ChartFont(g.fontPx * SubtitleScale);
    p.setFont(font);
    const double h = QFontMetricsF(font).height();
    const QRectF line(g.legend.left(), g.legend.bottom() - h * 1.2, g.legend.width(), h);
    const QColor ink = stop ? StopInk : IgnitionInk;
    double x = line.left();
    PaintLegendItem(p, x, line,
                    stop ? Text(QT_TRANSLATE_NOOP("CycleChart", "Zündung: hier hält der Zündstopp"))
                         : Text(QT_TRANSLATE_NOOP("CycleChart", "Zündung")),
                    [&](QRectF r) { PaintMarkSample(p, r, ink); });
    PaintLegendItem(
        p, x, line, Text(QT_TRANSLATE_NOOP("CycleChart", "Kurbelwinkel")), [&](QRectF r) {
            p.fillRect(QRectF(r.center().x() - CursorWidth / 2, r.top(), CursorWidth, r.height()),
                       Ink);
        });
    PaintLegendItem(p, x, line, Text(QT_TRANSLATE_NOOP("CycleChart", "zuletzt gezündet")),
                    [&](QRectF r) {
                        p.setPen(QPen(Accent, HighlightWidth));
                        p.setBrush(Qt::NoBrush);
                        p.drawRect(r.adjusted(0, r.height() * 0.2, 0, -r.height() * 0.2));
                    });
}

// The cursor's bar from the scale's base line to the bottom row, `width` wide.
QRectF CursorBar(const ChartGeometry& g, int angle, double width) {
    const double x = g.X(angle + 0.5);
    return {QPointF(x - width / 2, BaseLine(g)), QPointF(x + width / 2, g.plot.bottom())};
}

void PaintCursor(QPainter& p, const ChartGeometry& g, int angle) {
    // Upright bars rather than stroked lines: as crisp, and far cheaper at every step.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(CursorBar(g, angle, HaloWidth), CursorHalo);
    p.fillRect(CursorBar(g, angle, CursorWidth), Ink);
    p.setRenderHint(QPainter::Antialiasing, true);

    const QRectF tag = CursorTag(g, angle);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawRoundedRect(tag, g.fontPx * TagCorner, g.fontPx * TagCorner);
    p.setFont(TagFont(g));
    p.setPen(LightText);
    p.drawText(tag, Qt::AlignCenter, Degrees(angle));
}

// A frame of four bars, cheap to paint again wherever the cursor crosses the row.
void PaintFrame(QPainter& p, const QRectF& inner, double width, const QColor& colour) {
    const QRectF outer = inner.adjusted(-width, -width, width, width);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(outer.left(), outer.top(), outer.width(), width), colour);
    p.fillRect(QRectF(outer.left(), inner.bottom(), outer.width(), width), colour);
    p.fillRect(QRectF(outer.left(), inner.top(), width, inner.height()), colour);
    p.fillRect(QRectF(inner.right(), inner.top(), width, inner.height()), colour);
    p.setRenderHint(QPainter::Antialiasing, true);
}

void PaintHighlight(QPainter& p, const ChartGeometry& g, const ChartData& chart, int row) {
    const QRectF label = g.Label(row);
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawRoundedRect(label.adjusted(1, 0, -1, 0), g.fontPx * 0.3, g.fontPx * 0.3);
    PaintLabel(p, g, label, chart.rows.at(row), LightText);
    PaintFrame(p, g.Row(row).adjusted(-0.5, -0.5, 0.5, 0.5), HighlightWidth, Accent);
}

} // namespace

QRectF ChartGeometry::Row(int row) const {
    const double top = plot.top() + row * rowPitch + (rowPitch - rowHeight) / 2;
    return {plot.left(), top, plot.width(), rowHeight};
}

QRectF ChartGeometry::Label(int row) const {
    const QRectF bar = Row(row);
    return {labels.left(), bar.top(), labels.width() - fontPx * 0.5, bar.height()};
}

int ChartGeometry::AngleAt(double x) const {
    if (plot.width() <= 0) {
        return 0; // a chart too small for a plot
    }
    const double angle = std::floor((x - plot.left()) * Cycle / plot.width());
    return static_cast<int>(std::clamp(angle, 0.0, Cycle - 1));
}

bool ChartGeometry::InAngleBand(QPointF point) const {
    return point.x() >= plot.left() && point.x() <= plot.right() && point.y() >= scale.top() &&
           point.y() <= plot.bottom();
}

QRectF ChartGeometry::CursorArea(int angle) const {
    // A pixel more all round for the smoothed edges of the label.
    constexpr double Edge = 1.0;
    return CursorBar(*this, angle, HaloWidth)
        .united(CursorTag(*this, angle))
        .adjusted(-Edge, -Edge, Edge, Edge);
}

QRectF ChartGeometry::HighlightArea(int row) const {
    const double out = HighlightWidth + 1;
    return Label(row).united(Row(row)).adjusted(-out, -out, out, out);
}

ChartGeometry LayoutChart(QSizeF size, int rows) {
    ChartGeometry g;
    g.size = size;
    g.rows = std::max(rows, 1);
    const double w = size.width();
    const double h = size.height();
    g.fontPx = std::clamp(std::min(w * FontPerWidth, h * FontPerHeight), MinFontPx, MaxFontPx);
    const double margin = std::clamp(std::min(w, h) * MarginPerSide, MinMargin, MaxMargin);
    const double f = g.fontPx;
    g.header = QRectF(margin, margin, w - 2 * margin, f * HeaderLines);
    const double labelsLeft = margin;
    const double plotLeft = labelsLeft + f * LabelColumn;
    const double plotRight = w - margin - f * RightRoom;
    g.scale = QRectF(QPointF(plotLeft, g.header.bottom()),
                     QPointF(plotRight, g.header.bottom() + f * ScaleLines));
    g.legend =
        QRectF(QPointF(margin, h - margin - f * LegendLines), QPointF(w - margin, h - margin));
    g.cursorLane = QRectF(QPointF(plotLeft, g.scale.bottom()),
                          QPointF(plotRight, g.scale.bottom() + f * CursorLaneLines));
    g.plot = QRectF(QPointF(plotLeft, g.cursorLane.bottom()), QPointF(plotRight, g.legend.top()));
    g.labels = QRectF(QPointF(labelsLeft, g.plot.top()), QPointF(plotLeft, g.plot.bottom()));
    g.rowPitch = g.plot.height() / g.rows;
    g.rowHeight = g.rowPitch * RowFill;
    return g;
}

std::vector<ScaleLabel> ScaleLabels(const ChartGeometry& g) {
    const QFontMetricsF metrics(ChartFont(g.fontPx));
    const double room = g.X(MajorTick) - g.X(0);
    const int step = room > metrics.horizontalAdvance(Degrees(engine::WorkingCycle)) * LabelSpacing
                         ? MajorTick
                         : StrokeDegrees;
    const double bottom = BaseLine(g) - g.fontPx * LabelRaise;
    std::vector<ScaleLabel> labels;
    for (int angle = 0; angle <= engine::WorkingCycle; angle += step) {
        const double width = metrics.horizontalAdvance(Degrees(angle));
        labels.push_back({angle, QRectF(g.X(angle) - width / 2, bottom - metrics.height(), width,
                                        metrics.height())});
    }
    return labels;
}

QRectF CursorTag(const ChartGeometry& g, int angle) {
    const QFontMetricsF metrics(TagFont(g));
    const double width = metrics.horizontalAdvance(Degrees(angle)) + g.fontPx * TagPadding;
    const double height = metrics.height() * TagLines;
    // Near the ends of a narrow chart, the label keeps inside it rather than centred.
    const double left =
        std::max(0.0, std::min(g.X(angle + 0.5) - width / 2, g.size.width() - width));
    return {left, g.cursorLane.center().y() - height / 2, width, height};
}

void PaintChartBackground(QPainter& painter, const ChartGeometry& geometry, const ChartData& chart,
                          bool ignitionStop) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(QRectF(QPointF(0, 0), geometry.size), Paper);
    PaintHeader(painter, geometry, chart, ignitionStop);
    PaintScale(painter, geometry);
    PaintGrid(painter, geometry);
    for (int row = 0; row < static_cast<int>(chart.rows.size()); ++row) {
        PaintRow(painter, geometry, chart.rows[row], row, ignitionStop);
    }
    PaintLegend(painter, geometry, ignitionStop);
    painter.restore();
}

void PaintChartMoment(QPainter& painter, const ChartGeometry& geometry, const ChartData& chart,
                      const ChartMoment& moment, const QRectF& dirty) {
    const auto needed = [&dirty](const QRectF& area) {
        return dirty.isNull() || dirty.intersects(area);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const int row = RowOf(chart, moment.lastFired);
    if (row >= 0 && needed(geometry.HighlightArea(row))) {
        PaintHighlight(painter, geometry, chart, row);
    }
    if (needed(geometry.CursorArea(moment.crankAngle))) {
        PaintCursor(painter, geometry, moment.crankAngle);
    }
    painter.restore();
}

void PaintCycleChart(QPainter& painter, QSizeF size, const ChartData& chart,
                     const ChartMoment& moment) {
    const ChartGeometry geometry = LayoutChart(size, static_cast<int>(chart.rows.size()));
    PaintChartBackground(painter, geometry, chart, moment.ignitionStop);
    PaintChartMoment(painter, geometry, chart, moment);
}

} // namespace chart
