// SPDX-License-Identifier: MIT
#pragma once
// A file name is bytes, whatever the locale makes of them. Held in a QString, a name keeps
// every byte that is no UTF-8 as a lone surrogate (U+DC80 to U+DCFF, one for each such byte),
// so that the file written is the one the user named, not one with U+FFFD in its name.

#include <QByteArray>
#include <QString>

namespace output {

// The name as the program holds it: UTF-8 decoded, any other byte kept as its surrogate.
QString PathFromBytes(const QByteArray& bytes);
// The bytes of a name made by PathFromBytes (or of any text, as UTF-8), for the system's calls
// and for messages that name it.
QByteArray PathBytes(const QString& path);

} // namespace output
