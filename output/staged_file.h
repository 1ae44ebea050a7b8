// SPDX-License-Identifier: MIT
#pragma once
// Outputs that are written aside and put in place only when the whole run has succeeded, so a
// failed or interrupted run changes nothing the user had.

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "file_writer.h"
#include "renames.h"

namespace output {

class StagedOutput {
public:
    virtual ~StagedOutput() = default;
    // Why the target must not be replaced now: something that is no regular file stands
    // there, or, unless `replaceProtected`, a write-protected file. Nothing when it may.
    virtual std::optional<QString> Refusal(bool replaceProtected) const = 0;
    // Puts the completed output in place and keeps what it replaces aside, under a name of its
    // own; false with the reason in `error`, and then nothing of it changed.
    virtual bool Commit(QString& error) = 0;
    // Takes a commit back: the new output out, what it replaced in again. False with what was
    // left where in `error`.
    virtual bool Undo(QString& error) = 0;
    // Every output of the run is in place: what was kept aside goes (only what the commit
    // moved there, nothing that came to stand there since).
    virtual void Settle() = 0;
};

// Everything a run has staged, in the order it was staged.
using StagedOutputs = std::vector<std::unique_ptr<StagedOutput>>;

// All outputs or none: every target is looked at first, then each is committed; when one
// fails, those before it are taken back, so every target holds what it held before. Only when
// the last is in place does any old version go. False with the reason in `error`.
bool CommitAll(StagedOutputs& outputs, QString& error, bool replaceProtected = true);

// One file, written under a hidden temporary name beside its target (beside the file a link
// leads to) and swapped with it: the target holds its old content or the complete new one,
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
    std::optional<QString> Refusal(bool replaceProtected) const override;
    bool Commit(QString& error) override;
    bool Undo(QString& error) override;
    void Settle() override;

    // The file's path as the user gave it, for messages.
    const QString& Path() const { return path_; }
    // The errno of the first failed write, 0 while there was none.
    int Error() const { return writer_.Error(); }

private:
    // Where the new file stands and where the old one is, between the commit and the settling.
    enum class Stage {
        Aside,   // the new file at its temporary name
        Placed,  // the new file at the target, where nothing stood
        Swapped, // the new file at the target, the old one at the temporary name
        Linked,  // the new file at the target, the old one at a second name (`kept_`)
    };

    StagedFile(const QString& path, const QString& target);
    bool Fail(QString& error) const;
    bool Swap(QString& error);
    bool KeepAndReplace(QString& error);

    QString path_;         // as given
    QByteArray target_;    // where the new file goes: the path, or the end of its links
    QByteArray temporary_; // the new file until the commit, empty when it is no longer ours
    QByteArray kept_;      // the old file's second name, without renameat2's swap
    FileId made_;          // the new file
    FileId old_;           // the file it replaced
    Stage stage_ = Stage::Aside;
    FileWriter writer_;
};

// A hidden name beside `target` for a file of the run's own: named after the target, shortened
// where the file system's limit on a name's length asks for it.
QByteArray TemporaryName(const QByteArray& target);

} // namespace output
