// SPDX-License-Identifier: MIT
#include "folder_locks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "leftovers.h"
#include "path_bytes.h"
#include "regular_target.h"

namespace output {

namespace {

// Asked again and again rather than waited for, so that a signal still ends the wait.
constexpr useconds_t RetryMicroseconds = 20000;

struct Folder {
    dev_t device;
    ino_t inode;
    int fd;
    QString path;
};

} // namespace

QString TargetFolder(const QString& path) {
    const QString written = WrittenPath(path);
    const qsizetype slash = written.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : written.left(slash);
}

FolderLocks::FolderLocks(const QStringList& folders, const std::function<bool()>& cancelled) {
    std::vector<Folder> open;
    for (const QString& folder : folders) {
        const int fd = ::open(PathBytes(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat status {};
        if (fd >= 0 && fstat(fd, &status) == 0) {
            open.push_back({status.st_dev, status.st_ino, fd, folder});
        } else if (fd >= 0) {
            close(fd);
        }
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
        bool locked = false;
        while (!(locked = flock(open[i].fd, LOCK_EX | LOCK_NB) == 0) && !cancelled()) {
            usleep(RetryMicroseconds);
        }
        held_.push_back(open[i].fd);
        if (locked) {
            RemoveLeftovers(open[i].path);
        }
    }
}

FolderLocks::~FolderLocks() {
    for (const int fd : held_) {
        close(fd); // the lock goes with the descriptor
    }
}

} // namespace output
