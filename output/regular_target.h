// SPDX-License-Identifier: MIT
#pragma once
// Only regular files are written: a device, a FIFO, a socket or a folder standing
// where a file is to go (directly or at the end of links) is never replaced. A link to a
// regular file is written through, so the link stays and the file it leads to gets the
// content.

#include <QString>

#include <sys/types.h>

#include <optional>

namespace output {

// What stands at `path` that must not be replaced ("a link to a character device", "a FIFO",
// ..., in the command line's language), or nothing when the path is free or leads to a regular
// file.
std::optional<QString> ForbiddenTarget(const QString& path);

// What `path` itself is when it is not a regular file ("a link", "a FIFO", ...), links not
// followed; nothing for a regular file or a path where nothing is.
std::optional<QString> NotPlainFile(const QString& path);

// Where the content of `path` goes: the path itself, or the end of the links it names.
QString WrittenPath(const QString& path);

// What a file of this mode is, as the messages name it ("a FIFO", "a folder", ...).
QString KindName(mode_t mode);

// Why the regular file at `path` (the end of its links) is not to be replaced unasked: it is
// write-protected (no write permission for anyone, or none for this user). Nothing otherwise.
std::optional<QString> WriteProtected(const QString& path);

} // namespace output
