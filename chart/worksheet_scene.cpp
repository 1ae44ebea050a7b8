// SPDX-License-Identifier: MIT
#include "worksheet_scene.h"

#include <algorithm>
#include <set>

#include "chart_file_scene.h"
#include "engine_facts.h"
#include "pose.h"
#include "translatable.h"

namespace chart {

namespace {

constexpr char Context[] = "Worksheet";
constexpr int Cycle = engine::WorkingCycle;

constexpr Colour White = look::PrintPaper;
// Dark enough to survive a printer's grey, light enough to write over.
constexpr Colour PrintGrid{0, 0, 0, 110};

constexpr double Margin = 48;
constexpr double TitleTop = 40;
constexpr double TitlePx = 22;
constexpr double TextPx = 14;
constexpr double SmallPx = 12;
constexpr double PinPx = 11;
constexpr double LineGap = 8;    // between the header's lines
constexpr double FieldGap = 36;  // between two fields of one line
constexpr double NameLine = 360; // the line to write one's name on
constexpr double DateLine = 180;
constexpr double OrderLine = 260; // left for the firing order
constexpr double IntervalLine = 200;
constexpr double WriteLineDrop = 3;   // the writing line under the text's baseline
constexpr double WriteLineIndent = 6; // between a label and its writing line
constexpr char FactSeparator[] = "   ·   ";

// The blank chart.
constexpr double LabelColumn = 80;
constexpr double RightRoom = 16; // half the "720°" label
constexpr double ScaleHeight = 30;
constexpr double ScaleGap = 10; // between the scale's base line and the first row
constexpr double LegendHeight = 30;
constexpr double MaxPitch = 72;
constexpr double BarFill = 0.78;
constexpr double NumberPx = 20;
constexpr double NumberPerPitch = 0.42;
constexpr double MajorTick = 8;
constexpr double MinorTick = 5;
constexpr int TickDegrees = 30;
constexpr int LabelDegrees = 90;
constexpr double WedgeSize = 14;
constexpr double WedgePerBar = 0.4;
constexpr double WedgeHalfWidth = 0.65;
constexpr double SampleSize = 12;
constexpr double SampleGap = 6;
constexpr double LegendGap = 28;

Shape Box(const Rect& box, Colour fill, Colour stroke = look::None, double width = 0) {
    Shape s;
    s.box = box;
    s.fill = fill;
    s.stroke = stroke;
    s.lineWidth = width;
    return s;
}

Shape LineShape(Point from, Point to, Colour colour, std::vector<double> dash = {}) {
    Shape s;
    s.kind = ShapeKind::Line;
    s.points = {from, to};
    s.stroke = colour;
    s.lineWidth = look::LineWidth;
    s.dash = std::move(dash);
    return s;
}

Shape Triangle(std::vector<Point> corners, Colour fill) {
    Shape s;
    s.kind = ShapeKind::Polygon;
    s.points = std::move(corners);
    s.fill = fill;
    s.stroke = look::Ink;
    s.lineWidth = look::WedgeOutline;
    return s;
}

int Wrap(int angle) {
    return ((angle % Cycle) + Cycle) % Cycle;
}

std::string ChartTitle(const ChartData& chart, const ChartTexts& t) {
    return Arg(Arg(t.title, chart.input.cylinders), chart.bankAngle);
}

// Texts and writing lines set one after another along a line of the header.
class HeaderLine {
public:
    HeaderLine(std::vector<Shape>& out, double top, double px, bool bold = false)
        : out_(out), font_(FontOf(px, bold)), top_(top) {}

    void Text(const std::string& text, double gap = 0) {
        const double width = TextWidth(text, font_);
        out_.push_back(TextShape(Rect{x_, top_, width, Height()}, text, look::Ink, font_,
                                 HAlign::Left, VAlign::Middle));
        x_ += width + gap;
    }
    // A line to write on, at the text's baseline.
    void Blank(double length, double gap) {
        const double y = top_ + (Height() + LineHeight(font_)) / 2 - Descent(font_) + WriteLineDrop;
        out_.push_back(LineShape({x_ + WriteLineIndent, y}, {x_ + length, y}, look::Ink));
        x_ += length + gap;
    }
    // A label and its value, or a line to write it on.
    void Field(const std::string& label, const std::string& value, bool blank, double length) {
        Text(label + " ", 0);
        if (blank) {
            Blank(length, FieldGap);
        } else {
            Text(value, FieldGap);
        }
    }
    double Height() const { return LineHeight(font_); }
    double Bottom() const { return top_ + Height(); }

private:
    std::vector<Shape>& out_;
    TextFont font_;
    double top_;
    double x_ = Margin;
};

// Where the blank chart's parts lie on the sheet.
struct Grid {
    Rect plot; // the rows, 0 to 720 across
    double pitch = 0;
    double bar = 0;
    double X(double angle) const { return plot.left() + plot.width() * angle / Cycle; }
    Rect Row(int row) const {
        const double top = plot.top() + pitch * row + (pitch - bar) / 2;
        return {plot.left(), top, plot.width(), bar};
    }
    Rect Label(int row) const {
        return {Margin, plot.top() + pitch * row, plot.left() - Margin, pitch};
    }
};

Grid LayoutGrid(double top, int rows) {
    Grid g;
    const double left = Margin + LabelColumn;
    const double bottom = SheetHeight - Margin - LegendHeight;
    g.pitch = std::min(MaxPitch, (bottom - top) / std::max(rows, 1));
    g.bar = g.pitch * BarFill;
    g.plot = Rect{left, top, SheetWidth - Margin - RightRoom - left, g.pitch * rows};
    return g;
}

void Scale(std::vector<Shape>& out, const Grid& g, const ChartTexts& t) {
    const double base = g.plot.top() - ScaleGap;
    const TextFont font = FontOf(SmallPx);
    out.push_back(LineShape({g.X(0), base}, {g.X(Cycle), base}, look::Ink));
    for (int angle = 0; angle <= Cycle; angle += TickDegrees) {
        const double tick = angle % LabelDegrees == 0 ? MajorTick : MinorTick;
        out.push_back(LineShape({g.X(angle), base}, {g.X(angle), base - tick}, look::Ink));
        if (angle % LabelDegrees == 0) {
            const double width = TextWidth(Degrees(angle), font);
            out.push_back(TextShape(
                Rect{g.X(angle) - width, base - ScaleHeight, width * 2, ScaleHeight - MajorTick},
                Degrees(angle), look::Ink, font, HAlign::Centre, VAlign::Bottom));
        }
    }
    out.push_back(TextShape(Rect{Margin, base - ScaleHeight, LabelColumn, ScaleHeight}, t.cylinders,
                            look::Ink, font, HAlign::Left, VAlign::Bottom));
}

std::vector<Point> HangingWedge(double x, double top, double size) {
    return {{x - size * WedgeHalfWidth, top}, {x + size * WedgeHalfWidth, top}, {x, top + size}};
}

std::vector<Point> StandingWedge(double x, double bottom, double size) {
    return {{x - size * WedgeHalfWidth, bottom},
            {x + size * WedgeHalfWidth, bottom},
            {x, bottom - size}};
}

// The rows to fill: number and crank throw beside an empty bar, the grid of the dead centres
// over them, and the first cylinder's ignition drawn in as the start.
void Rows(std::vector<Shape>& out, const Grid& g, const ChartData& chart, const ChartTexts& t) {
    const int rows = static_cast<int>(chart.rows.size());
    for (int row = 0; row < rows; ++row) {
        out.push_back(Box(g.Row(row), White, look::Ink, look::LineWidth));
    }
    for (int angle : DeadCentreAngles(chart)) {
        out.push_back(LineShape({g.X(angle + 0.5), g.plot.top()},
                                {g.X(angle + 0.5), g.plot.bottom()}, PrintGrid,
                                {std::begin(look::GridDash), std::end(look::GridDash)}));
    }
    const TextFont number = FontOf(std::min(NumberPx, g.pitch * NumberPerPitch), true);
    const TextFont pin = FontOf(PinPx);
    for (int row = 0; row < rows; ++row) {
        const ChartRow& r = chart.rows[row];
        const Rect label = g.Label(row);
        const double split = label.center().y + (LineHeight(number) - LineHeight(pin)) / 2;
        out.push_back(TextShape(Rect{label.left(), label.top(), label.width(), split - label.top()},
                                std::to_string(r.cylinder), look::Ink, number, HAlign::Left,
                                VAlign::Bottom));
        out.push_back(TextShape(Rect{label.left(), split, label.width(), label.bottom() - split},
                                Arg(t.crankPin, r.crankPin), look::Ink, pin, HAlign::Left,
                                VAlign::Top));
    }
    const int first = RowOf(chart, chart.firingOrder.front());
    const Rect bar = g.Row(first);
    out.push_back(Triangle(HangingWedge(g.X(chart.rows[first].ignition.centre + 0.5), bar.top(),
                                        std::min(WedgeSize, bar.height() * WedgePerBar)),
                           look::Ink));
}

// The signs to mark with: the ignition and the other dead centres, as the answer draws them.
void Legend(std::vector<Shape>& out, const ChartTexts& t) {
    const TextFont font = FontOf(SmallPx);
    const double top = SheetHeight - Margin - LineHeight(font);
    const Rect line{Margin, top, SheetWidth - 2 * Margin, LineHeight(font)};
    double x = line.left();
    const auto item = [&](std::vector<Point> sign, Colour fill, const std::string& text) {
        out.push_back(Triangle(std::move(sign), fill));
        x += SampleSize + SampleGap;
        const double width = TextWidth(text, font);
        out.push_back(TextShape(Rect{x, line.top(), width, line.height()}, text, look::Ink, font,
                                HAlign::Left, VAlign::Middle));
        x += width + LegendGap;
    };
    item(HangingWedge(x + SampleSize / 2, line.top(), SampleSize), look::Ink, t.ignition);
    item(HangingWedge(x + SampleSize / 2, line.top(), SampleSize), White, t.gasExchangeTop);
    item(StandingWedge(x + SampleSize / 2, line.bottom(), SampleSize), White, t.bottom);
}

std::string StrokeNames(const ChartTexts& t) {
    std::string out;
    for (const std::string& name : t.strokes) {
        out += (out.empty() ? "" : ", ") + name;
    }
    return out;
}

std::vector<Shape> Exercise(const ChartData& chart, const ChartTexts& ct, const WorksheetTexts& t,
                            bool blanks) {
    std::vector<Shape> out;
    out.push_back(Box(Rect{0, 0, SheetWidth, SheetHeight}, White));
    HeaderLine title(out, TitleTop, TitlePx, true);
    title.Text(Arg(t.title, ChartTitle(chart, ct)));
    HeaderLine name(out, title.Bottom() + LineGap * 2, TextPx);
    name.Text(t.name);
    name.Blank(NameLine, FieldGap);
    name.Text(t.date);
    name.Blank(DateLine, 0);
    HeaderLine facts(out, name.Bottom() + LineGap * 2, TextPx);
    facts.Field(t.firingOrder, FiringOrderText(chart), blanks, OrderLine);
    facts.Field(t.interval, IntervalListText(FiringIntervals(chart)), blanks, IntervalLine);
    facts.Field(t.direction, chart.input.clockwise ? ct.clockwise : ct.anticlockwise, false, 0);
    const engine::EngineState engine = EngineFor(chart.input);
    HeaderLine kind(out, facts.Bottom() + LineGap, TextPx);
    kind.Text(CrankTypeText(engine, ct.engine) + FactSeparator +
              Arg(Arg(ct.engine.numbering, BankCylinders(engine, 1)), BankCylinders(engine, 2)));
    HeaderLine task(out, kind.Bottom() + LineGap * 2, TextPx);
    task.Text(Arg(t.task, StrokeNames(ct)));
    const int first = chart.firingOrder.front();
    HeaderLine start(out, task.Bottom() + LineGap, TextPx);
    start.Text(Arg(Arg(t.start, first), Degrees(chart.rows[RowOf(chart, first)].ignition.centre)));

    const Grid grid = LayoutGrid(start.Bottom() + LineGap * 2 + ScaleHeight + ScaleGap,
                                 static_cast<int>(chart.rows.size()));
    Scale(out, grid, ct);
    Rows(out, grid, chart, ct);
    Legend(out, ct);
    return out;
}

std::vector<Shape> AnswerSheet(const ChartData& chart, const ChartTexts& ct,
                               const WorksheetTexts& t) {
    std::vector<Shape> out;
    out.push_back(Box(Rect{0, 0, SheetWidth, SheetHeight}, White));
    HeaderLine title(out, TitleTop, TitlePx, true);
    title.Text(Arg(t.answerTitle, ChartTitle(chart, ct)));
    HeaderLine note(out, title.Bottom() + LineGap, TextPx);
    note.Text(Arg(t.answerNote, Degrees(chart.input.crankAngle)));
    return out;
}

} // namespace

WorksheetTexts TranslateWorksheetTexts(const Translate& translate) {
    WorksheetTexts t;
    t.title = translate(Context, QT_TRANSLATE_NOOP("Worksheet", "Arbeitsblatt: %1"));
    t.answerTitle = translate(Context, QT_TRANSLATE_NOOP("Worksheet", "Lösung: %1"));
    t.answerNote =
        translate(Context, QT_TRANSLATE_NOOP("Worksheet", "Das Taktdiagramm, wie Kurbelschau es "
                                                          "speichert: die Zeilen in Zündfolge, die "
                                                          "Marke bei %1 Kurbelwinkel."));
    t.name = translate(Context, QT_TRANSLATE_NOOP("Worksheet", "Name:"));
    t.date = translate(Context, QT_TRANSLATE_NOOP("Worksheet", "Datum:"));
    t.firingOrder = translate(Context, QT_TRANSLATE_NOOP("Worksheet", "Zündfolge:"));
    t.interval = translate(Context, QT_TRANSLATE_NOOP("Worksheet", "Zündabstand:"));
    t.direction = translate(Context, QT_TRANSLATE_NOOP("Worksheet", "Drehung:"));
    t.task = translate(Context, QT_TRANSLATE_NOOP("Worksheet",
                                                  "Trage in jede Zeile die Takte des Zylinders "
                                                  "ein (%1) und markiere seine Zündung und seine "
                                                  "Totpunkte."));
    t.start =
        translate(Context, QT_TRANSLATE_NOOP("Worksheet", "Zylinder %1 zündet bei %2 Kurbelwinkel; "
                                                          "seine Zündung ist eingezeichnet."));
    t.fileTitle = translate(Context, QT_TRANSLATE_NOOP("Worksheet", "Arbeitsblatt V%1"));
    return t;
}

std::vector<int> FiringIntervals(const ChartData& chart) {
    std::vector<int> intervals;
    const std::size_t count = chart.firingOrder.size();
    for (std::size_t i = 0; i < count; ++i) {
        const int from = chart.rows[RowOf(chart, chart.firingOrder[i])].ignition.centre;
        const int to = chart.rows[RowOf(chart, chart.firingOrder[(i + 1) % count])].ignition.centre;
        // Turning clockwise the crank angle rises with time, else it falls.
        intervals.push_back(Wrap(chart.input.clockwise ? to - from : from - to));
    }
    return intervals;
}

std::string IntervalListText(const std::vector<int>& intervals) {
    if (std::all_of(intervals.begin(), intervals.end(),
                    [&](int i) { return i == intervals.front(); })) {
        return intervals.empty() ? std::string() : Degrees(intervals.front());
    }
    std::string out;
    for (int interval : intervals) {
        out += (out.empty() ? "" : " · ") + Degrees(interval);
    }
    return out;
}

std::vector<int> DeadCentreAngles(const ChartData& chart) {
    std::set<int> angles;
    for (const ChartRow& row : chart.rows) {
        for (const DeadCentreMark& mark : row.deadCentres) {
            angles.insert(mark.angle);
        }
    }
    return {angles.begin(), angles.end()};
}

Worksheet BuildWorksheet(const ChartInput& input, const ChartTexts& chartTexts,
                         const WorksheetTexts& texts, bool blanks) {
    ChartInput byNumber = input;
    // Rows in firing order would tell the firing order left blank.
    byNumber.byNumber = true;
    ChartInput inOrder = input;
    inOrder.byNumber = false;
    const ChartData exercise = BuildChart(byNumber);
    Worksheet sheet;
    sheet.cylinders = input.cylinders;
    sheet.exercise = Exercise(exercise, chartTexts, texts, blanks);
    sheet.answer = AnswerSheet(exercise, chartTexts, texts);
    sheet.answerChart = ChartFileScene(inOrder, chartTexts);
    return sheet;
}

} // namespace chart
