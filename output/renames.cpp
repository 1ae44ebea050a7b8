// SPDX-License-Identifier: MIT
#include "renames.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace output {

namespace {

bool Unsupported(int errnum) {
    return errnum == EINVAL || errnum == ENOSYS || errnum == ENOTSUP;
}

} // namespace

std::optional<struct stat> LinkStatus(const QByteArray& path) {
    struct stat status {};
    if (lstat(path.constData(), &status) != 0) {
        return std::nullopt;
    }
    return status;
}

FileId IdOf(const struct stat& status) {
    return {status.st_dev, status.st_ino};
}

bool IsFile(const QByteArray& path, const FileId& id) {
    const std::optional<struct stat> status = LinkStatus(path);
    return status && S_ISREG(status->st_mode) && IdOf(*status) == id;
}

bool MoveToFree(const QByteArray& from, const QByteArray& to) {
    if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (!Unsupported(errno)) {
        return false;
    }
    // A hard link never replaces either; the old name goes once the new one stands.
    if (link(from.constData(), to.constData()) == 0) {
        unlink(from.constData());
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    // A file system without links: a look, then the move. The gap is the file system's.
    if (LinkStatus(to)) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.constData(), to.constData()) == 0;
}

bool Exchange(const QByteArray& first, const QByteArray& second) {
    return renameat2(AT_FDCWD, first.constData(), AT_FDCWD, second.constData(), RENAME_EXCHANGE) ==
           0;
}

bool CannotExchange(int errnum) {
    return Unsupported(errnum);
}

} // namespace output
