// SPDX-License-Identifier: MIT
#include "leftovers.h"

#include <QRegularExpression>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "frame_folder.h"
#include "path_bytes.h"
#include "renames.h"

namespace output {

namespace {

// Inside a staging folder: the old frames between a commit and its settling.
constexpr char ReplacedFolder[] = "/replaced";

std::vector<QByteArray> EntriesOf(const QByteArray& folder) {
    std::vector<QByteArray> names;
    DIR* listing = opendir(folder.constData());
    if (listing == nullptr) {
        return names;
    }
    while (const dirent* entry = readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    closedir(listing);
    return names;
}

bool IsRegular(const QByteArray& path) {
    const std::optional<struct stat> status = LinkStatus(path);
    return status && S_ISREG(status->st_mode);
}

bool IsFolder(const QByteArray& path) {
    const std::optional<struct stat> status = LinkStatus(path);
    return status && S_ISDIR(status->st_mode);
}

bool IsFrame(const QByteArray& name) {
    return IsFrameFileName(PathFromBytes(name));
}

void RemoveStagingFolder(const QByteArray& folder, const QByteArray& staging) {
    for (const QByteArray& name : EntriesOf(staging)) {
        const QByteArray frame = staging + '/' + name;
        if (IsFrame(name) && IsRegular(frame)) {
            unlink(frame.constData());
        }
    }
    const QByteArray replaced = staging + ReplacedFolder;
    for (const QByteArray& name : EntriesOf(replaced)) {
        if (IsFrame(name)) {
            MoveToFree(replaced + '/' + name, folder + '/' + name);
        }
    }
    rmdir(replaced.constData());
    rmdir(staging.constData());
}

} // namespace

bool IsStagedFileName(const QByteArray& name) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\..+\\.kurbelschau-[0-9a-z]+\\.part$"),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(QString::fromLatin1(name)).hasMatch();
}

bool IsStagingFolderName(const QByteArray& name) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\.kurbelschau-export-[0-9A-Za-z]{6}$"));
    return pattern.match(QString::fromLatin1(name)).hasMatch();
}

void RemoveLeftovers(const QString& folder) {
    const QByteArray bytes = PathBytes(folder);
    for (const QByteArray& name : EntriesOf(bytes)) {
        const QByteArray path = bytes + '/' + name;
        if (IsStagedFileName(name) && IsRegular(path)) {
            unlink(path.constData());
        } else if (IsStagingFolderName(name) && IsFolder(path)) {
            RemoveStagingFolder(bytes, path);
        }
    }
}

} // namespace output
