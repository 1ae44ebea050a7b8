// SPDX-License-Identifier: MIT
#include "frame_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "abrupt_exit.h"
#include "file_writer.h"
#include "leftovers.h"
#include "path_bytes.h"
#include "regular_target.h"
#include "renames.h"

namespace output {

namespace {

constexpr int FrameNumberDigits = 4;
// Inside the staging folder: the old frames between the commit and the settling.
constexpr char ReplacedFolder[] = "replaced";
constexpr mode_t ReplacedFolderMode = 0700;

QByteArray Join(const QByteArray& folder, const QString& name) {
    return folder + '/' + PathBytes(name);
}

// The renames of a commit, so that a failure half-way can take them back in reverse order.
class Moves {
public:
    // Only to a free name: nothing that came to stand there is replaced.
    bool Move(const QByteArray& from, const QByteArray& to) {
        if (!MoveToFree(from, to)) {
            return false;
        }
        done_.push_back({from, to});
        return true;
    }
    // False when a move could not be taken back; its file then stays where it was moved.
    bool Undo() {
        bool all = true;
        for (auto move = done_.rbegin(); move != done_.rend(); ++move) {
            all = MoveToFree(move->to, move->from) && all;
        }
        done_.clear();
        return all;
    }
    void Forget() { done_.clear(); }

private:
    struct Done {
        QByteArray from, to;
    };
    std::vector<Done> done_;
};

// The renames reach the disk as well as the files they move. A file system that cannot sync
// a folder has nothing to sync there, so a failure changes nothing about the outcome.
void SyncFolder(const QByteArray& folder) {
    const int fd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

class FrameFolderSink final : public FrameSink {
public:
    explicit FrameFolderSink(const QString& folder)
        : folder_(folder), folderBytes_(PathBytes(folder)) {}
    ~FrameFolderSink() override {
        if (!staging_.isEmpty() && !keepStaging_) {
            RemoveStaging();
        }
        KeepAllAtExit();
    }

    bool Open(QString& error) {
        QByteArray name = folderBytes_ + '/' + StagingFolderTemplate;
        if (mkdtemp(name.data()) == nullptr) {
            error = CannotWrite(folder_, errno);
            return false;
        }
        staging_ = name;
        replaced_ = staging_ + '/' + ReplacedFolder;
        RemoveFolderAtExit(staging_);
        return true;
    }

    bool Add(const QImage& frame, QString& error) override {
        const QString name = FrameFileName(written_);
        const QByteArray bytes = EncodePng(frame);
        if (bytes.isEmpty()) {
            error = CannotEncode(FramePath(name));
            return false;
        }
        FileWriter file;
        const QByteArray staged = Join(staging_, name);
        if (!file.Create(PathFromBytes(staged))) {
            error = CannotWrite(FramePath(name), file.Error());
            return false;
        }
        RemoveAtExit(staged);
        if (!file.Write(bytes) || !file.Complete()) {
            error = CannotWrite(FramePath(name), file.Error());
            unlink(staged.constData()); // the part of a frame that fitted
            KeepAtExit(staged);
            return false;
        }
        ++written_;
        return true;
    }

    // Every frame was completed as it was added.
    bool Finish(QString& /*error*/) override { return true; }

    std::optional<QString> Refusal(bool /*replaceProtected*/) const override {
        if (const std::optional<QString> forbidden = ForbiddenFrameFile(folder_)) {
            return Changed(*forbidden);
        }
        return std::nullopt;
    }

    bool Commit(QString& error) override {
        if (mkdir(replaced_.constData(), ReplacedFolderMode) != 0) {
            error = CannotWrite(folder_, errno);
            return false;
        }
        // From here the frames move in: no longer anything to remove at an abrupt end.
        KeepAllAtExit();
        if (!MoveOldOut(error) || !MoveNewIn(error)) {
            TakeBack(error);
            return false;
        }
        SyncFolder(folderBytes_);
        return true;
    }

    bool Undo(QString& error) override {
        TakeBack(error);
        return !keepStaging_;
    }

    void Settle() override {
        moves_.Forget();
        // Only what was moved out goes; anything else that stands there now goes back.
        for (const Moved& frame : old_) {
            const QByteArray aside = Join(replaced_, frame.name);
            if (IsFile(aside, frame.id)) {
                unlink(aside.constData());
            } else {
                MoveToFree(aside, Join(folderBytes_, frame.name));
            }
        }
        old_.clear();
        SyncFolder(folderBytes_);
    }

private:
    struct Moved {
        QString name;
        FileId id;
    };

    QString FramePath(const QString& name) const { return QDir(folder_).filePath(name); }

    void KeepAllAtExit() const {
        for (int i = 0; i < written_; ++i) {
            KeepAtExit(Join(staging_, FrameFileName(i)));
        }
        KeepAtExit(staging_);
    }

    QString Changed(const QString& what) const {
        return QCoreApplication::translate("CommandLine",
                                           "%1 kann nicht geschrieben werden: %2, erst "
                                           "seit Beginn des Laufs, und das wird nicht "
                                           "ersetzt")
            .arg(folder_, what);
    }

    bool MoveOldOut(QString& error) {
        for (const QString& name : FrameFilesIn(folder_)) {
            const QByteArray aside = Join(replaced_, name);
            if (!moves_.Move(Join(folderBytes_, name), aside)) {
                error = CannotWrite(FramePath(name), errno);
                return false;
            }
            // What was moved is looked at where it is now, not where it was: only a regular
            // frame is replaced, whatever came to stand at its name since the check.
            const std::optional<struct stat> moved = LinkStatus(aside);
            if (!moved || !S_ISREG(moved->st_mode)) {
                error = Changed(QCoreApplication::translate("CommandLine", "%1 darin ist %2")
                                    .arg(name, moved ? KindName(moved->st_mode) : QString()));
                return false;
            }
            old_.push_back({name, IdOf(*moved)});
        }
        return true;
    }

    bool MoveNewIn(QString& error) {
        for (int i = 0; i < written_; ++i) {
            const QString name = FrameFileName(i);
            if (!moves_.Move(Join(staging_, name), Join(folderBytes_, name))) {
                error = CannotWrite(FramePath(name), errno);
                return false;
            }
        }
        return true;
    }

    void TakeBack(QString& error) {
        old_.clear();
        if (!moves_.Undo()) {
            // The old frames must not go with the hidden folder: the user is told where they are.
            keepStaging_ = true;
            error += QCoreApplication::translate("CommandLine", "; die alten Bilder liegen in %1")
                         .arg(PathFromBytes(replaced_));
        }
    }

    // The frames the run wrote and its own two folders; nothing else that stands in them.
    void RemoveStaging() const {
        for (int i = 0; i < written_; ++i) {
            const QByteArray frame = Join(staging_, FrameFileName(i));
            const std::optional<struct stat> status = LinkStatus(frame);
            if (status && S_ISREG(status->st_mode)) {
                unlink(frame.constData());
            }
        }
        rmdir(replaced_.constData());
        rmdir(staging_.constData());
    }

    QString folder_;
    QByteArray folderBytes_;
    QByteArray staging_;
    QByteArray replaced_;
    Moves moves_;
    std::vector<Moved> old_;
    int written_ = 0;
    bool keepStaging_ = false;
};

} // namespace

QString FrameFileName(int index) {
    return QStringLiteral("frame-%1.png").arg(index, FrameNumberDigits, 10, QLatin1Char('0'));
}

bool IsFrameFileName(const QString& name) {
    static const QRegularExpression pattern(
        QStringLiteral("^frame-[0-9]{%1,}\\.png$").arg(FrameNumberDigits));
    return pattern.match(name).hasMatch();
}

QStringList FrameFilesIn(const QString& folder) {
    QStringList frames;
    DIR* listing = opendir(PathBytes(folder).constData());
    if (listing == nullptr) {
        return frames;
    }
    while (const dirent* entry = readdir(listing)) {
        const QString name = PathFromBytes(QByteArray(entry->d_name));
        if (IsFrameFileName(name)) {
            frames << name;
        }
    }
    closedir(listing);
    frames.sort();
    return frames;
}

std::optional<QString> ForbiddenFrameFile(const QString& folder) {
    for (const QString& name : FrameFilesIn(folder)) {
        if (const std::optional<QString> kind = NotPlainFile(QDir(folder).filePath(name))) {
            return QCoreApplication::translate("CommandLine", "%1 darin ist %2").arg(name, *kind);
        }
    }
    return std::nullopt;
}

std::unique_ptr<FrameSink> OpenFrameFolder(const QString& folder, QString& error) {
    auto sink = std::make_unique<FrameFolderSink>(folder);
    if (!sink->Open(error)) {
        return nullptr;
    }
    return sink;
}

} // namespace output
