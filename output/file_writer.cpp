// SPDX-License-Identifier: MIT
#include "file_writer.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "path_bytes.h"

namespace output {

namespace {
// Read and write for everyone; the umask takes away what the user does not want.
constexpr mode_t NewFileMode = 0666;
constexpr mode_t PermissionBits = 07777;
constexpr std::size_t ErrorTextSize = 256;
} // namespace

FileWriter::~FileWriter() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

bool FileWriter::Fail() {
    if (error_ == 0) {
        error_ = errno;
    }
    return false;
}

bool FileWriter::Create(const QString& path) {
    fd_ = open(PathBytes(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
    // A failed attempt may be followed by one under another name.
    error_ = fd_ >= 0 ? 0 : errno;
    return fd_ >= 0;
}

bool FileWriter::Write(const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t written = write(fd_, data, static_cast<std::size_t>(size));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Fail();
        }
        // A short write is no error yet: the next one says why it stopped.
        data += written;
        size -= written;
    }
    return true;
}

bool FileWriter::TakeOwnerAndPermissions(const QString& existing) {
    struct stat info {};
    if (stat(PathBytes(existing).constData(), &info) != 0) {
        return true; // nothing to take them from
    }
    // Owner and group first: a change of owner clears the set-user-ID bits the mode then sets.
    // Only root may give a file away; anyone else keeps at least the group where allowed.
    struct stat own {};
    if (fstat(fd_, &own) != 0) {
        return Fail();
    }
    if (own.st_uid != info.st_uid || own.st_gid != info.st_gid) {
        const bool mayGiveAway = geteuid() == 0;
        if (fchown(fd_, mayGiveAway ? info.st_uid : static_cast<uid_t>(-1), info.st_gid) != 0 &&
            mayGiveAway) {
            return Fail();
        }
    }
    return fchmod(fd_, info.st_mode & PermissionBits) == 0 || Fail();
}

std::optional<FileId> FileWriter::Id() const {
    struct stat own {};
    if (fstat(fd_, &own) != 0) {
        return std::nullopt;
    }
    return IdOf(own);
}

bool FileWriter::Complete() {
    const bool synced = fsync(fd_) == 0 || Fail();
    const bool closed = close(fd_) == 0 || Fail();
    fd_ = -1;
    return synced && closed;
}

QString CannotWrite(const QString& path, int errnum) {
    QString reason;
    switch (errnum) {
    case ENOSPC:
        reason = QCoreApplication::translate("CommandLine",
                                             "kein Platz mehr auf dem Gerät (der Datenträger "
                                             "ist voll)");
        break;
    case EDQUOT:
        reason = QCoreApplication::translate("CommandLine",
                                             "Plattenkontingent überschritten (der Datenträger "
                                             "ist für diesen Benutzer voll)");
        break;
    default: {
        // The GNU strerror_r, safe on the writers' thread: it returns the text it found.
        char buffer[ErrorTextSize];
        reason = QString::fromLocal8Bit(strerror_r(errnum, buffer, sizeof buffer));
        break;
    }
    }
    return QCoreApplication::translate("CommandLine", "%1 kann nicht geschrieben werden: %2")
        .arg(path, reason);
}

} // namespace output
