// SPDX-License-Identifier: MIT
#include "crank_star_scene.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "chart_look.h"
#include "chart_text_metrics.h"
#include "chart_texts.h"
#include "engine_facts.h"
#include "translatable.h"

namespace chart {

namespace {

using look::Accent;
using look::Ink;
using look::LightText;
using look::None;
using look::Paper;
using look::RowOutline;
using look::SoftInk;
using look::SubtitleScale;

constexpr char Context[] = "CrankStar";
constexpr double Cycle = engine::WorkingCycle;
constexpr double FullTurn = 360.0;
constexpr double Radian = std::numbers::pi / 180.0;

// Text size in the star's width and height, and its bounds.
constexpr double FontPerWidth = 1.0 / 45.0;
constexpr double FontPerHeight = 1.0 / 22.0;
constexpr double MinFont = 9.0;
constexpr double MaxFont = 20.0;
constexpr double TitleScale = 1.05;
// In font sizes: room beside the banks' labels and above and below the circles.
constexpr double BankLabelRoom = 5.0;
constexpr double VerticalRoom = 1.4;
constexpr double CycleLabelRoom = 1.8;
constexpr int CycleTextLines = 3;
// Of the banks' axes: the circle the pins run on.
constexpr double PinShare = 0.55;
// Sizes in font sizes.
constexpr double PinDot = 0.38;
constexpr double HubDot = 0.3;
constexpr double IgnitionDot = 0.32;
constexpr double DeadCentreSize = 0.55;
constexpr double DeadCentreGap = 0.25;
constexpr double LabelGap = 0.45;
constexpr double ThrowLabelOut = 0.9;
constexpr double CycleLabelOut = 0.55;
constexpr double ScaleLabelIn = 1.3;
// Of the ignition circle's radius: the inner edge of the interval's band, the hand's length.
constexpr double BandInner = 0.82;
constexpr double HandLength = 0.9;
// Line widths.
constexpr double ThrowWidth = 3.0;
constexpr double AxisWidth = 1.5;
constexpr double HandWidth = 2.0;
constexpr double CircleWidth = 1.0;
// Points on a full circle; finer than a pixel at the largest size.
constexpr int CircleSegments = 96;
// A label's side is taken from its direction beyond this share of the radius.
constexpr double SideShare = 0.35;
constexpr int ScaleStep = 180;
constexpr Colour CircleInk{0x88, 0x88, 0x88};
constexpr Colour Hub{0x77, 0x77, 0x77};
constexpr Colour BandColour{0x1f, 0x5f, 0xbf, 48};
constexpr char ThrowSeparator[] = " · ";

class StarShapes {
public:
    explicit StarShapes(std::vector<Shape>& out) : out_(out) {}

    void Line(Point from, Point to, Colour colour, double width) {
        Shape s;
        s.kind = ShapeKind::Line;
        s.points = {from, to};
        s.stroke = colour;
        s.lineWidth = width;
        out_.push_back(std::move(s));
    }
    void Polygon(std::vector<Point> corners, Colour fill, Colour stroke = None, double width = 0) {
        Shape s;
        s.kind = ShapeKind::Polygon;
        s.points = std::move(corners);
        s.fill = fill;
        s.stroke = stroke;
        s.lineWidth = width;
        out_.push_back(std::move(s));
    }
    void Circle(Point centre, double radius, Colour fill, Colour stroke = None, double width = 0) {
        std::vector<Point> corners;
        for (int k = 0; k < CircleSegments; ++k) {
            const double a = 2 * std::numbers::pi * k / CircleSegments;
            corners.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
        }
        Polygon(std::move(corners), fill, stroke, width);
    }
    void Fill(const Rect& box, Colour colour) {
        Shape s;
        s.box = box;
        s.fill = colour;
        out_.push_back(std::move(s));
    }
    void Text(const Rect& box, std::string text, Colour colour, TextFont font, HAlign h, VAlign v) {
        out_.push_back(TextShape(box, std::move(text), colour, font, h, v));
    }
    // A text beside `at`, on the side that `from` (the centre it is read from) looks to.
    void Beside(Point from, Point at, const std::string& text, Colour colour, TextFont font,
                double radius) {
        const double dx = (at.x - from.x) / radius;
        const double dy = (at.y - from.y) / radius;
        const HAlign h = dx > SideShare    ? HAlign::Left
                         : dx < -SideShare ? HAlign::Right
                                           : HAlign::Centre;
        const VAlign v = dy > SideShare    ? VAlign::Top
                         : dy < -SideShare ? VAlign::Bottom
                                           : VAlign::Middle;
        const double w = TextWidth(text, font);
        const double lh = LineHeight(font);
        const double left = h == HAlign::Left ? at.x : h == HAlign::Right ? at.x - w : at.x - w / 2;
        const double top = v == VAlign::Top      ? at.y
                           : v == VAlign::Bottom ? at.y - lh
                                                 : at.y - lh / 2;
        Text(Rect{left, top, w, lh}, text, colour, font, h, v);
    }

private:
    std::vector<Shape>& out_;
};

double Margin(double width, double height) {
    return std::clamp(std::min(width, height) * look::MarginPerSide, look::MinMargin,
                      look::MaxMargin);
}

double Wrap360(double angle) {
    return std::fmod(std::fmod(angle, FullTurn) + FullTurn, FullTurn);
}

// Throws whose pins stand in one direction, as the flat V8's and the V12's do, drawn as one pin
// with all their cylinders.
std::map<int, std::vector<const StarThrow*>> ThrowsByDirection(const CrankStar& star) {
    std::map<int, std::vector<const StarThrow*>> groups;
    for (const StarThrow& t : star.throws) {
        groups[static_cast<int>(std::lround(Wrap360(t.pin))) % static_cast<int>(FullTurn)]
            .push_back(&t);
    }
    return groups;
}

std::string PinLabel(const std::vector<const StarThrow*>& throws) {
    std::string out;
    for (const StarThrow* t : throws) {
        out += (out.empty() ? "" : ThrowSeparator) + std::to_string(t->firstBank) + "/" +
               std::to_string(t->secondBank);
    }
    return out;
}

bool Carries(const std::vector<const StarThrow*>& throws, int cylinder) {
    return std::any_of(throws.begin(), throws.end(), [&](const StarThrow* t) {
        return t->firstBank == cylinder || t->secondBank == cylinder;
    });
}

// A small triangle outside the pins' circle, pointing at the centre along `angle`.
std::vector<Point> DeadCentreMark(const StarGeometry& g, double angle) {
    const double size = g.fontPx * DeadCentreSize;
    const double tip = g.pinRadius + g.fontPx * (PinDot + DeadCentreGap);
    const double base = tip + size;
    const double half = std::atan2(size / 2, base) / Radian;
    return {StarPoint(g.starCentre, tip, angle), StarPoint(g.starCentre, base, angle - half),
            StarPoint(g.starCentre, base, angle + half)};
}

void Banks(StarShapes& s, const StarGeometry& g, const CrankStar& star, const StarTexts& t) {
    const TextFont font = FontOf(g.fontPx);
    const int banks[] = {1, 2};
    for (int bank : banks) {
        const double axis = bank == 1 ? star.firstBankAxis : star.secondBankAxis;
        const Point end = StarPoint(g.starCentre, g.bankRadius, axis);
        s.Line(g.starCentre, end, RowOutline, AxisWidth);
        s.Polygon(DeadCentreMark(g, axis), Ink);
        s.Beside(g.starCentre, StarPoint(g.starCentre, g.bankRadius + g.fontPx * LabelGap, axis),
                 Arg(t.bank, BankCylinders(star.engine, bank)), SoftInk, font, g.bankRadius);
    }
}

void Throws(StarShapes& s, const StarGeometry& g, const CrankStar& star) {
    const TextFont font = FontOf(g.fontPx);
    const TextFont bold = FontOf(g.fontPx, true);
    const auto groups = ThrowsByDirection(star);
    // The last fired's throw over the others.
    for (bool highlighted : {false, true}) {
        for (const auto& [direction, throws] : groups) {
            if (Carries(throws, star.lastFired) != highlighted) {
                continue;
            }
            const Colour ink = highlighted ? Accent : Ink;
            const Point pin = StarPoint(g.starCentre, g.pinRadius, direction);
            s.Line(g.starCentre, pin, ink, ThrowWidth);
            s.Circle(pin, g.fontPx * PinDot, ink, LightText, CircleWidth);
            s.Beside(g.starCentre,
                     StarPoint(g.starCentre, g.pinRadius + g.fontPx * ThrowLabelOut, direction),
                     PinLabel(throws), ink, highlighted ? bold : font, g.pinRadius);
        }
    }
    s.Circle(g.starCentre, g.fontPx * HubDot, Hub);
}

void Legend(StarShapes& s, const StarGeometry& g, const StarTexts& t) {
    const TextFont font = FontOf(g.fontPx * SubtitleScale);
    const double h = LineHeight(font);
    const double x = g.starCentre.x - g.bankRadius;
    const double y = g.height - h - g.fontPx * LabelGap;
    const double size = h * DeadCentreSize;
    s.Polygon({{x, y + h / 2 - size / 2},
               {x + size, y + h / 2 - size / 2},
               {x + size / 2, y + h / 2 + size / 2}},
              Ink);
    s.Text(Rect{x + size * 2, y, TextWidth(t.deadCentre, font), h}, t.deadCentre, SoftInk, font,
           HAlign::Left, VAlign::Middle);
}

// The band from the last fired's ignition to the next one in the direction of travel: the
// firing interval the engine is in.
void IntervalBand(StarShapes& s, const StarGeometry& g, const CrankStar& star) {
    const auto& ignitions = star.ignitions;
    const auto last = std::find_if(ignitions.begin(), ignitions.end(), [&](const StarIgnition& i) {
        return i.cylinder == star.lastFired;
    });
    if (last == ignitions.end()) {
        return;
    }
    const auto next = std::next(last) == ignitions.end() ? ignitions.begin() : std::next(last);
    const double from = last->crankAngle;
    double span = next->crankAngle - from;
    if (!star.clockwise) {
        span = -span;
    }
    span = std::fmod(span + Cycle, Cycle);
    const double sign = star.clockwise ? 1.0 : -1.0;
    const int steps = std::max(2, static_cast<int>(span / Cycle * CircleSegments));
    std::vector<Point> band;
    for (int k = 0; k <= steps; ++k) {
        band.push_back(CyclePoint(g.cycleCentre, g.cycleRadius, from + sign * span * k / steps));
    }
    for (int k = steps; k >= 0; --k) {
        band.push_back(
            CyclePoint(g.cycleCentre, g.cycleRadius * BandInner, from + sign * span * k / steps));
    }
    s.Polygon(std::move(band), BandColour);
}

void CycleScale(StarShapes& s, const StarGeometry& g) {
    const TextFont font = FontOf(g.fontPx * SubtitleScale);
    for (int angle = 0; angle < engine::WorkingCycle; angle += ScaleStep) {
        const Point outer = CyclePoint(g.cycleCentre, g.cycleRadius, angle);
        const Point inner = CyclePoint(g.cycleCentre, g.cycleRadius * BandInner, angle);
        s.Line(inner, outer, CircleInk, CircleWidth);
        const Point label =
            CyclePoint(g.cycleCentre, g.cycleRadius * BandInner - g.fontPx * LabelGap, angle);
        const Point inward{2 * label.x - g.cycleCentre.x, 2 * label.y - g.cycleCentre.y};
        s.Beside(inward, label, Degrees(angle), SoftInk, font, g.cycleRadius);
    }
}

void Ignitions(StarShapes& s, const StarGeometry& g, const CrankStar& star) {
    const TextFont font = FontOf(g.fontPx);
    const TextFont bold = FontOf(g.fontPx, true);
    for (const StarIgnition& i : star.ignitions) {
        const bool last = i.cylinder == star.lastFired;
        const Colour ink = last ? Accent : Ink;
        s.Circle(CyclePoint(g.cycleCentre, g.cycleRadius, i.crankAngle),
                 g.fontPx * IgnitionDot * (last ? 1.4 : 1.0), ink);
        s.Beside(g.cycleCentre,
                 CyclePoint(g.cycleCentre, g.cycleRadius + g.fontPx * CycleLabelOut, i.crankAngle),
                 std::to_string(i.cylinder), ink, last ? bold : font, g.cycleRadius);
    }
}

void CycleTexts(StarShapes& s, const StarGeometry& g, const CrankStar& star, const StarTexts& t) {
    const TextFont font = FontOf(g.fontPx * SubtitleScale);
    const double h = LineHeight(font);
    std::string order;
    for (const StarIgnition& i : star.ignitions) {
        order += (order.empty() ? "" : "-") + std::to_string(i.cylinder);
    }
    const std::string lines[] = {Arg(t.crankAngle, Degrees(star.crankAngle)),
                                 Arg(t.firingOrder, order),
                                 Arg(t.interval, FiringIntervalText(star.engine))};
    double y = g.height - h * CycleTextLines - g.fontPx * LabelGap;
    const double width = g.width / 2;
    for (const std::string& line : lines) {
        s.Text(Rect{g.width / 2, y, width, h}, Elided(line, font, width), Ink, font, HAlign::Centre,
               VAlign::Middle);
        y += h;
    }
}

} // namespace

StarTexts TranslateStarTexts(const Translate& translate) {
    StarTexts t;
    t.title = translate(Context,
                        QT_TRANSLATE_NOOP("CrankStar", "Kurbelstern V%1 · Blick vom freien Ende"));
    t.cycleTitle =
        translate(Context, QT_TRANSLATE_NOOP("CrankStar", "Zündungen über 720° Kurbelwinkel"));
    t.bank = translate(Context, QT_TRANSLATE_NOOP("CrankStar", "Zyl. %1"));
    t.deadCentre =
        translate(Context, QT_TRANSLATE_NOOP("CrankStar", "OT: Hubzapfen zeigt zur Bank"));
    t.firingOrder = translate(Context, QT_TRANSLATE_NOOP("CrankStar", "Zündfolge %1"));
    t.interval = translate(Context, QT_TRANSLATE_NOOP("CrankStar", "Zündabstand %1"));
    t.crankAngle = translate(Context, QT_TRANSLATE_NOOP("CrankStar", "Kurbelwinkel %1"));
    return t;
}

Point StarPoint(Point centre, double radius, double angle) {
    // Seen from the free end the turn runs the other way round: x is mirrored.
    return {centre.x - radius * std::cos(angle * Radian),
            centre.y - radius * std::sin(angle * Radian)};
}

Point CyclePoint(Point centre, double radius, double angle) {
    const double a = angle / Cycle * FullTurn * Radian;
    return {centre.x + radius * std::sin(a), centre.y - radius * std::cos(a)};
}

StarGeometry LayoutStar(double width, double height) {
    StarGeometry g;
    g.width = width;
    g.height = height;
    const double f =
        std::clamp(std::min(width * FontPerWidth, height * FontPerHeight), MinFont, MaxFont);
    g.fontPx = f;
    const double margin = Margin(width, height);
    const double top = margin + LineHeight(FontOf(f * TitleScale, true));
    const double legend = LineHeight(FontOf(f * SubtitleScale)) + f * LabelGap;
    const double half = width / 2;
    const double starHeight = height - top - legend;
    g.starCentre = {half / 2, top + starHeight / 2};
    g.bankRadius =
        std::max(0.0, std::min(half / 2 - f * BankLabelRoom, starHeight / 2 - f * VerticalRoom));
    g.pinRadius = g.bankRadius * PinShare;
    const double textHeight = LineHeight(FontOf(f * SubtitleScale)) * CycleTextLines + f * LabelGap;
    const double cycleHeight = height - top - textHeight;
    g.cycleCentre = {half + half / 2, top + cycleHeight / 2};
    g.cycleRadius = std::max(
        0.0, std::min(half / 2 - f * CycleLabelRoom, cycleHeight / 2 - f * CycleLabelRoom));
    return g;
}

std::vector<Shape> CrankStarShapes(const StarGeometry& g, const CrankStar& star,
                                   const StarTexts& t) {
    std::vector<Shape> out;
    StarShapes s(out);
    s.Fill(Rect{0, 0, g.width, g.height}, Paper);
    const TextFont title = FontOf(g.fontPx * TitleScale, true);
    const double titleTop = Margin(g.width, g.height);
    const double half = g.width / 2;
    s.Text(Rect{0, titleTop, half, LineHeight(title)},
           Elided(Arg(t.title, star.engine.CylinderCount), title, half), Ink, title, HAlign::Centre,
           VAlign::Top);
    s.Text(Rect{half, titleTop, half, LineHeight(title)}, Elided(t.cycleTitle, title, half), Ink,
           title, HAlign::Centre, VAlign::Top);

    s.Circle(g.starCentre, g.pinRadius, None, CircleInk, CircleWidth);
    Banks(s, g, star, t);
    Throws(s, g, star);
    Legend(s, g, t);

    IntervalBand(s, g, star);
    s.Circle(g.cycleCentre, g.cycleRadius, None, CircleInk, CircleWidth);
    // The hand under the scale's labels, which stay readable where it crosses them.
    s.Line(g.cycleCentre, CyclePoint(g.cycleCentre, g.cycleRadius * HandLength, star.crankAngle),
           Ink, HandWidth);
    s.Circle(g.cycleCentre, g.fontPx * HubDot, Ink);
    CycleScale(s, g);
    Ignitions(s, g, star);
    CycleTexts(s, g, star, t);
    return out;
}

} // namespace chart
