// SPDX-License-Identifier: MIT
#include "target_locks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "interruption.h"
#include "path_bytes.h"
#include "regular_target.h"

namespace exporter {

namespace {

QString FolderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

constexpr useconds_t RetryMicroseconds = 20000;

struct Folder {
    dev_t device;
    ino_t inode;
    int fd;
};

} // namespace

TargetLocks::TargetLocks(const ExportRequest& request) {
    QStringList folders;
    for (const QString& file :
         {request.picturePath, request.cycle.file, request.chartPath, request.worksheetPath}) {
        if (!file.isEmpty()) {
            folders << FolderOf(output::WrittenPath(file));
        }
    }
    if (!request.cycle.framesFolder.isEmpty()) {
        folders << request.cycle.framesFolder;
    }
    std::vector<Folder> open;
    for (const QString& folder : folders) {
        const int fd =
            ::open(output::PathBytes(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat status {};
        if (fd < 0 || fstat(fd, &status) != 0) {
            if (fd >= 0) {
                close(fd);
            }
            continue; // the staging says why it cannot write there
        }
        open.push_back({status.st_dev, status.st_ino, fd});
    }
    std::sort(open.begin(), open.end(), [](const Folder& a, const Folder& b) {
        return std::pair(a.device, a.inode) < std::pair(b.device, b.inode);
    });
    for (std::size_t i = 0; i < open.size(); ++i) {
        // One folder named twice is locked once: a second lock of this process's own would
        // wait for the first.
        if (i > 0 && open[i].device == open[i - 1].device && open[i].inode == open[i - 1].inode) {
            close(open[i].fd);
            continue;
        }
        // Asked again and again rather than waited for, so that a signal still ends the wait.
        while (flock(open[i].fd, LOCK_EX | LOCK_NB) != 0 && !Interrupted()) {
            usleep(RetryMicroseconds);
        }
        held_.push_back(open[i].fd);
    }
}

TargetLocks::~TargetLocks() {
    for (const int fd : held_) {
        close(fd); // the lock goes with the descriptor
    }
}

} // namespace exporter
