// SPDX-License-Identifier: MIT
#include "staged_file.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "abrupt_exit.h"
#include "leftovers.h"
#include "path_bytes.h"
#include "regular_target.h"

namespace output {

namespace {

// Fresh names tried before the folder is taken to refuse new files for another reason.
constexpr int NameAttempts = 100;
constexpr int NameBase = 36;
// What a folder allows when it does not say.
constexpr long DefaultNameMax = 255;
// In place of the staged ending: a file that is not the run's, kept where a swap left it.
constexpr char KeptEnding[] = ".kept";

QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QString Changed(const QString& path, const QString& kind) {
    return QCoreApplication::translate("CommandLine",
                                       "%1 kann nicht geschrieben werden: dort ist jetzt %2, "
                                       "und das wird nicht ersetzt")
        .arg(path, kind);
}

} // namespace

QByteArray TemporaryName(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray() : target.left(slash + 1);
    QByteArray name = target.mid(slash + 1);
    const QByteArray suffix = StagedFileMarker +
                              QByteArray::number(QRandomGenerator::global()->generate(), NameBase) +
                              StagedFileEnding;
    long limit = pathconf(FolderOf(target).constData(), _PC_NAME_MAX);
    if (limit <= 0) {
        limit = DefaultNameMax;
    }
    // Hidden, and named after its target, so that a file left by a killed run tells its
    // origin; cut to fit, bytes being what the limit counts.
    const qsizetype room = static_cast<qsizetype>(limit) - 1 - suffix.size();
    name.truncate(std::max<qsizetype>(room, 1));
    return folder + '.' + name + suffix;
}

StagedFile::StagedFile(const QString& path, const QString& target)
    : path_(path), target_(PathBytes(target)) {}

StagedFile::~StagedFile() {
    // Only the new file itself, should something else have come to stand at its name.
    if (stage_ == Stage::Aside && !temporary_.isEmpty() && IsFile(temporary_, made_)) {
        unlink(temporary_.constData());
    }
    KeepAtExit(temporary_);
}

std::unique_ptr<StagedFile> StagedFile::Open(const QString& path, QString& error) {
    std::unique_ptr<StagedFile> file(new StagedFile(path, WrittenPath(path)));
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const QByteArray name = TemporaryName(file->target_);
        if (file->writer_.Create(PathFromBytes(name))) {
            file->temporary_ = name;
            RemoveAtExit(name);
            const std::optional<FileId> id = file->writer_.Id();
            // A file that is replaced keeps whose it is and who may read it.
            if (!id || !file->writer_.TakeOwnerAndPermissions(PathFromBytes(file->target_))) {
                file->Fail(error);
                return nullptr;
            }
            file->made_ = *id;
            return file;
        }
        if (file->writer_.Error() != EEXIST) {
            break;
        }
    }
    file->Fail(error);
    return nullptr;
}

std::unique_ptr<StagedFile> StagedFile::Write(const QString& path, const QByteArray& content,
                                              QString& error) {
    std::unique_ptr<StagedFile> file = Open(path, error);
    if (file == nullptr || !file->Write(content.constData(), content.size(), error) ||
        !file->Complete(error)) {
        return nullptr;
    }
    return file;
}

bool StagedFile::Fail(QString& error) const {
    error = CannotWrite(path_, writer_.Error());
    return false;
}

bool StagedFile::Write(const char* data, qint64 size, QString& error) {
    return writer_.Write(data, size) || Fail(error);
}

bool StagedFile::Complete(QString& error) {
    return writer_.Complete() || Fail(error);
}

std::optional<QString> StagedFile::Refusal(bool replaceProtected) const {
    if (const std::optional<QString> forbidden = ForbiddenTarget(path_)) {
        return Changed(path_, *forbidden);
    }
    return replaceProtected ? std::nullopt : WriteProtected(path_);
}

bool StagedFile::Commit(QString& error) {
    if (!LinkStatus(target_)) {
        if (MoveToFree(temporary_, target_)) {
            stage_ = Stage::Placed;
            KeepAtExit(temporary_);
            return true;
        }
        if (errno != EEXIST) {
            error = CannotWrite(path_, errno);
            return false;
        }
        // Something came to stand there in the meantime: the swap looks at what it is.
    }
    return Swap(error);
}

bool StagedFile::Swap(QString& error) {
    if (!Exchange(temporary_, target_)) {
        if (CannotExchange(errno)) {
            return KeepAndReplace(error);
        }
        error = CannotWrite(path_, errno);
        return false;
    }
    // What stood at the target stands at the temporary name now: only a regular file may go.
    const std::optional<struct stat> swapped = LinkStatus(temporary_);
    if (!swapped || !S_ISREG(swapped->st_mode)) {
        Exchange(temporary_, target_);
        error = Changed(path_, swapped ? KindName(swapped->st_mode) : QString());
        if (!IsFile(temporary_, made_)) {
            // The names were swapped once more from outside between the two swaps: what
            // stands at the temporary name now is not the run's. It stays, under a name that
            // no later run takes for a leftover of its own.
            QByteArray kept = temporary_;
            kept.chop(static_cast<qsizetype>(std::strlen(StagedFileEnding)));
            kept += KeptEnding;
            const QByteArray& place = MoveToFree(temporary_, kept) ? kept : temporary_;
            error += QCoreApplication::translate("CommandLine", "; die alte Datei liegt in %1")
                         .arg(PathFromBytes(place));
            KeepAtExit(temporary_);
            temporary_.clear();
        }
        return false;
    }
    old_ = IdOf(*swapped);
    stage_ = Stage::Swapped;
    KeepAtExit(temporary_); // it holds the old file now
    return true;
}

bool StagedFile::KeepAndReplace(QString& error) {
    // Without the swap: a second name keeps the old file, then the rename replaces it.
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        kept_ = TemporaryName(target_);
        if (link(target_.constData(), kept_.constData()) == 0 || errno != EEXIST) {
            break;
        }
    }
    const std::optional<struct stat> kept = LinkStatus(kept_);
    if (!kept) {
        error = CannotWrite(path_, errno);
        return false;
    }
    if (!S_ISREG(kept->st_mode)) {
        unlink(kept_.constData()); // a second name only; the thing itself stays
        error = Changed(path_, KindName(kept->st_mode));
        return false;
    }
    if (std::rename(temporary_.constData(), target_.constData()) != 0) {
        error = CannotWrite(path_, errno);
        unlink(kept_.constData());
        return false;
    }
    old_ = IdOf(*kept);
    stage_ = Stage::Linked;
    KeepAtExit(temporary_);
    return true;
}

bool StagedFile::Undo(QString& error) {
    bool back = true;
    switch (stage_) {
    case Stage::Aside:
        return true;
    case Stage::Placed:
        // The new file goes back to its own name, to be removed with the object.
        back = !IsFile(target_, made_) || MoveToFree(target_, temporary_);
        break;
    case Stage::Swapped:
        back = Exchange(temporary_, target_);
        break;
    case Stage::Linked:
        back = std::rename(kept_.constData(), target_.constData()) == 0;
        if (back) {
            temporary_.clear(); // the new file is gone with the rename
        }
        break;
    }
    if (!back) {
        const QByteArray& old = stage_ == Stage::Linked ? kept_ : temporary_;
        error += QCoreApplication::translate("CommandLine", "; die alte Datei liegt in %1")
                     .arg(PathFromBytes(old));
        temporary_.clear(); // what stands there now is the user's
        return false;
    }
    stage_ = Stage::Aside;
    if (!temporary_.isEmpty()) {
        RemoveAtExit(temporary_); // the new file is back at its own name
    }
    return true;
}

void StagedFile::Settle() {
    if (stage_ == Stage::Swapped && IsFile(temporary_, old_)) {
        unlink(temporary_.constData());
    } else if (stage_ == Stage::Linked && IsFile(kept_, old_)) {
        unlink(kept_.constData());
    }
    temporary_.clear();
    kept_.clear();
}

bool CommitAll(StagedOutputs& outputs, QString& error, bool replaceProtected) {
    for (const auto& output : outputs) {
        if (const std::optional<QString> refusal = output->Refusal(replaceProtected)) {
            error = *refusal;
            return false;
        }
    }
    for (std::size_t done = 0; done < outputs.size(); ++done) {
        if (outputs[done]->Commit(error)) {
            continue;
        }
        while (done-- > 0) {
            outputs[done]->Undo(error);
        }
        return false;
    }
    for (const auto& output : outputs) {
        output->Settle();
    }
    return true;
}

} // namespace output
