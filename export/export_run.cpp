// SPDX-License-Identifier: MIT
#include "export_run.h"

#include <QCoreApplication>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "chart_file.h"
#include "cycle_writer.h"
#include "exit_codes.h"
#include "folder_locks.h"
#include "frame_folder.h"
#include "image_files.h"
#include "interruption.h"
#include "library_messages.h"
#include "path_bytes.h"
#include "picture_view.h"
#include "worksheet_file.h"

namespace exporter {

namespace {

constexpr double BytesPerMegabyte = 1024.0 * 1024.0;

void Say(const QString& text) {
    // A name in the text comes out with the bytes it was given with.
    std::fprintf(Messages(), "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 output::PathBytes(text).constData());
}

int Fail(const QString& error) {
    Say(error);
    return core::ExitFailed;
}

// Shows the frame count on one line that rewrites itself, when someone watches the terminal.
class Progress {
public:
    Progress(bool quiet, int total)
        : shown_(!quiet && isatty(fileno(Messages())) != 0), total_(total) {}
    void Frame(int done) const {
        if (shown_) {
            const QString line = QCoreApplication::translate("CommandLine", "%1: Bild %2 von %3")
                                     .arg(QCoreApplication::applicationName())
                                     .arg(done)
                                     .arg(total_);
            std::fprintf(Messages(), "\r%s", qPrintable(line));
            std::fflush(Messages());
        }
    }
    void End() const {
        if (shown_) {
            std::fputc('\n', Messages());
        }
    }

private:
    bool shown_;
    int total_;
};

QString SizeOf(const QString& path) {
    struct stat status {};
    const double bytes =
        stat(output::PathBytes(path).constData(), &status) == 0 ? status.st_size : 0.0;
    return QStringLiteral("%1 MB").arg(bytes / BytesPerMegabyte, 0, 'f', 2);
}

// Puts every staged output in place, unless a signal came before.
int CommitAll(output::StagedOutputs& outputs, bool force) {
    if (Interrupted()) {
        return ReportInterrupted();
    }
    // From here on the run completes: the renames take no time worth stopping.
    QString error;
    return output::CommitAll(outputs, error, force) ? core::ExitOk : Fail(error);
}

void SayCycleSummary(const output::CycleTargets& targets, const output::StagedCycle& staged) {
    const QString seconds = QString::number(staged.seconds, 'f', 1);
    if (!targets.file.isEmpty()) {
        Say(QCoreApplication::translate("CommandLine", "%1: %2 Bilder, %3, %4 s")
                .arg(targets.file)
                .arg(staged.frames)
                .arg(SizeOf(targets.file), seconds));
    }
    if (!targets.framesFolder.isEmpty()) {
        Say(QCoreApplication::translate("CommandLine", "%1: %2 Bilder %3 ... %4, %5 s")
                .arg(targets.framesFolder)
                .arg(staged.frames)
                .arg(output::FrameFileName(0), output::FrameFileName(staged.frames - 1), seconds));
    }
}

bool NeedsOpenGl(const ExportRequest& request) {
    return !request.picturePath.isEmpty() || request.cycle.Any();
}

// The size the context cannot draw is bad input: it names the options that set it.
QString TooLarge(const output::PictureState& state, const headless::PixelLimit& limit) {
    return QCoreApplication::translate("CommandLine",
                                       "--size/--scale: %1x%2 bei Skalierung %3 ergibt %4 x "
                                       "%5 Pixel; dieses OpenGL zeichnet höchstens %6 x %7")
        .arg(state.size.width)
        .arg(state.size.height)
        .arg(state.scale)
        .arg(state.PixelWidth())
        .arg(state.PixelHeight())
        .arg(limit.width)
        .arg(limit.height);
}

// The pictures of the view: one PNG and the cycle, staged into `outputs`.
int StagePictures(const ExportRequest& request, output::StagedOutputs& outputs,
                  output::StagedCycle& staged) {
    QString error;
    const output::PictureState& state = request.state;
    const output::Drawing drawing = output::OpenDrawing(state, error);
    if (drawing.tooLarge) {
        Say(TooLarge(state, drawing.limit));
        return core::ExitUsage;
    }
    if (!drawing.target) {
        return Fail(error);
    }
    output::PictureView view(state, *drawing.target);
    if (!request.picturePath.isEmpty() && !Interrupted()) {
        const QImage drawn = view.Picture(state.crankAngle);
        if (drawn.isNull()) {
            return Fail(output::NoMemoryFor(state.PixelWidth(), state.PixelHeight()));
        }
        std::unique_ptr<output::StagedFile> picture =
            output::StagePng(drawn, request.picturePath, error);
        if (picture == nullptr) {
            return Fail(error);
        }
        outputs.push_back(std::move(picture));
    }
    if (request.cycle.Any() && !Interrupted()) {
        const Progress progress(request.quiet, static_cast<int>(state.CycleAngles().size()));
        output::CycleWatch watch;
        watch.frameDone = [&progress](int done, int /*total*/) { progress.Frame(done); };
        watch.cancelled = [] { return Interrupted(); };
        const bool ok = output::StageCycle(state, request.cycle, view, *drawing.target, outputs,
                                           staged, watch, error);
        progress.End();
        if (!ok) {
            return Fail(error);
        }
    }
    return core::ExitOk;
}

// The folders the run writes in: where each file goes, and the frame folder.
QStringList TargetFolders(const ExportRequest& request) {
    QStringList folders;
    for (const QString& file :
         {request.picturePath, request.cycle.file, request.chartPath, request.worksheetPath}) {
        if (!file.isEmpty()) {
            folders << output::TargetFolder(file);
        }
    }
    if (!request.cycle.framesFolder.isEmpty()) {
        folders << request.cycle.framesFolder;
    }
    return folders;
}

} // namespace

int ReportInterrupted() {
    Say(QCoreApplication::translate("CommandLine", "unterbrochen; nichts geschrieben"));
    return core::ExitFailed;
}

int RunExport(const ExportRequest& request) {
    // Before anything is staged: a run that waited here sees the targets another one left.
    const output::FolderLocks locks(TargetFolders(request), [] { return Interrupted(); });
    output::StagedOutputs outputs;
    QString error;
    // The chart and the worksheet need no OpenGL: staged first, and alone without asking for a
    // context.
    if (!request.chartPath.isEmpty()) {
        std::unique_ptr<output::StagedFile> chart =
            output::StageChart(request.state, request.chartPath, error);
        if (chart == nullptr) {
            return Fail(error);
        }
        outputs.push_back(std::move(chart));
    }
    if (!request.worksheetPath.isEmpty()) {
        std::unique_ptr<output::StagedFile> sheet = output::StageWorksheet(
            request.state, request.worksheetBlanks, request.worksheetPath, error);
        if (sheet == nullptr) {
            return Fail(error);
        }
        outputs.push_back(std::move(sheet));
    }
    output::StagedCycle staged;
    if (NeedsOpenGl(request) && !Interrupted()) {
        const int code = StagePictures(request, outputs, staged);
        if (code != core::ExitOk) {
            return code;
        }
    }
    const int code = CommitAll(outputs, request.force);
    if (code == core::ExitOk && !request.quiet && staged.frames > 0) {
        SayCycleSummary(request.cycle, staged);
    }
    return code;
}

} // namespace exporter
