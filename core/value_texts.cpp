// SPDX-License-Identifier: MIT
#include "value_texts.h"

#include "design.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <locale>
#include <sstream>

#include "parameters.h"
#include "translatable.h"
#include "window_view.h"

namespace core::options {

namespace {

constexpr double MinScale = 0.1;
constexpr double MaxScale = 16.0;
// DEGREES,X,Y,Z
constexpr std::size_t TurnNumbers = 4;
// Nine significant digits bring every single-precision value back unchanged.
constexpr int FloatDigits = 9;

// A turn by name, as an arrow button gives it: the button's tag on the numeric keypad.
struct NamedTurn {
    std::string_view name;
    int tag;
};
constexpr std::array<NamedTurn, 8> NamedTurns = {{
    {"up", 8},
    {"down", 2},
    {"left", 4},
    {"right", 6},
    {"up-left", 7},
    {"up-right", 9},
    {"down-left", 1},
    {"down-right", 3},
}};

struct NamedStyle {
    std::string_view name;
    std::int32_t mode;
};
// The window's own German names too, as its panel writes them.
constexpr std::array<NamedStyle, 6> Styles = {{
    {"faces", DisplayFaces},
    {"lines", DisplayLines},
    {"points", DisplayPoints},
    {"Flächen", DisplayFaces},
    {"Linien", DisplayLines},
    {"Punkte", DisplayPoints},
}};

template <typename T> Read<T> Refused(const char* text, std::vector<std::string> arguments = {}) {
    return {std::nullopt, Allowed{text, std::move(arguments)}};
}

// A number as the options write it: a decimal point whatever the user's locale says.
std::string Plain(double value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view WithoutMinus(std::string_view text) {
    return !text.empty() && text.front() == '-' ? text.substr(1) : text;
}

// Every piece between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) {
            return parts;
        }
        from = at + 1;
    }
}

template <typename Container> std::string JoinNumbers(const Container& values) {
    std::string text;
    for (const auto v : values) {
        text += (text.empty() ? "" : ", ") + std::to_string(v);
    }
    return text;
}

template <typename Container> Read<int> OneOf(std::string_view text, const Container& allowed) {
    const std::optional<int> n = WholeNumber(text);
    if (!n || std::find(allowed.begin(), allowed.end(), *n) == allowed.end()) {
        return Refused<int>(QT_TRANSLATE_NOOP("CommandLine", "erlaubt ist einer der Werte %1"),
                            {JoinNumbers(allowed)});
    }
    return {n, {}};
}

// A number that stays finite also as the float the view computes with.
std::optional<float> FiniteFloat(std::string_view text) {
    const std::optional<double> number = DecimalNumber(text);
    if (!number || !std::isfinite(static_cast<float>(*number))) {
        return std::nullopt;
    }
    return static_cast<float>(*number);
}

} // namespace

std::string Filled(std::string_view text, const std::vector<std::string>& arguments) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool placeholder =
            text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        const std::size_t index = placeholder ? static_cast<std::size_t>(text[i + 1] - '1') : 0;
        if (placeholder && index < arguments.size()) {
            filled += arguments[index];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

std::optional<int> WholeNumber(std::string_view text) {
    if (!AllDigits(WithoutMinus(text))) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> DecimalNumber(std::string_view text) {
    const std::string_view unsigned_ = WithoutMinus(text);
    const std::size_t point = unsigned_.find('.');
    const bool plain = point == std::string_view::npos ? AllDigits(unsigned_)
                                                       : AllDigits(unsigned_.substr(0, point)) &&
                                                             AllDigits(unsigned_.substr(point + 1));
    if (!plain) {
        return std::nullopt;
    }
    // The C locale: a decimal point whatever the user's locale says.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string copy(text);
    const double value = strtod_l(copy.c_str(), nullptr, classic);
    // Digits alone can still overflow a double, or vanish below its smallest value.
    const bool vanished = value == 0.0 && copy.find_first_of("123456789") != std::string::npos;
    if (!std::isfinite(value) || vanished) {
        return std::nullopt;
    }
    return value;
}

Read<int> NumberIn(std::string_view text, int low, int high) {
    const std::optional<int> n = WholeNumber(text);
    if (!n || *n < low || *n > high) {
        return Refused<int>(
            QT_TRANSLATE_NOOP("CommandLine", "erlaubt ist eine ganze Zahl von %1 bis %2"),
            {std::to_string(low), std::to_string(high)});
    }
    return {n, {}};
}

Read<int> Layout(std::string_view text) {
    return OneOf(text, engine::Layouts);
}

Read<int> Design(std::string_view text) {
    int cylinders = 0;
    const int variant = engine::VariantOf(text, cylinders);
    if (variant < 1) {
        std::string keys;
        for (const engine::EngineDesign& d : engine::MoreDesigns()) {
            keys += (keys.empty() ? "" : ", ") + std::string(d.key);
        }
        return Refused<int>(QT_TRANSLATE_NOOP("CommandLine", "erlaubt ist einer der Namen %1"),
                            {keys});
    }
    return {variant, {}};
}

std::string DesignKey(int cylinders, int variant) {
    return variant == 0 ? std::string() : engine::DesignOf(cylinders, variant).key;
}

Read<int> StepWidth(std::string_view text) {
    return OneOf(text, engine::StepTable);
}

Read<int> CrankAngle(std::string_view text) {
    return NumberIn(text, 0, engine::WorkingCycle - 1);
}

Read<int> Zoom(std::string_view text) {
    return NumberIn(text, window_view::ZoomMin, window_view::ZoomMax);
}

Read<std::int32_t> Style(std::string_view text) {
    const auto it = std::find_if(Styles.begin(), Styles.end(),
                                 [&](const NamedStyle& s) { return s.name == text; });
    if (it == Styles.end()) {
        return Refused<std::int32_t>(QT_TRANSLATE_NOOP(
            "CommandLine", "erlaubt ist faces, lines oder points (oder Flächen, Linien, Punkte)"));
    }
    return {it->mode, {}};
}

Read<bool> Clockwise(std::string_view text) {
    if (text != "cw" && text != "ccw") {
        return Refused<bool>(QT_TRANSLATE_NOOP("CommandLine", "erlaubt ist cw oder ccw"));
    }
    return {text == "cw", {}};
}

Read<bool> ColourBlind(std::string_view text) {
    if (text != "standard" && text != ColourBlindName) {
        return Refused<bool>(
            QT_TRANSLATE_NOOP("CommandLine", "erlaubt ist standard oder colour-blind"));
    }
    return {text == ColourBlindName, {}};
}

std::vector<std::string> TurnNames() {
    std::vector<std::string> names;
    for (const NamedTurn& t : NamedTurns) {
        names.emplace_back(t.name);
    }
    return names;
}

Read<PendingRotation> Turn(std::string_view text) {
    for (const NamedTurn& t : NamedTurns) {
        if (text == t.name) {
            return {window_view::ViewButtonTurn(t.tag), {}};
        }
    }
    const std::vector<std::string_view> parts = Split(text, ',');
    std::array<float, TurnNumbers> numbers{};
    bool ok = parts.size() == TurnNumbers;
    for (std::size_t i = 0; ok && i < TurnNumbers; ++i) {
        const std::optional<float> number = FiniteFloat(parts[i]);
        ok = number.has_value();
        numbers[i] = number.value_or(0.0f);
    }
    if (!ok || (numbers[1] == 0 && numbers[2] == 0 && numbers[3] == 0)) {
        std::string names;
        for (const NamedTurn& t : NamedTurns) {
            names += (names.empty() ? "" : ", ") + std::string(t.name);
        }
        return Refused<PendingRotation>(
            QT_TRANSLATE_NOOP("CommandLine",
                              "erlaubt ist %1 oder GRAD,X,Y,Z aus schlichten "
                              "endlichen Zahlen mit einer Achse, die nicht null ist"),
            {names});
    }
    return {PendingRotation{numbers[0], {numbers[1], numbers[2], numbers[3]}}, {}};
}

Read<TMatrix> ViewMatrix(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ',');
    TMatrix m{};
    bool ok = parts.size() == m.size();
    for (std::size_t i = 0; ok && i < m.size(); ++i) {
        const std::optional<float> number = FiniteFloat(parts[i]);
        ok = number.has_value();
        m[i] = number.value_or(0.0f);
    }
    if (!ok) {
        return Refused<TMatrix>(QT_TRANSLATE_NOOP(
            "CommandLine", "erlaubt sind 16 endliche Zahlen, durch Kommas getrennt"));
    }
    return {m, {}};
}

Read<Size> ViewSize(std::string_view text, int largest) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    const std::optional<int> width = sides.size() == 2 ? WholeNumber(sides[0]) : std::nullopt;
    const std::optional<int> height = sides.size() == 2 ? WholeNumber(sides[1]) : std::nullopt;
    const auto fits = [largest](std::optional<int> side) {
        return side && *side >= 1 && *side <= largest;
    };
    if (!fits(width) || !fits(height)) {
        return Refused<Size>(
            QT_TRANSLATE_NOOP("CommandLine", "erlaubt ist BREITExHÖHE in Pixeln, jede Seite von 1 "
                                             "bis %1 (die Ansicht des Fensters misst %2x%3)"),
            {std::to_string(largest), std::to_string(window_view::ViewWidth),
             std::to_string(window_view::ViewHeight)});
    }
    return {Size{*width, *height}, {}};
}

Read<double> Scale(std::string_view text) {
    const std::optional<double> scale = DecimalNumber(text);
    if (!scale || *scale < MinScale || *scale > MaxScale) {
        return Refused<double>(
            QT_TRANSLATE_NOOP("CommandLine", "erlaubt ist eine Zahl von %1 bis %2"),
            {Plain(MinScale), Plain(MaxScale)});
    }
    return {scale, {}};
}

std::string PlainFloat(float value) {
    if (value == 0.0f) {
        return "0";
    }
    // Enough decimals for nine significant digits however small the value: no exponent.
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, FloatDigits - 1 - magnitude);
    std::string text(64 + decimals, '\0');
    text.resize(static_cast<std::size_t>(
        std::snprintf(text.data(), text.size(), "%.*f", decimals, static_cast<double>(value))));
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

const char* StyleName(std::int32_t displayMode) {
    switch (displayMode) {
    case DisplayLines:
        return "lines";
    case DisplayPoints:
        return "points";
    default:
        return "faces";
    }
}

std::string MatrixText(const TMatrix& matrix) {
    std::string text;
    for (float v : matrix) {
        text += (text.empty() ? "" : ",") + PlainFloat(v);
    }
    return text;
}

std::string TurnText(const PendingRotation& turn) {
    return PlainFloat(turn.angle) + "," + PlainFloat(turn.axis.x) + "," + PlainFloat(turn.axis.y) +
           "," + PlainFloat(turn.axis.z);
}

} // namespace core::options
