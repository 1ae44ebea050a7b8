// SPDX-License-Identifier: MIT
#pragma once
// Outputs that are written aside and put in place only when the whole run has succeeded, so a
// failed or interrupted run changes nothing the user had.

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

#include "file_writer.h"

namespace output {

class StagedOutput {
public:
    virtual ~StagedOutput() = default;
    // Puts the completed output in place; false with the reason in `error`.
    virtual bool Commit(QString& error) = 0;
};

// Everything a run has staged, in the order it was staged.
using StagedOutputs = std::vector<std::unique_ptr<StagedOutput>>;

// Puts every output in place, the last staged first; stops at the first that fails, with the
// reason in `error`. A frame folder is staged last: of all outputs its commit is the one that
// can still fail, and then it is taken back while every other target is still untouched.
bool CommitAll(StagedOutputs& outputs, QString& error);

// One file, written under a hidden temporary name beside its target (beside the file a link
// leads to) and renamed over it: the target holds its old content or the complete new one,
// never a part. Until the commit the temporary file is removed when the object goes.
class StagedFile final : public StagedOutput {
public:
    // Null with the reason in `error` when the temporary file cannot be made.
    static std::unique_ptr<StagedFile> Open(const QString& path, QString& error);
    // The whole content at once, completed: null with the reason when it cannot be written.
    static std::unique_ptr<StagedFile> Write(const QString& path, const QByteArray& content,
                                             QString& error);
    ~StagedFile() override;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    bool Write(const char* data, qint64 size, QString& error);
    // Everything written is on the disk.
    bool Complete(QString& error);
    bool Commit(QString& error) override;

    // The file's path as the user gave it, for messages.
    const QString& Path() const { return path_; }
    // The errno of the first failed write, 0 while there was none.
    int Error() const { return writer_.Error(); }

private:
    StagedFile(const QString& path, const QString& target);
    bool Fail(QString& error) const;

    QString path_;      // as given
    QString target_;    // where the rename goes: the path, or the end of its links
    QString temporary_; // empty once renamed
    FileWriter writer_;
};

} // namespace output
