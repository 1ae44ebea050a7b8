// SPDX-License-Identifier: MIT
#include "chart_scene.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "band_text.h"
#include "chart_text_metrics.h"
#include "engine_facts.h"
#include "pose.h"
#include "row_labels.h"

namespace chart {

namespace {

using namespace look;

constexpr double Cycle = engine::WorkingCycle;
// Room beside a stroke's name in its band, in font sizes; the name's height in the bar's.
constexpr double StrokeNameRoom = 0.8;
constexpr double StrokeNameHeight = 0.45;
// Room beside a short form on a sliver's tab, in the short form's font sizes.
constexpr double TabRoom = 0.3;
// The ignition's wedge: its height in the bar's, at most in font sizes; half its width in its
// height.
constexpr double WedgeHeight = 0.34;
constexpr double WedgeMaxHeight = 0.8;
constexpr double WedgeHalfWidth = 0.65;
constexpr double HighlightCorner = 0.3;
// The details' line below the title, in the title's heights.
constexpr double DetailsBelow = 1.1;
// The engine's lines below the details, apart by this share of their heights.
constexpr double EngineLineGap = 0.05;
constexpr char EngineLineSeparator[] = "   ·   ";
// A legend line: its items' samples and gaps in the line's heights.
constexpr double LegendRaise = 1.2;
constexpr double SampleInset = 0.15;
constexpr double SampleSize = 0.7;
constexpr double SampleRoom = 0.95;
constexpr double ItemGap = 1.2;
constexpr double SampleWedgeHalfWidth = 0.4;
constexpr double SampleWedgeHeight = 0.45;
constexpr double SampleDeadCentreHeight = 0.8;
constexpr double SampleFrameInset = 0.2;
constexpr double SampleBarWidth = 2.0;

// A cylinder's phase at its ignition: top dead centre at the end of compression.
constexpr int IgnitionPhase = engine::WorkingCycle / 2;

// The crank degrees before an ignition over which the gas colour ramps up to its flash.
int IgnitionLead() {
    int before = 0;
    for (const engine::PhaseColourEntry& e : engine::PhaseColours) {
        if (e.Angle < IgnitionPhase) {
            before = e.Angle;
        }
    }
    return IgnitionPhase - before;
}

class Shapes {
public:
    explicit Shapes(std::vector<Shape>& out, Colour paper = Paper) : out_(out), paper_(paper) {}

    void Fill(const Rect& box, Colour colour, bool crisp = false) {
        Shape s;
        s.box = box;
        s.fill = colour;
        s.crisp = crisp;
        out_.push_back(std::move(s));
    }
    void Rounded(const Rect& box, Colour colour, double corner) {
        Shape s;
        s.box = box;
        s.fill = colour;
        s.corner = corner;
        out_.push_back(std::move(s));
    }
    void Outline(const Rect& box, Colour colour, double width) {
        Shape s;
        s.box = box;
        s.stroke = colour;
        s.lineWidth = width;
        out_.push_back(std::move(s));
    }
    void Line(Point from, Point to, Colour colour, std::vector<double> dash = {}) {
        Shape s;
        s.kind = ShapeKind::Line;
        s.points = {from, to};
        s.stroke = colour;
        s.lineWidth = LineWidth;
        s.dash = std::move(dash);
        out_.push_back(std::move(s));
    }
    // A filled triangle with a thin light outline.
    void Wedge(std::vector<Point> corners, Colour colour) {
        Shape s;
        s.kind = ShapeKind::Polygon;
        s.points = std::move(corners);
        s.fill = colour;
        s.stroke = LightText;
        s.lineWidth = WedgeOutline;
        out_.push_back(std::move(s));
    }
    // A light triangle with a dark outline: seen on the dark bands and the light ones.
    void OpenWedge(std::vector<Point> corners) {
        Shape s;
        s.kind = ShapeKind::Polygon;
        s.points = std::move(corners);
        s.fill = paper_;
        s.stroke = Ink;
        s.lineWidth = WedgeOutline;
        out_.push_back(std::move(s));
    }
    void Text(const Rect& box, std::string text, Colour colour, TextFont font, HAlign h, VAlign v) {
        out_.push_back(TextShape(box, std::move(text), colour, font, h, v));
    }

private:
    std::vector<Shape>& out_;
    Colour paper_;
};

Colour PaperOf(ChartStyle style) {
    return style == ChartStyle::Print ? PrintPaper : Paper;
}

Colour PrintFill(engine::Stroke stroke) {
    return PrintStrokeFills[static_cast<std::size_t>(stroke)];
}

Colour ColourOf(const engine::ChannelBytes& bytes) {
    return {static_cast<std::uint8_t>(bytes.red), static_cast<std::uint8_t>(bytes.green),
            static_cast<std::uint8_t>(bytes.blue)};
}

// x from the start of angle `first` to the end of angle `last`.
Rect AngleSpan(const ChartGeometry& g, const Rect& row, double first, double last) {
    return Rect::Between({g.X(first), row.top()}, {g.X(last + 1), row.bottom()});
}

std::string Title(const ChartData& chart, const ChartTexts& t) {
    return Arg(Arg(t.title, chart.input.cylinders), chart.bankAngle);
}

std::string Details(const ChartData& chart, const ChartTexts& t) {
    std::string text = Arg(t.details, FiringOrderText(chart));
    text = Arg(text, IntervalsText(EngineFor(chart.input)));
    text = Arg(text, Degrees(chart.input.stepWidth));
    return Arg(text, chart.input.clockwise ? t.clockwise : t.anticlockwise);
}

// A line of the engine's kind: as many of its parts as fit whole, else the first shortened.
std::string Fitted(const std::vector<std::string>& parts, const TextFont& font, double width) {
    std::string line;
    for (const std::string& part : parts) {
        const std::string longer = line.empty() ? part : line + EngineLineSeparator + part;
        if (TextWidth(longer, font) > width) {
            return line.empty() ? Elided(part, font, width) : line;
        }
        line = longer;
    }
    return line;
}

// Title, with "Zündstopp" at its right while the stop is on, and a line of details that is
// shortened with an ellipsis when the chart is narrow.
void Header(Shapes& s, const ChartGeometry& g, const ChartData& chart, const ChartTexts& t,
            bool stop) {
    const TextFont title = FontOf(g.fontPx * TitleScale, true);
    const TextFont details = FontOf(g.fontPx * SubtitleScale);
    const double titleHeight = LineHeight(title);
    const Rect titleLine{g.header.left(), g.header.top(), g.header.width(), titleHeight};
    s.Text(titleLine, Title(chart, t), Ink, title, HAlign::Left, VAlign::Middle);
    if (stop) {
        s.Text(titleLine, t.stop, StopInk, FontOf(g.fontPx, true), HAlign::Right, VAlign::Middle);
    }
    const Rect line{g.header.left(), g.header.top() + titleHeight * DetailsBelow, g.header.width(),
                    LineHeight(details)};
    s.Text(line, Elided(Details(chart, t), details, line.width()), SoftInk, details, HAlign::Left,
           VAlign::Middle);
    Rect below = line;
    for (const std::vector<std::string>& parts : EngineLines(EngineFor(chart.input), t.engine)) {
        below.y = below.bottom() + below.height() * EngineLineGap;
        s.Text(below, Fitted(parts, details, below.width()), SoftInk, details, HAlign::Left,
               VAlign::Middle);
    }
}

void Scale(Shapes& s, const ChartGeometry& g, const ChartTexts& t) {
    const double base = g.BaseLine();
    s.Line({g.X(0), base}, {g.X(Cycle), base}, Ink);
    for (int angle = 0; angle <= engine::WorkingCycle; angle += MinorTick) {
        const double x = g.X(angle);
        const double tick = g.fontPx * (angle % MajorTick == 0 ? MajorTickLength : MinorTickLength);
        s.Line({x, base}, {x, base - tick}, Ink);
    }
    const TextFont font = FontOf(g.fontPx);
    for (const ScaleLabel& label : ScaleLabels(g)) {
        s.Text(label.box, Degrees(label.angle), Ink, font, HAlign::Centre, VAlign::Middle);
    }
    s.Text(Rect{g.labels.left(), g.scale.top(), g.labels.width(), g.scale.height()}, t.cylinders,
           SoftInk, font, HAlign::Left, VAlign::Bottom);
}

void Grid(Shapes& s, const ChartGeometry& g) {
    for (int angle = StrokeDegrees; angle < engine::WorkingCycle; angle += StrokeDegrees) {
        s.Line({g.X(angle), g.plot.top()}, {g.X(angle), g.plot.bottom()}, GridLine,
               {std::begin(GridDash), std::end(GridDash)});
    }
}

// On paper the band's tint carries no stroke of its own: the name where it fits, else as much
// of it as leaves a word to read, else its short form.
std::string PrintedStrokeLabel(const std::string& name, const std::string& letter,
                               const TextFont& font, double room) {
    constexpr std::size_t ShortestCut = 5; // two letters and the ellipsis's three bytes
    if (TextWidth(name, font) <= room) {
        return name;
    }
    const std::string cut = Elided(name, font, room);
    if (cut.size() >= ShortestCut && TextWidth(cut, font) <= room) {
        return cut;
    }
    return TextWidth(letter, font) <= room ? letter : std::string();
}

// A sliver too narrow for any text (at an end of the row, where a stroke runs over) gets its
// short form all the same, at the smallest size, on a tab of its own colour at that end.
void SliverText(Shapes& s, const ChartRow& row, const Rect& box, const Rect& bar,
                const std::string& letter) {
    const TextFont font = FontOf(MinLetterPx);
    const double width = TextWidth(letter, font) + MinLetterPx * TabRoom;
    const bool left = box.left() - bar.left() < bar.right() - box.right();
    const Rect tab{left ? bar.left() : bar.right() - width, box.top(), width, box.height()};
    const Colour colour = ColourOf(row.colours[left ? 0 : row.colours.size() - 1].colour);
    s.Fill(tab, colour, true);
    s.Text(tab, letter, InkOver({colour}).colour, font, HAlign::Centre, VAlign::Middle);
}

void StrokeNames(Shapes& s, const ChartGeometry& g, const ChartRow& row, const Rect& bar,
                 const ChartTexts& t, ChartStyle style) {
    const TextFont font = FontOf(std::min(g.fontPx, g.rowHeight * StrokeNameHeight));
    const Colour separator = style == ChartStyle::Print ? PrintStrokeSeparator : StrokeSeparator;
    for (const StrokeBand& band : row.strokes) {
        const Rect box = AngleSpan(g, bar, band.angles.first, band.angles.last);
        if (band.angles.first > 0) {
            s.Line({box.left(), box.top()}, {box.left(), box.bottom()}, separator);
        }
        const auto stroke = static_cast<std::size_t>(band.stroke);
        const std::string& letter = t.strokeLetters[stroke];
        if (style == ChartStyle::Print) {
            const std::string name = PrintedStrokeLabel(t.strokes[stroke], letter, font,
                                                        box.width() - g.fontPx * StrokeNameRoom);
            if (!name.empty() && LineHeight(font) <= box.height()) {
                s.Text(box, name, InkOver({PrintFill(band.stroke)}).colour, font, HAlign::Centre,
                       VAlign::Middle);
            }
            continue;
        }
        const std::optional<BandText> text =
            TextOfBand(g, row, box, {font, g.fontPx * StrokeNameRoom}, t.strokes[stroke], letter);
        if (!text) {
            SliverText(s, row, box, bar, letter);
            continue;
        }
        const double half = TextWidth(text->text, text->font) / 2;
        s.Text(Rect{text->middle - half, box.top(), 2 * half, box.height()}, text->text,
               text->ink.colour, text->font, HAlign::Centre, VAlign::Middle);
    }
}

// A bar over the angles at which the indicator switches to the cylinder, and a small wedge on
// top pointing at the ignition.
void Ignition(Shapes& s, const ChartGeometry& g, const IgnitionMark& mark, const Rect& bar,
              bool stop) {
    const Colour ink = stop ? StopInk : IgnitionInk;
    const double first = mark.centre - (mark.width - 1) / 2;
    const double size = std::min(bar.height() * WedgeHeight, g.fontPx * WedgeMaxHeight);
    // A mark around 0 degrees shows at both ends; cut to the plot here, as not every drawing
    // (SVG) clips.
    for (double shift : {-Cycle, 0.0, Cycle}) {
        const double from = std::max(first + shift, 0.0);
        const double to = std::min(first + shift + mark.width - 1, Cycle - 1);
        if (from > to) {
            continue;
        }
        Rect span = AngleSpan(g, bar, from, to);
        if (span.width() < MinMarkWidth) {
            const double widen = (MinMarkWidth - span.width()) / 2;
            span = span.adjusted(-widen, 0, widen, 0);
        }
        s.Fill(span, ink);
        if (mark.centre + shift < 0 || mark.centre + shift >= Cycle) {
            continue; // the wedge stands over the centre only
        }
        const double xc = g.X(mark.centre + shift + 0.5);
        s.Wedge({{xc - size * WedgeHalfWidth, bar.top()},
                 {xc + size * WedgeHalfWidth, bar.top()},
                 {xc, bar.top() + size}},
                ink);
    }
}

// The wedge of a dead centre other than the ignition's, centred at x: an open one hanging from
// the top of `bar` for the gas-exchange top dead centre, one standing on its bottom for a bottom
// dead centre, as the piston stands at the top or the bottom.
void DeadCentreWedge(Shapes& s, engine::DeadCentre centre, double x, const Rect& bar, double size) {
    const double half = size * WedgeHalfWidth;
    if (centre == engine::DeadCentre::GasExchangeTop) {
        s.OpenWedge({{x - half, bar.top()}, {x + half, bar.top()}, {x, bar.top() + size}});
    } else if (centre == engine::DeadCentre::Bottom) {
        s.OpenWedge({{x - half, bar.bottom()}, {x + half, bar.bottom()}, {x, bar.bottom() - size}});
    }
}

// The dead centres besides the ignition, which its own mark shows, in the ignition wedge's size.
void DeadCentres(Shapes& s, const ChartGeometry& g, const ChartRow& row, const Rect& bar) {
    const double size = std::min(bar.height() * WedgeHeight, g.fontPx * WedgeMaxHeight);
    for (const DeadCentreMark& mark : row.deadCentres) {
        DeadCentreWedge(s, mark.centre, g.X(mark.angle + 0.5), bar, size);
    }
}

// The cylinder's number and the crank pin it shares with the cylinder of the other bank: under
// it where the row is tall enough, else beside it.
void Label(Shapes& s, const RowLabelLook& look, const Rect& label, const ChartRow& row,
           const ChartTexts& t, Colour ink) {
    const std::string cylinder = std::to_string(row.cylinder);
    const std::string pin = Arg(t.crankPin, row.crankPin);
    if (look.place == PinPlace::Beside) {
        const double numberRight = label.center().x -
                                   (look.numberWidth + look.gap + TextWidth(pin, look.pin)) / 2 +
                                   look.numberWidth;
        s.Text(Rect{label.left(), label.top(), numberRight - label.left(), label.height()},
               cylinder, ink, look.number, HAlign::Right, VAlign::Middle);
        s.Text(Rect{numberRight + look.gap, label.top(), label.right() - numberRight - look.gap,
                    label.height()},
               pin, ink, look.pin, HAlign::Left, VAlign::Middle);
        return;
    }
    const double split = label.top() + label.height() * PinLabelSplit;
    s.Text(Rect{label.left(), label.top(), label.width(), split - label.top()}, cylinder, ink,
           look.number, HAlign::Centre, VAlign::Bottom);
    s.Text(Rect{label.left(), split, label.width(), label.bottom() - split}, pin, ink, look.pin,
           HAlign::Centre, VAlign::Top);
}

// Each run reaches under the next one, which paints over it: viewers that smooth every edge (of
// an SVG file) would otherwise let the paper show between narrow runs.
template <typename Run, typename ColourOfRun>
void Runs(Shapes& s, const ChartGeometry& g, const Rect& bar, const std::vector<Run>& runs,
          ColourOfRun colour) {
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const int end = i + 1 < runs.size() ? runs[i + 1].angles.last : runs[i].angles.last;
        s.Fill(AngleSpan(g, bar, runs[i].angles.first, end), colour(runs[i]), true);
    }
}

void Row(Shapes& s, const ChartGeometry& g, const RowLabelLook& look, const ChartRow& row,
         int index, const ChartTexts& t, bool stop, ChartStyle style) {
    const Rect bar = g.Row(index);
    if (style == ChartStyle::Print) {
        Runs(s, g, bar, row.strokes, [](const StrokeBand& b) { return PrintFill(b.stroke); });
    } else {
        Runs(s, g, bar, row.colours, [](const ColourRun& r) { return ColourOf(r.colour); });
    }
    StrokeNames(s, g, row, bar, t, style);
    DeadCentres(s, g, row, bar);
    Ignition(s, g, row.ignition, bar, stop);
    s.Outline(bar, RowOutline, LineWidth);
    Label(s, look, g.Label(index), row, t, Ink);
}

// One entry of the legend at x: a sample drawn by `sample` into a small square, then its text;
// left out when it would not fit.
void LegendItem(Shapes& s, double& x, const Rect& line, const TextFont& font,
                const std::string& text, const std::function<void(Rect)>& sample) {
    const double h = line.height();
    const double width = h * SampleRoom + TextWidth(text, font);
    if (x + width > line.right()) {
        return;
    }
    sample(Rect{x, line.top() + h * SampleInset, h * SampleSize, h * SampleSize});
    s.Text(Rect{x + h * SampleRoom, line.top(), width, h}, text, SoftInk, font, HAlign::Left,
           VAlign::Middle);
    x += width + h * ItemGap;
}

void Legend(Shapes& s, const ChartGeometry& g, const ChartTexts& t, bool stop) {
    const TextFont font = FontOf(g.fontPx * SubtitleScale);
    const double h = LineHeight(font);
    const Rect line{g.legend.left(), g.legend.bottom() - h * LegendRaise, g.legend.width(), h};
    const Colour ink = stop ? StopInk : IgnitionInk;
    double x = line.left();
    // The ignition mark in small, as the rows show it: a bar under a wedge.
    LegendItem(s, x, line, font, stop ? t.ignitionStop : t.ignition, [&](Rect r) {
        const double cx = r.center().x;
        s.Fill(Rect{cx - SampleBarWidth / 2, r.top(), SampleBarWidth, r.height()}, ink);
        s.Wedge({{cx - r.width() * SampleWedgeHalfWidth, r.top()},
                 {cx + r.width() * SampleWedgeHalfWidth, r.top()},
                 {cx, r.top() + r.height() * SampleWedgeHeight}},
                ink);
    });
    for (const auto& [centre, text] :
         {std::pair{engine::DeadCentre::GasExchangeTop, &t.gasExchangeTop},
          std::pair{engine::DeadCentre::Bottom, &t.bottom}}) {
        LegendItem(s, x, line, font, *text, [&, centre = centre](Rect r) {
            DeadCentreWedge(s, centre, r.center().x, r, r.height() * SampleDeadCentreHeight);
        });
    }
    LegendItem(s, x, line, font, t.crankAngle, [&](Rect r) {
        s.Fill(Rect{r.center().x - CursorWidth / 2, r.top(), CursorWidth, r.height()}, Ink);
    });
    LegendItem(s, x, line, font, t.lastFired, [&](Rect r) {
        s.Outline(r.adjusted(0, r.height() * SampleFrameInset, 0, -r.height() * SampleFrameInset),
                  Accent, HighlightWidth);
    });
}

// A frame of four bars, cheap to draw again wherever the cursor crosses the row.
void Frame(Shapes& s, const Rect& inner, double width, Colour colour) {
    const Rect outer = inner.adjusted(-width, -width, width, width);
    s.Fill(Rect{outer.left(), outer.top(), outer.width(), width}, colour, true);
    s.Fill(Rect{outer.left(), inner.bottom(), outer.width(), width}, colour, true);
    s.Fill(Rect{outer.left(), inner.top(), width, inner.height()}, colour, true);
    s.Fill(Rect{inner.right(), inner.top(), width, inner.height()}, colour, true);
}

} // namespace

std::vector<Shape> BackgroundShapes(const ChartGeometry& g, const ChartData& chart,
                                    const ChartTexts& texts, bool ignitionStop, ChartStyle style) {
    std::vector<Shape> out;
    Shapes s(out, PaperOf(style));
    s.Fill(Rect{0, 0, g.width, g.height}, PaperOf(style));
    Header(s, g, chart, texts, ignitionStop);
    Scale(s, g, texts);
    Grid(s, g);
    const RowLabelLook look = RowLabelsFor(g, chart, texts);
    for (int row = 0; row < static_cast<int>(chart.rows.size()); ++row) {
        Row(s, g, look, chart.rows[row], row, texts, ignitionStop, style);
    }
    Legend(s, g, texts, ignitionStop);
    return out;
}

std::vector<Shape> HighlightShapes(const ChartGeometry& g, const ChartData& chart,
                                   const ChartTexts& texts, int row) {
    std::vector<Shape> out;
    Shapes s(out);
    const Rect label = g.Label(row);
    s.Rounded(label.adjusted(1, 0, -1, 0), Accent, g.fontPx * HighlightCorner);
    Label(s, RowLabelsFor(g, chart, texts), label, chart.rows.at(row), texts, LightText);
    Frame(s, g.Row(row).adjusted(-0.5, -0.5, 0.5, 0.5), HighlightWidth, Accent);
    return out;
}

std::vector<Shape> CursorShapes(const ChartGeometry& g, int angle) {
    std::vector<Shape> out;
    Shapes s(out);
    // Upright bars rather than stroked lines: as crisp, and far cheaper at every step.
    s.Fill(CursorBar(g, angle, HaloWidth), CursorHalo, true);
    s.Fill(CursorBar(g, angle, CursorWidth), Ink, true);
    const Rect tag = CursorTag(g, angle);
    s.Rounded(tag, Ink, g.fontPx * TagCorner);
    s.Text(tag, Degrees(angle), LightText, FontOf(g.fontPx, true), HAlign::Centre, VAlign::Middle);
    return out;
}

Rect CoverArea(const ChartGeometry& g, int angle, bool rising, bool withCursorAngle) {
    // As far as an ignition's wedge reaches beside its angle, and a pixel for its smoothing.
    const double reach =
        WedgeHalfWidth * std::min(g.rowHeight * WedgeHeight, g.fontPx * WedgeMaxHeight) + 1.0;
    // Before the answer, the gas turning towards the flash would tell the row too.
    const int lead = withCursorAngle ? IgnitionLead() : 0;
    const double ahead = rising ? 1.0 : -1.0;
    const double x = g.X(angle - ahead * lead) + (withCursorAngle ? -ahead : ahead) * reach;
    const double left = rising ? x : g.plot.left() - reach;
    const double right = rising ? g.plot.right() + reach : x;
    return Rect{left, g.plot.top(), std::max(0.0, right - left), g.plot.height()};
}

std::vector<Shape> CoverShapes(const ChartGeometry& g, int angle, bool rising,
                               bool withCursorAngle) {
    std::vector<Shape> out;
    Shapes s(out);
    s.Fill(CoverArea(g, angle, rising, withCursorAngle), Cover, true);
    return out;
}

ChartScene BuildScene(const ChartGeometry& g, const ChartData& chart, const ChartTexts& texts,
                      const ChartMoment& moment, ChartStyle style) {
    ChartScene scene;
    scene.width = g.width;
    scene.height = g.height;
    scene.background = BackgroundShapes(g, chart, texts, moment.ignitionStop, style);
    if (moment.hideAhead) {
        const bool rising = chart.input.clockwise;
        scene.cover = CoverShapes(g, moment.crankAngle, rising, moment.hideCursorAngle);
        scene.coverArea = CoverArea(g, moment.crankAngle, rising, moment.hideCursorAngle);
    }
    const int row = RowOf(chart, moment.lastFired);
    if (row >= 0) {
        scene.highlight = HighlightShapes(g, chart, texts, row);
        scene.highlightArea = g.HighlightArea(row);
    }
    scene.cursor = CursorShapes(g, moment.crankAngle);
    scene.cursorArea = g.CursorArea(moment.crankAngle);
    return scene;
}

ChartScene BuildScene(double width, double height, const ChartData& chart, const ChartTexts& texts,
                      const ChartMoment& moment, ChartStyle style) {
    return BuildScene(LayoutChart(width, height, chart, texts), chart, texts, moment, style);
}

Shape TextShape(const Rect& box, std::string text, Colour colour, TextFont font, HAlign h,
                VAlign v) {
    Shape s;
    s.kind = ShapeKind::Text;
    s.box = box;
    s.text = std::move(text);
    s.fill = colour;
    s.font = font;
    s.hAlign = h;
    s.vAlign = v;
    s.anchor.x = h == HAlign::Left ? box.left() : h == HAlign::Right ? box.right() : box.center().x;
    s.anchor.y = v == VAlign::Top ? box.top() + Ascent(font)
                 : v == VAlign::Bottom
                     ? box.bottom() - Descent(font)
                     : box.top() + (box.height() - LineHeight(font)) / 2 + Ascent(font);
    return s;
}

} // namespace chart
