// SPDX-License-Identifier: MIT
#include "regular_target.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>

namespace exporter {

namespace {

// Links followed before a chain is taken for a loop, as the system itself gives up.
constexpr int MaxLinkDepth = 40;

QString KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return QStringLiteral("a folder");
    }
    if (S_ISCHR(mode)) {
        return QStringLiteral("a character device");
    }
    if (S_ISBLK(mode)) {
        return QStringLiteral("a block device");
    }
    if (S_ISFIFO(mode)) {
        return QStringLiteral("a FIFO");
    }
    if (S_ISSOCK(mode)) {
        return QStringLiteral("a socket");
    }
    return QStringLiteral("not a regular file");
}

} // namespace

std::optional<QString> ForbiddenTarget(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat own {};
    if (lstat(name.constData(), &own) != 0) {
        return std::nullopt; // nothing there yet
    }
    const bool link = S_ISLNK(own.st_mode);
    struct stat target {};
    if (stat(name.constData(), &target) != 0) {
        // A link to nothing is written through and makes the file it names; a loop of links
        // leads nowhere at all.
        return errno == ELOOP ? std::optional<QString>(QStringLiteral("a loop of links"))
                              : std::nullopt;
    }
    if (S_ISREG(target.st_mode)) {
        return std::nullopt;
    }
    const QString kind = KindOf(target.st_mode);
    return link ? QStringLiteral("a link to ") + kind : kind;
}

std::optional<QString> NotPlainFile(const QString& path) {
    struct stat own {};
    if (lstat(QFile::encodeName(path).constData(), &own) != 0 || S_ISREG(own.st_mode)) {
        return std::nullopt;
    }
    return S_ISLNK(own.st_mode) ? QStringLiteral("a link") : KindOf(own.st_mode);
}

QString WrittenPath(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < MaxLinkDepth && info.isSymLink(); ++depth) {
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

} // namespace exporter
