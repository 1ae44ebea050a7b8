// SPDX-License-Identifier: MIT
#pragma once
// The options that name a state, in one table: the exporter reads its command line by it, a
// front end writes the command line it copies by it, and a page reads its link by it. A row
// holds the option's name, the field of the state it sets, how its text is read (and what it
// allows when the text is no such value) and how it is written back.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core_program.h"
#include "value_texts.h"
#include "window_view.h"

namespace core::options {

// Everything the options name: the whole state the core is set to (unnamed, what the program
// starts with), and how the view is turned and sized for a picture of it.
struct State : Settings {
    // The view's turn exactly, in place of the start's; the turns follow it.
    std::optional<TMatrix> viewMatrix;
    // Turns the view takes one frame after another, after the first visible frame.
    std::vector<PendingRotation> turns;
    // The view in window pixels, and the device pixels per window pixel.
    Size size{window_view::ViewWidth, window_view::ViewHeight};
    double scale = 1.0;
    // The cylinder numbers over the picture, as "Ansicht → Zylindernummern" shows them: a flag
    // of the command line alone (--labels), written after the table's options.
    bool labels = false;
};

// Who reads the options: the exporter's command line, or a page's link (which names fewer of
// them and takes a smaller view).
enum class Reader { CommandLine, Link };

// The largest side of the view each reader takes: six digits for the exporter (its picture's
// pixels stay far inside an int even at the largest scale), and for a link far beyond any
// screen yet within what a browser draws into.
inline constexpr int CommandLineLargestSide = 999999;
inline constexpr int LinkLargestSide = 8192;

// A value as an option's text gives it.
using Value = std::variant<int, bool, double, PendingRotation, TMatrix, Size>;

// Where an option's field is: in the core's settings, or in how the picture shows them.
enum class Part { Settings, Picture };

// The options by row, in the order a command line writes them: the layout, a further design of
// it and the style its parts were built in first, as the window reaches a state.
enum class Id {
    Layout,
    Design,
    PartsStyle,
    Style,
    Direction,
    Angle,
    Step,
    Zoom,
    Palette,
    View,
    Turn,
    Size,
    Scale
};

// Whether a link may name an option too, or only the command line.
enum class Links { No, Too };
// Which values of an option given more than once count: the last one, or each in order.
enum class Values { Last, Each };

struct Option {
    Id id;
    std::string_view name; // --name on a command line, name= in a link
    // The field of State it sets, by its name there, and which part of the state holds it.
    std::string_view field;
    Part part;
    Links links;
    Values values;
    Read<Value> (*read)(std::string_view text, Reader reader);
    void (*set)(State& state, const Value& value);
    // The texts a command line gives it for `state`, one per value; none leaves it out.
    std::vector<std::string> (*write)(const State& state);
};

std::span<const Option> Table();
const Option& Row(Id id);
// The option of that name that `reader` takes; nothing when there is none.
const Option* Find(std::string_view name, Reader reader);

// Reads `text` into `state` by `option`; what the option allows when the text is no such value.
std::optional<Allowed> ReadInto(const Option& option, std::string_view text, Reader reader,
                                State& state);

// `state` as options: " --name text" for every text the table writes, in the table's order,
// then " --labels" where the numbers are shown.
std::string CommandLine(const State& state);

} // namespace core::options
