// SPDX-License-Identifier: MIT
#include "option_values.h"

#include "design.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace core::options {

namespace {

template <typename T> Read<Value> AsValue(Read<T> read) {
    if (!read) {
        return {std::nullopt, std::move(read.allowed)};
    }
    return {Value(std::in_place_type<T>, *read.value), {}};
}

std::vector<std::string> One(std::string text) {
    return {std::move(text)};
}

int LargestSide(Reader reader) {
    return reader == Reader::Link ? LinkLargestSide : CommandLineLargestSide;
}

constexpr std::array<Option, 13> Options = {{
    {Id::Layout, "layout", "cylinders", Part::Settings, Links::Too, Values::Last,
     [](std::string_view text, Reader) { return AsValue(Layout(text)); },
     [](State& s, const Value& v) { s.cylinders = std::get<int>(v); },
     [](const State& s) { return One(std::to_string(s.cylinders)); }},
    // A further design brings its own number of cylinders; named only for those designs.
    {Id::Design, "design", "variant", Part::Settings, Links::Too, Values::Last,
     [](std::string_view text, Reader) { return AsValue(Design(text)); },
     [](State& s, const Value& v) {
         s.variant = std::get<int>(v);
         s.cylinders = engine::DesignOf(s.cylinders, s.variant).cylinders;
     },
     [](const State& s) {
         const std::string key = DesignKey(s.cylinders, s.variant);
         return key.empty() ? std::vector<std::string>{} : One(key);
     }},
    // Named only when the parts were not built in the faces style the exporter starts with.
    {Id::PartsStyle, "parts-style", "partsDisplayMode", Part::Settings, Links::No, Values::Last,
     [](std::string_view text, Reader) { return AsValue(Style(text)); },
     [](State& s, const Value& v) { s.partsDisplayMode = std::get<int>(v); },
     [](const State& s) {
         return s.partsDisplayMode ? One(StyleName(*s.partsDisplayMode))
                                   : std::vector<std::string>{};
     }},
    {Id::Style, "style", "displayMode", Part::Settings, Links::Too, Values::Last,
     [](std::string_view text, Reader) { return AsValue(Style(text)); },
     [](State& s, const Value& v) { s.displayMode = std::get<int>(v); },
     [](const State& s) { return One(StyleName(s.displayMode)); }},
    {Id::Direction, "direction", "clockwise", Part::Settings, Links::Too, Values::Last,
     [](std::string_view text, Reader) { return AsValue(Clockwise(text)); },
     [](State& s, const Value& v) { s.clockwise = std::get<bool>(v); },
     [](const State& s) { return One(s.clockwise ? "cw" : "ccw"); }},
    {Id::Angle, "angle", "crankAngle", Part::Settings, Links::Too, Values::Last,
     [](std::string_view text, Reader) { return AsValue(CrankAngle(text)); },
     [](State& s, const Value& v) { s.crankAngle = std::get<int>(v); },
     [](const State& s) { return One(std::to_string(s.crankAngle)); }},
    {Id::Step, "step", "stepWidth", Part::Settings, Links::Too, Values::Last,
     [](std::string_view text, Reader) { return AsValue(StepWidth(text)); },
     [](State& s, const Value& v) { s.stepWidth = std::get<int>(v); },
     [](const State& s) { return One(std::to_string(s.stepWidth)); }},
    // The zoom bar's position: a whole number, whatever the view computes with.
    {Id::Zoom, "zoom", "zoom", Part::Settings, Links::Too, Values::Last,
     [](std::string_view text, Reader) { return AsValue(Zoom(text)); },
     [](State& s, const Value& v) { s.zoom = static_cast<float>(std::get<int>(v)); },
     [](const State& s) {
         return s.zoom ? One(std::to_string(static_cast<int>(std::lround(*s.zoom))))
                       : std::vector<std::string>{};
     }},
    // Named only for the colour-blind palette: the standard one is the program's own.
    {Id::Palette, "palette", "colourBlind", Part::Settings, Links::Too, Values::Last,
     [](std::string_view text, Reader) { return AsValue(ColourBlind(text)); },
     [](State& s, const Value& v) { s.colourBlind = std::get<bool>(v); },
     [](const State& s) {
         return s.colourBlind ? One(ColourBlindName) : std::vector<std::string>{};
     }},
    {Id::View, "view", "viewMatrix", Part::Picture, Links::No, Values::Last,
     [](std::string_view text, Reader) { return AsValue(ViewMatrix(text)); },
     [](State& s, const Value& v) { s.viewMatrix = std::get<TMatrix>(v); },
     [](const State& s) {
         return s.viewMatrix ? One(MatrixText(*s.viewMatrix)) : std::vector<std::string>{};
     }},
    {Id::Turn, "turn", "turns", Part::Picture, Links::Too, Values::Each,
     [](std::string_view text, Reader) { return AsValue(Turn(text)); },
     [](State& s, const Value& v) { s.turns.push_back(std::get<PendingRotation>(v)); },
     [](const State& s) {
         std::vector<std::string> texts;
         std::transform(s.turns.begin(), s.turns.end(), std::back_inserter(texts), TurnText);
         return texts;
     }},
    {Id::Size, "size", "size", Part::Picture, Links::Too, Values::Last,
     [](std::string_view text, Reader reader) {
         return AsValue(ViewSize(text, LargestSide(reader)));
     },
     [](State& s, const Value& v) { s.size = std::get<Size>(v); },
     [](const State& s) {
         return One(std::to_string(s.size.width) + "x" + std::to_string(s.size.height));
     }},
    // Left out at one device pixel per window pixel, which the exporter takes unless told.
    {Id::Scale, "scale", "scale", Part::Picture, Links::No, Values::Last,
     [](std::string_view text, Reader) { return AsValue(Scale(text)); },
     [](State& s, const Value& v) { s.scale = std::get<double>(v); },
     [](const State& s) {
         return s.scale != State{}.scale ? One(PlainFloat(static_cast<float>(s.scale)))
                                         : std::vector<std::string>{};
     }},
}};

constexpr bool InIdOrder() {
    for (std::size_t i = 0; i < Options.size(); ++i) {
        if (static_cast<std::size_t>(Options[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InIdOrder(), "Row(id) indexes the table by its ids");

} // namespace

std::span<const Option> Table() {
    return Options;
}

const Option& Row(Id id) {
    return Options.at(static_cast<std::size_t>(id));
}

const Option* Find(std::string_view name, Reader reader) {
    const auto it = std::find_if(Options.begin(), Options.end(), [&](const Option& o) {
        return o.name == name && (reader == Reader::CommandLine || o.links == Links::Too);
    });
    return it == Options.end() ? nullptr : &*it;
}

std::optional<Allowed> ReadInto(const Option& option, std::string_view text, Reader reader,
                                State& state) {
    Read<Value> read = option.read(text, reader);
    if (!read) {
        return std::move(read.allowed);
    }
    option.set(state, *read.value);
    return std::nullopt;
}

std::string CommandLine(const State& state) {
    std::string line;
    for (const Option& option : Options) {
        for (const std::string& text : option.write(state)) {
            line += " --" + std::string(option.name) + " " + text;
        }
    }
    if (state.labels) {
        line += " --labels";
    }
    return line;
}

} // namespace core::options
