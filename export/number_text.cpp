#include "number_text.h"

#include <QRegularExpression>

#include <cmath>

namespace exporter {

std::optional<int> ReadWholeNumber(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]+$"));
    bool ok = false;
    const int value = pattern.match(text).hasMatch() ? text.toInt(&ok) : 0;
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<double> ReadDecimalNumber(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    bool ok = false;
    const double value = pattern.match(text).hasMatch() ? text.toDouble(&ok) : 0.0;
    // Digits alone can still overflow a double.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

} // namespace exporter
