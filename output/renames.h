// SPDX-License-Identifier: MIT
#pragma once
// The renames that put outputs in place without a gap between a check and the move: moves
// that never replace, and swaps of two names, each atomic (renameat2), with a fallback where
// the file system has neither.

#include <QByteArray>

#include <sys/stat.h>

#include <optional>

namespace output {

// A file's identity: what stood at a name when it was looked at.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};

// What stands at `path` itself (links not followed), or nothing.
std::optional<struct stat> LinkStatus(const QByteArray& path);
FileId IdOf(const struct stat& status);
// Whether a regular file with identity `id` stands at `path` itself.
bool IsFile(const QByteArray& path, const FileId& id);

// Moves `from` to `to` only when nothing stands at `to`: false with errno (EEXIST when
// something does).
bool MoveToFree(const QByteArray& from, const QByteArray& to);
// Swaps what stands at the two names; false with errno, EINVAL where the file system cannot.
bool Exchange(const QByteArray& first, const QByteArray& second);
// Whether a failed Exchange only says the file system cannot swap.
bool CannotExchange(int errnum);

} // namespace output
