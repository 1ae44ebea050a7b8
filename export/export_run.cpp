// SPDX-License-Identifier: MIT
#include "export_run.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "chart_file.h"
#include "exit_codes.h"
#include "export_view.h"
#include "frame_folder.h"
#include "frame_queue.h"
#include "gif_palette.h"
#include "headless_gl.h"
#include "image_files.h"
#include "interruption.h"

namespace exporter {

namespace {

constexpr double BytesPerMegabyte = 1024.0 * 1024.0;

// Everything a run has staged, in the order it was staged.
using StagedOutputs = std::vector<std::unique_ptr<StagedOutput>>;

void Say(const QString& text) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(text));
}

int Fail(const QString& error) {
    Say(error);
    return core::ExitFailed;
}

// Shows the frame count on one line that rewrites itself, when someone watches the terminal.
class Progress {
public:
    Progress(bool quiet, int total) : shown_(!quiet && isatty(STDERR_FILENO) != 0), total_(total) {}
    void Frame(int done) const {
        if (shown_) {
            const QString line = QCoreApplication::translate("CommandLine", "%1: Bild %2 von %3")
                                     .arg(QCoreApplication::applicationName())
                                     .arg(done)
                                     .arg(total_);
            std::fprintf(stderr, "\r%s", qPrintable(line));
            std::fflush(stderr);
        }
    }
    void End() const {
        if (shown_) {
            std::fputc('\n', stderr);
        }
    }

private:
    bool shown_;
    int total_;
};

QString SizeOf(const QString& path) {
    return QStringLiteral("%1 MB").arg(
        static_cast<double>(QFileInfo(path).size()) / BytesPerMegabyte, 0, 'f', 2);
}

bool AnimatesAsGif(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0;
}

// What the summary of a cycle says once it is in place.
struct CycleSummary {
    int frames = 0;
    QString seconds;
};

std::unique_ptr<FrameSink> OpenCycleFile(const ExportRequest& request, int width, int height,
                                         QString& error) {
    return AnimatesAsGif(request.cyclePath)
               ? OpenGif(request.cyclePath, width, height, request.delayMs, error)
               : OpenWebp(request.cyclePath, width, height, request.delayMs, request.webpQuality,
                          error);
}

bool WantsSamples(const std::vector<std::unique_ptr<FrameSink>>& sinks) {
    return std::any_of(sinks.begin(), sinks.end(),
                       [](const auto& sink) { return sink->WantsSamples(); });
}

// Hands the sinks that ask for them a few frames spread over the cycle, before the first frame.
void PrepareSinks(const std::vector<std::unique_ptr<FrameSink>>& sinks, ExportView& view,
                  const std::vector<int>& angles, const CycleWatch& watch) {
    if (!WantsSamples(sinks)) {
        return;
    }
    std::vector<QImage> samples;
    for (const int i : SampleIndices(static_cast<int>(angles.size()))) {
        if (watch.cancelled()) {
            return;
        }
        samples.push_back(view.Picture(angles[static_cast<std::size_t>(i)]));
    }
    for (const auto& sink : sinks) {
        sink->Prepare(samples);
    }
}

// Draws the cycle into the sinks that the request asks for and completes them aside. Stops
// between frames when the watch says so; the caller then puts nothing in place.
bool StageCycle(const ExportRequest& request, ExportView& view, int width, int height,
                StagedOutputs& outputs, CycleSummary& summary, const CycleWatch& watch,
                QString& error) {
    std::vector<std::unique_ptr<FrameSink>> sinks;
    if (!request.cyclePath.isEmpty()) {
        sinks.push_back(OpenCycleFile(request, width, height, error));
        if (sinks.back() == nullptr) {
            return false;
        }
    }
    if (!request.framesFolder.isEmpty()) {
        sinks.push_back(OpenFrameFolder(request.framesFolder, error));
        if (sinks.back() == nullptr) {
            return false;
        }
    }
    const std::vector<int> angles = request.state.CycleAngles();
    const int total = static_cast<int>(angles.size());
    QElapsedTimer clock;
    clock.start();
    PrepareSinks(sinks, view, angles, watch);
    FrameQueue writers(sinks);
    bool ok = true;
    for (int i = 0; ok && !watch.cancelled() && i < total; ++i) {
        ok = writers.Push(view.Picture(angles[static_cast<std::size_t>(i)]));
        watch.frameDone(i + 1, total);
    }
    if (watch.cancelled()) {
        return true; // the caller sees it, and puts nothing in place
    }
    if (!writers.Finish(error) || !ok) {
        return false;
    }
    summary.frames = total;
    summary.seconds = QString::number(clock.nsecsElapsed() / 1e9, 'f', 1);
    for (auto& sink : sinks) {
        outputs.push_back(std::move(sink));
    }
    return true;
}

// Puts every staged output in place, unless a signal came before. The frame folder goes
// first: of all outputs its commit is the one that can still fail, and then it is taken back
// while every other target is still untouched.
int CommitAll(StagedOutputs& outputs) {
    if (Interrupted()) {
        return ReportInterrupted();
    }
    // From here on the run completes: the renames take no time worth stopping.
    for (auto output = outputs.rbegin(); output != outputs.rend(); ++output) {
        QString error;
        if (!(*output)->Commit(error)) {
            return Fail(error);
        }
    }
    return core::ExitOk;
}

void SayCycleSummary(const ExportRequest& request, const CycleSummary& summary) {
    if (!request.cyclePath.isEmpty()) {
        Say(QCoreApplication::translate("CommandLine", "%1: %2 Bilder, %3, %4 s")
                .arg(request.cyclePath)
                .arg(summary.frames)
                .arg(SizeOf(request.cyclePath), summary.seconds));
    }
    if (!request.framesFolder.isEmpty()) {
        Say(QCoreApplication::translate("CommandLine", "%1: %2 Bilder %3 ... %4, %5 s")
                .arg(request.framesFolder)
                .arg(summary.frames)
                .arg(FrameFileName(0), FrameFileName(summary.frames - 1), summary.seconds));
    }
}

bool NeedsOpenGl(const ExportRequest& request) {
    return !request.picturePath.isEmpty() || !request.cyclePath.isEmpty() ||
           !request.framesFolder.isEmpty();
}

// An OpenGL context on this thread and a framebuffer of the picture's size to draw into.
struct Drawing {
    std::unique_ptr<headless::Context> context;
    std::unique_ptr<headless::Framebuffer> target;
};

// Null members with the reason in `error`; `tooLarge` when the size is more than the context
// draws, which is bad input rather than a failure.
Drawing OpenDrawing(const PictureState& state, QString& error, bool& tooLarge) {
    Drawing drawing;
    tooLarge = false;
    drawing.context = headless::Context::Create(error);
    if (!drawing.context) {
        error =
            QCoreApplication::translate("CommandLine", "kein OpenGL zum Zeichnen: %1").arg(error);
        return drawing;
    }
    const headless::PixelLimit limit = drawing.context->MaxPicture();
    if (state.PixelWidth() > limit.width || state.PixelHeight() > limit.height) {
        error = QCoreApplication::translate("CommandLine",
                                            "--size/--scale: %1x%2 bei Skalierung %3 ergibt %4 x "
                                            "%5 Pixel; dieses OpenGL zeichnet höchstens %6 x %7")
                    .arg(state.size.width)
                    .arg(state.size.height)
                    .arg(state.scale)
                    .arg(state.PixelWidth())
                    .arg(state.PixelHeight())
                    .arg(limit.width)
                    .arg(limit.height);
        tooLarge = true;
        return drawing;
    }
    drawing.target = headless::Framebuffer::Create(state.PixelWidth(), state.PixelHeight(), error);
    if (!drawing.target) {
        error = QCoreApplication::translate("CommandLine", "Zeichnen nicht möglich: %1").arg(error);
    }
    return drawing;
}

// The pictures of the view: one PNG and the cycle, staged into `outputs`.
int StagePictures(const ExportRequest& request, StagedOutputs& outputs, CycleSummary& summary) {
    QString error;
    bool tooLarge = false;
    const Drawing drawing = OpenDrawing(request.state, error, tooLarge);
    if (!drawing.target) {
        Say(error);
        return tooLarge ? core::ExitUsage : core::ExitFailed;
    }
    const PictureState& state = request.state;
    ExportView view(state, *drawing.target);
    if (!request.picturePath.isEmpty() && !Interrupted()) {
        std::unique_ptr<StagedFile> picture =
            StagePng(view.Picture(state.crankAngle), request.picturePath, error);
        if (picture == nullptr) {
            return Fail(error);
        }
        outputs.push_back(std::move(picture));
    }
    const bool cycle = !request.cyclePath.isEmpty() || !request.framesFolder.isEmpty();
    if (cycle && !Interrupted()) {
        const Progress progress(request.quiet,
                                static_cast<int>(request.state.CycleAngles().size()));
        CycleWatch watch;
        watch.frameDone = [&progress](int done, int /*total*/) { progress.Frame(done); };
        watch.cancelled = [] { return Interrupted(); };
        const bool staged = StageCycle(request, view, drawing.target->Width(),
                                       drawing.target->Height(), outputs, summary, watch, error);
        progress.End();
        if (!staged) {
            return Fail(error);
        }
    }
    return core::ExitOk;
}

} // namespace

int ReportInterrupted() {
    Say(QCoreApplication::translate("CommandLine", "unterbrochen; nichts geschrieben"));
    return core::ExitFailed;
}

int RunExport(const ExportRequest& request) {
    StagedOutputs outputs;
    QString error;
    // The chart needs no OpenGL: staged first, and alone without asking for a context.
    if (!request.chartPath.isEmpty()) {
        std::unique_ptr<StagedFile> chart = StageChart(request.state, request.chartPath, error);
        if (chart == nullptr) {
            return Fail(error);
        }
        outputs.push_back(std::move(chart));
    }
    CycleSummary summary;
    if (NeedsOpenGl(request) && !Interrupted()) {
        const int code = StagePictures(request, outputs, summary);
        if (code != core::ExitOk) {
            return code;
        }
    }
    const int code = CommitAll(outputs);
    if (code == core::ExitOk && !request.quiet && summary.frames > 0) {
        SayCycleSummary(request, summary);
    }
    return code;
}

CycleOutcome WriteCycle(const ExportRequest& request, const CycleWatch& watch, QString& error) {
    bool tooLarge = false;
    const Drawing drawing = OpenDrawing(request.state, error, tooLarge);
    if (!drawing.target) {
        return CycleOutcome::Failed;
    }
    ExportView view(request.state, *drawing.target);
    StagedOutputs outputs;
    CycleSummary summary;
    if (!StageCycle(request, view, drawing.target->Width(), drawing.target->Height(), outputs,
                    summary, watch, error)) {
        return CycleOutcome::Failed;
    }
    if (watch.cancelled()) {
        return CycleOutcome::Cancelled;
    }
    for (auto output = outputs.rbegin(); output != outputs.rend(); ++output) {
        if (!(*output)->Commit(error)) {
            return CycleOutcome::Failed;
        }
    }
    return CycleOutcome::Written;
}

} // namespace exporter
