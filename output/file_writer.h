// SPDX-License-Identifier: MIT
#pragma once
// A new file written straight to its descriptor, without a library's buffer between: every
// failure keeps the system's own reason, a full disk among them, for a message of the program's
// own.

#include <QByteArray>
#include <QString>

#include <optional>

#include "renames.h"

namespace output {

class FileWriter {
public:
    FileWriter() = default;
    ~FileWriter(); // closes a file that was not completed, keeping whatever reached it
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Makes `path`, which must not exist yet, readable and writable as the umask allows. May be
    // tried again with another name after a failure.
    bool Create(const QString& path);
    bool Write(const char* data, qint64 size);
    bool Write(const QByteArray& data) { return Write(data.constData(), data.size()); }
    // Gives the file the owner, group and permission bits of an existing file it is to
    // replace, as far as this user may.
    bool TakeOwnerAndPermissions(const QString& existing);
    // The open file's identity.
    std::optional<FileId> Id() const;
    // On the disk and closed; a disk that fills up late says so here.
    bool Complete();

    // The errno of the first failure, 0 while there was none.
    int Error() const { return error_; }

private:
    bool Fail();

    int fd_ = -1;
    int error_ = 0;
};

// "cannot write PATH: REASON", the reason in words a user knows; a full disk is named so.
QString CannotWrite(const QString& path, int errnum);

} // namespace output
