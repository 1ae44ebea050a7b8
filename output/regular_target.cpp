// SPDX-License-Identifier: MIT
#include "regular_target.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>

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
    if (lstat(QFile::encodeName(path).constData(), &own) != 0 || S_ISREG(own.st_mode)) {
        return std::nullopt;
    }
    return S_ISLNK(own.st_mode) ? QCoreApplication::translate("CommandLine", "ein Link")
                                : Named(KindOf(own.st_mode).itself);
}

QString WrittenPath(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < MaxLinkDepth && info.isSymLink(); ++depth) {
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

} // namespace output
