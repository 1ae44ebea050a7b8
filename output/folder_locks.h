// SPDX-License-Identifier: MIT
#pragma once
// One writer at a time per target folder: whoever stages outputs (the exporter's run, the
// window's saving) first holds an exclusive flock on the folder of every file it writes and on
// its frame folder, until the last output is in place or taken back. A second one waits. The
// folders are locked in one order (by device and inode), so two writers with several folders
// never wait for each other.
//
// Holding a folder's lock, nobody else is staging there: whatever staged file or folder of the
// program's stands in it was left by a run that was killed, and goes (leftovers.h).

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace output {

// The folder a file named `path` stands in: its links followed, "." for a name without a
// folder.
QString TargetFolder(const QString& path);

class FolderLocks {
public:
    // Waits until every one of `folders` is locked, or until `cancelled` says so; then
    // removes the leftovers in each. A folder that cannot be opened is left to the staging,
    // which says why it cannot write there.
    explicit FolderLocks(
        const QStringList& folders, const std::function<bool()>& cancelled = [] { return false; });
    ~FolderLocks();
    FolderLocks(const FolderLocks&) = delete;
    FolderLocks& operator=(const FolderLocks&) = delete;

private:
    std::vector<int> held_;
};

} // namespace output
