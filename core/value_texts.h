// SPDX-License-Identifier: MIT
#pragma once
// One value of an option as text, read and written: the rows of the option table
// (option_values.h) are made of these. Each reader takes the text as given and returns the
// value, or what the option allows (one line, for the caller's message) when the text is no
// such value. That line is German with its values apart, so that a front end can translate it
// first. Each writer gives a text its reader takes back to the same value.
//
// Numbers are written plainly everywhere: digits, a leading minus and, where fractions are
// allowed, one decimal point between digits. No spaces, no plus sign, no exponent, no "nan" or
// "inf": what is refused in one option is refused in all.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "view_state.h"

namespace core::options {

// What an option allows: a German template marked for the program's catalogue under the
// context "CommandLine" (translated there to the exporter's English), and the texts for its
// %1, %2 ... in order.
struct Allowed {
    const char* text = "";
    std::vector<std::string> arguments;
};

// `text` (the template or its translation) with %1 ... %9 replaced by `arguments`; the
// arguments themselves are not searched for placeholders.
std::string Filled(std::string_view text, const std::vector<std::string>& arguments);

template <typename T> struct Read {
    std::optional<T> value;
    Allowed allowed; // set only when `value` is not

    explicit operator bool() const { return value.has_value(); }
};

struct Size {
    int width = 0;
    int height = 0;
};

// A whole number that fits an int; nothing otherwise.
std::optional<int> WholeNumber(std::string_view text);
// A finite decimal number; nothing otherwise.
std::optional<double> DecimalNumber(std::string_view text);

// A whole number from `low` to `high`.
Read<int> NumberIn(std::string_view text, int low, int high);

Read<int> Layout(std::string_view text);    // a cylinder count the program offers
Read<int> StepWidth(std::string_view text); // a step width of the step-width bar
// One of the designs beside the layouts, by its key: its variant, from 1 on.
Read<int> Design(std::string_view text);
// The key of a further design; empty for the layouts themselves.
std::string DesignKey(int cylinders, int variant);
Read<int> CrankAngle(std::string_view text);
Read<int> Zoom(std::string_view text);
// faces, lines, points, or the window's German names: a DisplayMode.
Read<std::int32_t> Style(std::string_view text);
// cw or ccw: whether the engine turns clockwise.
Read<bool> Clockwise(std::string_view text);
// standard or colour-blind: whether the gas colours are the colour-blind palette.
inline constexpr char ColourBlindName[] = "colour-blind";
Read<bool> ColourBlind(std::string_view text);
// An arrow button's turn by name (up, down-left, ...), or DEGREES,X,Y,Z about an axis that is
// not zero.
Read<PendingRotation> Turn(std::string_view text);
// The view's turn as 16 numbers, column by column.
Read<TMatrix> ViewMatrix(std::string_view text);
// WIDTHxHEIGHT, each side from 1 to `largest`.
Read<Size> ViewSize(std::string_view text, int largest);
// Device pixels per window pixel.
Read<double> Scale(std::string_view text);

// The names Turn takes, in the order they are offered.
std::vector<std::string> TurnNames();

// --- Writers ----------------------------------------------------------------------------------
// A single-precision number in plain decimals that reads back to the same float.
std::string PlainFloat(float value);
// The exporter's name of a drawing style.
const char* StyleName(std::int32_t displayMode);
// The view's turn as ViewMatrix reads it.
std::string MatrixText(const TMatrix& matrix);
// A turn as DEGREES,X,Y,Z.
std::string TurnText(const PendingRotation& turn);

} // namespace core::options
