// SPDX-License-Identifier: MIT
#include "cycle_saving.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <thread>

#include "cycle_writer.h"

namespace {

// How often the dialog looks at the frames done; often enough to move smoothly.
constexpr int ProgressPollMs = 50;

const char* const Filters[] = {
    QT_TRANSLATE_NOOP("CycleSaving", "GIF-Animation (*.gif)"),
    QT_TRANSLATE_NOOP("CycleSaving", "WebP-Animation, verlustfrei (*.webp)"),
    QT_TRANSLATE_NOOP("CycleSaving", "PNG-Einzelbilder in einen Ordner (*)"),
};
const char* const Suffixes[] = {"gif", "webp", ""};

void Complain(QWidget* parent, const QString& path, const QString& reason) {
    QMessageBox::warning(
        parent, QCoreApplication::translate("CycleSaving", "Animation speichern"),
        QCoreApplication::translate("CycleSaving",
                                    "Die Animation konnte nicht nach %1 geschrieben werden.\n\n%2")
            .arg(QDir::toNativeSeparators(path), reason));
}

// Runs the cycle on a thread of its own; the dialog shows the frames done and cancels.
output::CycleOutcome RunWithProgress(QWidget* parent, const output::PictureState& state,
                                     const output::CycleTargets& targets, QString& error) {
    const int total = static_cast<int>(state.CycleAngles().size());
    QProgressDialog dialog(QCoreApplication::translate(
                               "CycleSaving", "Die Animation wird gezeichnet und gespeichert …"),
                           QCoreApplication::translate("CycleSaving", "Abbrechen"), 0, total,
                           parent);
    dialog.setObjectName("AnimationFortschritt");
    dialog.setWindowTitle(QCoreApplication::translate("CycleSaving", "Animation speichern"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(0);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);

    std::atomic<int> done{0};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
    QObject::connect(&dialog, &QProgressDialog::canceled, [&cancelled] { cancelled = true; });
    output::CycleWatch watch;
    watch.frameDone = [&done](int frames, int /*total*/) { done = frames; };
    watch.cancelled = [&cancelled] { return cancelled.load(); };

    output::CycleOutcome outcome = output::CycleOutcome::Failed;
    QString threadError;
    std::thread worker([&] {
        outcome = output::WriteCycle(state, targets, watch, threadError);
        finished = true;
    });
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(ProgressPollMs);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        dialog.setValue(done);
        if (finished) {
            loop.quit();
        }
    });
    poll.start();
    dialog.setValue(0);
    loop.exec();
    // The loop also ends when the program quits: the run then stops as if cancelled.
    if (!finished) {
        cancelled = true;
    }
    worker.join();
    error = threadError;
    return outcome;
}

} // namespace

QStringList CycleFilters() {
    QStringList filters;
    for (const char* filter : Filters) {
        filters << QCoreApplication::translate("CycleSaving", filter);
    }
    return filters;
}

CycleFormat CycleFormatOf(const QString& path, const QString& filter) {
    const QString suffix = QFileInfo(path).suffix();
    for (const CycleFormat format : {CycleFormat::Gif, CycleFormat::Webp}) {
        if (suffix.compare(QLatin1String(Suffixes[static_cast<int>(format)]),
                           Qt::CaseInsensitive) == 0) {
            return format;
        }
    }
    const qsizetype index = CycleFilters().indexOf(filter);
    return index < 0 ? CycleFormat::Gif : static_cast<CycleFormat>(index);
}

QString WithCycleSuffix(const QString& path, CycleFormat format) {
    const QString suffix = QString::fromLatin1(Suffixes[static_cast<int>(format)]);
    if (suffix.isEmpty() || QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0) {
        return path;
    }
    return path + '.' + suffix;
}

bool SaveCycle(QWidget* parent, const core::options::State& state, const QString& path,
               CycleFormat format) {
    output::CycleTargets targets;
    // A folder made for the frames goes again when they do not come.
    bool madeFolder = false;
    if (format == CycleFormat::FrameFolder) {
        if (!QFileInfo::exists(path)) {
            madeFolder = QDir().mkdir(path);
            if (!madeFolder) {
                Complain(parent, path,
                         QCoreApplication::translate("CycleSaving",
                                                     "Der Ordner kann nicht angelegt werden."));
                return false;
            }
        }
        targets.framesFolder = path;
    } else {
        targets.file = path;
    }
    QString error;
    output::CycleOutcome outcome = output::CycleOutcome::Failed;
    if (const std::optional<QString> refused = output::ForbiddenTargets(targets)) {
        error = *refused;
    } else {
        outcome = RunWithProgress(parent, output::PictureState{state}, targets, error);
    }
    if (outcome != output::CycleOutcome::Written && madeFolder) {
        QDir().rmdir(path);
    }
    if (outcome == output::CycleOutcome::Failed) {
        Complain(parent, path, error);
    }
    return outcome == output::CycleOutcome::Written;
}
