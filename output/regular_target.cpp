// SPDX-License-Identifier: MIT
#include "regular_target.h"

#include <QCoreApplication>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "path_bytes.h"

namespace output {

namespace {

// Links followed before a chain is taken for a loop, as the system itself gives up.
constexpr int MaxLinkDepth = 40;

// A kind of file as the messages name it, by itself and at the end of a link: two whole texts,
// since a language may inflect the kind after "link to".
struct KindNames {
    const char* itself;
    const char* linked;
};

KindNames KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return {QT_TRANSLATE_NOOP("CommandLine", "ein Ordner"),
                QT_TRANSLATE_NOOP("CommandLine", "ein Link auf einen Ordner")};
    }
    if (S_ISCHR(mode)) {
        return {QT_TRANSLATE_NOOP("CommandLine", "ein zeichenorientiertes Gerät"),
                QT_TRANSLATE_NOOP("CommandLine", "ein Link auf ein zeichenorientiertes Gerät")};
    }
    if (S_ISBLK(mode)) {
        return {QT_TRANSLATE_NOOP("CommandLine", "ein blockorientiertes Gerät"),
                QT_TRANSLATE_NOOP("CommandLine", "ein Link auf ein blockorientiertes Gerät")};
    }
    if (S_ISFIFO(mode)) {
        return {QT_TRANSLATE_NOOP("CommandLine", "eine FIFO"),
                QT_TRANSLATE_NOOP("CommandLine", "ein Link auf eine FIFO")};
    }
    if (S_ISSOCK(mode)) {
        return {QT_TRANSLATE_NOOP("CommandLine", "ein Socket"),
                QT_TRANSLATE_NOOP("CommandLine", "ein Link auf einen Socket")};
    }
    return {QT_TRANSLATE_NOOP("CommandLine", "keine reguläre Datei"),
            QT_TRANSLATE_NOOP("CommandLine", "ein Link auf etwas anderes als eine reguläre Datei")};
}

QString Named(const char* kind) {
    return QCoreApplication::translate("CommandLine", kind);
}

} // namespace

std::optional<QString> ForbiddenTarget(const QString& path) {
    const QByteArray name = PathBytes(path);
    struct stat own {};
    if (lstat(name.constData(), &own) != 0) {
        return std::nullopt; // nothing there yet
    }
    const bool link = S_ISLNK(own.st_mode);
    struct stat target {};
    if (stat(name.constData(), &target) != 0) {
        // A link to nothing is written through and makes the file it names; a loop of links
        // leads nowhere at all.
        return errno == ELOOP ? std::optional<QString>(QCoreApplication::translate(
                                    "CommandLine", "eine Schleife aus Links"))
                              : std::nullopt;
    }
    if (S_ISREG(target.st_mode)) {
        return std::nullopt;
    }
    const KindNames kind = KindOf(target.st_mode);
    return Named(link ? kind.linked : kind.itself);
}

std::optional<QString> NotPlainFile(const QString& path) {
    struct stat own {};
    if (lstat(PathBytes(path).constData(), &own) != 0 || S_ISREG(own.st_mode)) {
        return std::nullopt;
    }
    return S_ISLNK(own.st_mode) ? QCoreApplication::translate("CommandLine", "ein Link")
                                : Named(KindOf(own.st_mode).itself);
}

QString WrittenPath(const QString& path) {
    QByteArray name = PathBytes(path);
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        struct stat own {};
        if (lstat(name.constData(), &own) != 0 || !S_ISLNK(own.st_mode)) {
            break;
        }
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = readlink(name.constData(), target.data(), target.size());
        if (length < 0) {
            break;
        }
        target.resize(length);
        // A relative link leads on from the folder the link stands in.
        const qsizetype slash = name.lastIndexOf('/');
        name = target.startsWith('/') || slash < 0 ? target : name.left(slash + 1) + target;
    }
    return PathFromBytes(name);
}

QString KindName(mode_t mode) {
    return Named(KindOf(mode).itself);
}

std::optional<QString> WriteProtected(const QString& path) {
    const QByteArray name = PathBytes(path);
    struct stat status {};
    if (stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    // Root may write anything: the permission bits say what the owner meant.
    constexpr mode_t AnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    if ((status.st_mode & AnyWrite) != 0 && access(name.constData(), W_OK) == 0) {
        return std::nullopt;
    }
    return QCoreApplication::translate("CommandLine",
                                       "%1 ist schreibgeschützt und wird nur mit --force "
                                       "ersetzt")
        .arg(path);
}

} // namespace output
