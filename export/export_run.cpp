#include "export_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

#include "chart_file.h"
#include "exit_codes.h"
#include "export_view.h"
#include "frame_queue.h"
#include "headless_gl.h"
#include "image_files.h"

namespace exporter {

namespace {

constexpr double BytesPerMegabyte = 1024.0 * 1024.0;

// Set by Ctrl+C or a termination request: the cycle stops between frames and its unfinished
// files go, as on any failure.
volatile std::sig_atomic_t interrupted = 0;
void Interrupt(int /*signal*/) {
    interrupted = 1;
}

void Say(const QString& text) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(text));
}

// Shows the frame count on one line that rewrites itself, when someone watches the terminal.
class Progress {
public:
    Progress(bool quiet, int total) : shown_(!quiet && isatty(STDERR_FILENO) != 0), total_(total) {}
    void Frame(int done) const {
        if (shown_) {
            std::fprintf(stderr, "\r%s: frame %d of %d",
                         qPrintable(QCoreApplication::applicationName()), done, total_);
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

int WriteCycle(const ExportRequest& request, ExportView& view, int width, int height) {
    // Before the first file is begun.
    std::signal(SIGINT, Interrupt);
    std::signal(SIGTERM, Interrupt);
    QString error;
    std::vector<std::unique_ptr<FrameSink>> sinks;
    if (!request.cyclePath.isEmpty()) {
        sinks.push_back(AnimatesAsGif(request.cyclePath)
                            ? OpenGif(request.cyclePath, width, height, request.delayMs, error)
                            : OpenWebp(request.cyclePath, width, height, request.delayMs,
                                       request.webpQuality, error));
        if (!sinks.back()) {
            Say(error);
            return core::ExitFailed;
        }
    }
    if (!request.framesFolder.isEmpty()) {
        sinks.push_back(OpenFrameFolder(request.framesFolder));
    }
    const std::vector<int> angles = request.state.CycleAngles();
    const Progress progress(request.quiet, static_cast<int>(angles.size()));
    QElapsedTimer clock;
    clock.start();
    FrameQueue writers(std::move(sinks));
    bool ok = true;
    for (std::size_t i = 0; ok && interrupted == 0 && i < angles.size(); ++i) {
        ok = writers.Push(view.Picture(angles[i]));
        progress.Frame(static_cast<int>(i + 1));
    }
    progress.End();
    if (interrupted != 0) {
        Say(QStringLiteral("interrupted; nothing written"));
        return core::ExitFailed;
    }
    if (!writers.Finish(error) || !ok) {
        Say(error);
        return core::ExitFailed;
    }
    if (!request.quiet) {
        const QString seconds = QString::number(clock.nsecsElapsed() / 1e9, 'f', 1);
        if (!request.cyclePath.isEmpty()) {
            Say(QStringLiteral("%1: %2 frames, %3, %4 s")
                    .arg(request.cyclePath)
                    .arg(angles.size())
                    .arg(SizeOf(request.cyclePath), seconds));
        }
        if (!request.framesFolder.isEmpty()) {
            Say(QStringLiteral("%1: %2 frames %3 ... %4, %5 s")
                    .arg(request.framesFolder)
                    .arg(angles.size())
                    .arg(FrameFileName(0), FrameFileName(static_cast<int>(angles.size()) - 1),
                         seconds));
        }
    }
    return core::ExitOk;
}

} // namespace

int RunExport(const ExportRequest& request) {
    QString error;
    // The chart needs no OpenGL: written first, and alone without asking for a context.
    if (!request.chartPath.isEmpty()) {
        if (!WriteChart(request.state, request.chartPath, error)) {
            Say(error);
            return core::ExitFailed;
        }
        if (request.picturePath.isEmpty() && request.cyclePath.isEmpty() &&
            request.framesFolder.isEmpty()) {
            return core::ExitOk;
        }
    }
    const std::unique_ptr<headless::Context> context = headless::Context::Create(error);
    if (!context) {
        Say(QStringLiteral("no OpenGL to draw with: %1").arg(error));
        return core::ExitFailed;
    }
    const PictureState& state = request.state;
    const headless::PixelLimit limit = context->MaxPicture();
    if (state.PixelWidth() > limit.width || state.PixelHeight() > limit.height) {
        Say(QStringLiteral("--size/--scale: %1x%2 at scale %3 is %4 x %5 pixels; this OpenGL "
                           "draws at most %6 x %7")
                .arg(state.width)
                .arg(state.height)
                .arg(state.scale)
                .arg(state.PixelWidth())
                .arg(state.PixelHeight())
                .arg(limit.width)
                .arg(limit.height));
        return core::ExitUsage;
    }
    const std::unique_ptr<headless::Framebuffer> target =
        headless::Framebuffer::Create(state.PixelWidth(), state.PixelHeight(), error);
    if (!target) {
        Say(QStringLiteral("cannot draw: %1").arg(error));
        return core::ExitFailed;
    }
    ExportView view(state, *target);
    if (!request.picturePath.isEmpty()) {
        if (!WritePng(view.Picture(state.crankAngle), request.picturePath, error)) {
            Say(error);
            return core::ExitFailed;
        }
    }
    if (!request.cyclePath.isEmpty() || !request.framesFolder.isEmpty()) {
        return WriteCycle(request, view, target->Width(), target->Height());
    }
    return core::ExitOk;
}

} // namespace exporter
