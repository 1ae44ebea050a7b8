// SPDX-License-Identifier: MIT
#include "path_bytes.h"

namespace output {

namespace {

constexpr char16_t EscapeBase = 0xDC00;
constexpr unsigned char FirstNonAscii = 0x80;
constexpr char16_t FirstEscape = EscapeBase + FirstNonAscii;
constexpr char16_t LastEscape = EscapeBase + 0xFF;

// The length of the valid UTF-8 sequence at `i`, or 0 when the byte there starts none.
int Utf8Length(const QByteArray& bytes, qsizetype i) {
    const auto byte = [&bytes](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned char lead = byte(i);
    int length = 0;
    if (lead < FirstNonAscii) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else {
        return 0;
    }
    if (i + length > bytes.size()) {
        return 0;
    }
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
    }
    const unsigned char second = byte(i + 1);
    // Overlong forms, surrogates and code points beyond U+10FFFF are no UTF-8.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
        return 0;
    }
    return length;
}

} // namespace

QString PathFromBytes(const QByteArray& bytes) {
    QString path;
    path.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = Utf8Length(bytes, i);
        if (length == 0) {
            path += QChar(static_cast<char16_t>(EscapeBase + static_cast<unsigned char>(bytes[i])));
            ++i;
            continue;
        }
        path += QString::fromUtf8(bytes.constData() + i, length);
        i += length;
    }
    return path;
}

QByteArray PathBytes(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        // A high surrogate before it would make a pair, and the pair is a real character.
        const bool paired = i > 0 && path[i - 1].isHighSurrogate();
        if (unit >= FirstEscape && unit <= LastEscape && !paired) {
            bytes += QStringView(path).mid(start, i - start).toUtf8();
            bytes += static_cast<char>(unit - EscapeBase);
            start = i + 1;
        }
    }
    bytes += QStringView(path).mid(start).toUtf8();
    return bytes;
}

} // namespace output
