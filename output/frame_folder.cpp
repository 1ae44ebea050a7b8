// SPDX-License-Identifier: MIT
#include "frame_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "file_writer.h"
#include "regular_target.h"

namespace output {

namespace {

constexpr int FrameNumberDigits = 4;
// Hidden, and the same prefix as every temporary name of the exporter's.
constexpr char StagingTemplate[] = ".kurbelschau-export-XXXXXX";
// Inside the staging folder: the old frames between the two sets of moves.
constexpr char ReplacedFolder[] = "replaced";
constexpr mode_t ReplacedFolderMode = 0700;

bool Rename(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The renames of a commit, so that a failure half-way can take them back in reverse order.
class Moves {
public:
    bool Move(const QString& from, const QString& to) {
        if (!Rename(from, to)) {
            return false;
        }
        done_.push_back({from, to});
        return true;
    }
    // False when a move could not be taken back; its file then stays where it was moved.
    bool Undo() {
        bool all = true;
        for (auto move = done_.rbegin(); move != done_.rend(); ++move) {
            all = Rename(move->to, move->from) && all;
        }
        done_.clear();
        return all;
    }

private:
    struct Done {
        QString from, to;
    };
    std::vector<Done> done_;
};

// The renames reach the disk as well as the files they move. A file system that cannot sync
// a folder has nothing to sync there, so a failure changes nothing about the outcome.
void SyncFolder(const QString& folder) {
    const int fd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

class FrameFolderSink final : public FrameSink {
public:
    explicit FrameFolderSink(const QString& folder) : folder_(folder) {}
    ~FrameFolderSink() override {
        if (!staging_.isEmpty() && !keepStaging_) {
            QDir(staging_).removeRecursively();
        }
    }

    bool Open(QString& error) {
        QByteArray name = QFile::encodeName(folder_.filePath(QLatin1String(StagingTemplate)));
        if (mkdtemp(name.data()) == nullptr) {
            error = CannotWrite(folder_.path(), errno);
            return false;
        }
        staging_ = QFile::decodeName(name);
        return true;
    }

    bool Add(const QImage& frame, QString& error) override {
        const QString name = FrameFileName(written_);
        const QByteArray bytes = EncodePng(frame);
        if (bytes.isEmpty()) {
            error = CannotEncode(folder_.filePath(name));
            return false;
        }
        FileWriter file;
        if (!file.Create(QDir(staging_).filePath(name)) || !file.Write(bytes) || !file.Complete()) {
            error = CannotWrite(folder_.filePath(name), file.Error());
            return false;
        }
        ++written_;
        return true;
    }

    // Every frame was completed as it was added.
    bool Finish(QString& /*error*/) override { return true; }

    bool Commit(QString& error) override {
        if (const std::optional<QString> forbidden = ForbiddenFrameFile(folder_.path())) {
            error = QCoreApplication::translate("CommandLine",
                                                "%1 kann nicht geschrieben werden: %2, erst "
                                                "seit Beginn des Laufs, und das wird nicht "
                                                "ersetzt")
                        .arg(folder_.path(), *forbidden);
            return false;
        }
        const QDir replaced(QDir(staging_).filePath(QLatin1String(ReplacedFolder)));
        if (mkdir(QFile::encodeName(replaced.path()).constData(), ReplacedFolderMode) != 0) {
            error = CannotWrite(folder_.path(), errno);
            return false;
        }
        Moves moves;
        if (!MoveOldOut(moves, replaced, error) || !MoveNewIn(moves, error)) {
            TakeBack(moves, replaced, error);
            return false;
        }
        SyncFolder(folder_.path());
        return true;
    }

private:
    bool MoveOldOut(Moves& moves, const QDir& replaced, QString& error) {
        for (const QString& name : FrameFilesIn(folder_.path())) {
            if (!moves.Move(folder_.filePath(name), replaced.filePath(name))) {
                error = CannotWrite(folder_.filePath(name), errno);
                return false;
            }
        }
        return true;
    }

    bool MoveNewIn(Moves& moves, QString& error) {
        for (int i = 0; i < written_; ++i) {
            const QString name = FrameFileName(i);
            if (!moves.Move(QDir(staging_).filePath(name), folder_.filePath(name))) {
                error = CannotWrite(folder_.filePath(name), errno);
                return false;
            }
        }
        return true;
    }

    void TakeBack(Moves& moves, const QDir& replaced, QString& error) {
        if (!moves.Undo()) {
            // The old frames must not go with the hidden folder: the user is told where they are.
            keepStaging_ = true;
            error += QCoreApplication::translate("CommandLine", "; die alten Bilder liegen in %1")
                         .arg(replaced.path());
        }
    }

    QDir folder_;
    QString staging_;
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
    const QDir::Filters everything =
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& name : QDir(folder).entryList(everything, QDir::Name)) {
        if (IsFrameFileName(name)) {
            frames << name;
        }
    }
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
