#pragma once
// Numbers as the command line writes them, one rule for every option: digits, a leading minus
// and, where fractions are allowed, one decimal point between digits. No spaces, no plus sign,
// no exponent, no "nan" or "inf": what is refused in one option is refused in all.

#include <QString>

#include <optional>

namespace exporter {

// A whole number that fits an int; nothing otherwise.
std::optional<int> ReadWholeNumber(const QString& text);
// A finite decimal number; nothing otherwise.
std::optional<double> ReadDecimalNumber(const QString& text);

} // namespace exporter
