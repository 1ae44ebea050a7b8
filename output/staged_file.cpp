// SPDX-License-Identifier: MIT
#include "staged_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#include "regular_target.h"

namespace output {

namespace {

// Fresh names tried before the folder is taken to refuse new files for another reason.
constexpr int NameAttempts = 100;
constexpr int NameBase = 36;

// Hidden, and named after its target, so that a file left by a killed run tells its origin.
QString TemporaryName(const QString& target) {
    const QFileInfo info(target);
    const QString suffix = QString::number(QRandomGenerator::global()->generate(), NameBase);
    return info.dir().filePath(QStringLiteral(".%1.%2.part").arg(info.fileName(), suffix));
}

} // namespace

StagedFile::StagedFile(const QString& path, const QString& target) : path_(path), target_(target) {}

StagedFile::~StagedFile() {
    if (!temporary_.isEmpty()) {
        QFile::remove(temporary_);
    }
}

std::unique_ptr<StagedFile> StagedFile::Open(const QString& path, QString& error) {
    std::unique_ptr<StagedFile> file(new StagedFile(path, WrittenPath(path)));
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const QString name = TemporaryName(file->target_);
        if (file->writer_.Create(name)) {
            file->temporary_ = name;
            // A file that is replaced keeps who may read it.
            if (!file->writer_.TakePermissions(file->target_)) {
                file->Fail(error);
                return nullptr;
            }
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

bool StagedFile::Commit(QString& error) {
    // Whatever came to stand at the target during the run is not replaced either.
    if (const std::optional<QString> forbidden = ForbiddenTarget(path_)) {
        error = QCoreApplication::translate("CommandLine",
                                            "%1 kann nicht geschrieben werden: dort ist jetzt "
                                            "%2, und das wird nicht ersetzt")
                    .arg(path_, *forbidden);
        return false;
    }
    if (std::rename(QFile::encodeName(temporary_).constData(),
                    QFile::encodeName(target_).constData()) != 0) {
        error = CannotWrite(path_, errno);
        return false;
    }
    temporary_.clear();
    return true;
}

bool CommitAll(StagedOutputs& outputs, QString& error) {
    for (auto output = outputs.rbegin(); output != outputs.rend(); ++output) {
        if (!(*output)->Commit(error)) {
            return false;
        }
    }
    return true;
}

} // namespace output
