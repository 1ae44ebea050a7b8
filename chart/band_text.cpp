// SPDX-License-Identifier: MIT
#include "band_text.h"

#include <algorithm>
#include <utility>

#include "colour_contrast.h"

namespace chart {

namespace {

// Above any ratio of two colours.
constexpr double ContrastLimit = 22.0;
// The steps a text that misses ReadableText is moved along its band by, in pixels.
constexpr double PlacementStep = 1.0;

double AngleOf(const ChartGeometry& g, double x) {
    return (x - g.plot.left()) / g.plot.width() * engine::WorkingCycle;
}

std::vector<Colour> ColoursUnder(const ChartRow& row, double from, double to) {
    std::vector<Colour> under;
    for (const ColourRun& run : row.colours) {
        if (run.angles.last + 1 > from && run.angles.first < to) {
            under.push_back({static_cast<std::uint8_t>(run.colour.red),
                             static_cast<std::uint8_t>(run.colour.green),
                             static_cast<std::uint8_t>(run.colour.blue)});
        }
    }
    return under;
}

// `text` in `box`: in its middle where it stands out enough there, else moved to the nearest
// place where it does, else where it stands out most (over a ramp of colour). Nothing when it
// does not fit.
std::optional<BandText> PlaceIn(const ChartGeometry& g, const ChartRow& row, const Rect& box,
                                const std::string& text, const TextFont& font, double room) {
    const double half = TextWidth(text, font) / 2;
    if (2 * half + room > box.width() || LineHeight(font) > box.height()) {
        return std::nullopt;
    }
    const auto at = [&](double middle) {
        return BandText{
            text, font, middle,
            InkOver(ColoursUnder(row, AngleOf(g, middle - half), AngleOf(g, middle + half)))};
    };
    const double centre = box.left() + box.width() / 2;
    const double reach = box.width() / 2 - half;
    BandText best = at(centre);
    for (double shift = PlacementStep; best.ink.contrast < ReadableText && shift <= reach;
         shift += PlacementStep) {
        for (double middle : {centre - shift, centre + shift}) {
            if (const BandText there = at(middle); there.ink.contrast > best.ink.contrast) {
                best = there;
            }
        }
    }
    return best;
}

} // namespace

TextInk InkOver(const std::vector<Colour>& under) {
    double light = ContrastLimit;
    double dark = ContrastLimit;
    for (const Colour& c : under) {
        light = std::min(light, ContrastRatio(look::LightText, c));
        dark = std::min(dark, ContrastRatio(look::DarkText, c));
    }
    return light > dark ? TextInk{look::LightText, light} : TextInk{look::DarkText, dark};
}

std::optional<BandText> TextOfBand(const ChartGeometry& g, const ChartRow& row, const Rect& box,
                                   const BandFont& font, const std::string& name,
                                   const std::string& letter) {
    const TextFont& f = font.font;
    const double fitting =
        f.pixels * (box.width() - font.room) / std::max(TextWidth(letter, f), 1.0);
    const TextFont small = FontOf(std::clamp(fitting, MinLetterPx, double(f.pixels)));
    std::optional<BandText> best;
    for (const auto& [text, size] : {std::pair{name, f}, {letter, f}, {letter, small}}) {
        const std::optional<BandText> placed = PlaceIn(g, row, box, text, size, font.room);
        if (placed && (!best || placed->ink.contrast > best->ink.contrast)) {
            best = placed;
        }
        if (best && best->ink.contrast >= ReadableText) {
            break;
        }
    }
    return best;
}

} // namespace chart
