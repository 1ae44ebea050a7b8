// SPDX-License-Identifier: MIT
#include "cycle_writer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>

#include "folder_locks.h"
#include "frame_folder.h"
#include "frame_queue.h"
#include "gif_palette.h"
#include "image_files.h"
#include "regular_target.h"

namespace output {

namespace {

constexpr double NanosecondsPerSecond = 1e9;

bool AnimatesAsGif(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0;
}

std::unique_ptr<FrameSink> OpenCycleFile(const CycleTargets& targets, int width, int height,
                                         int frames, QString& error) {
    return AnimatesAsGif(targets.file)
               ? OpenGif(targets.file, width, height, targets.delayMs, error)
               : OpenWebp(targets.file, width, height, targets.delayMs, frames,
                          {targets.webpQuality, targets.webpEffort}, error);
}

// The sinks of the targets, or none with the reason in `error`.
std::vector<std::unique_ptr<FrameSink>> OpenSinks(const CycleTargets& targets, int width,
                                                  int height, int frames, QString& error) {
    std::vector<std::unique_ptr<FrameSink>> sinks;
    if (!targets.file.isEmpty()) {
        sinks.push_back(OpenCycleFile(targets, width, height, frames, error));
        if (sinks.back() == nullptr) {
            return {};
        }
    }
    if (!targets.framesFolder.isEmpty()) {
        sinks.push_back(OpenFrameFolder(targets.framesFolder, error));
        if (sinks.back() == nullptr) {
            return {};
        }
    }
    return sinks;
}

bool WantsSamples(const std::vector<std::unique_ptr<FrameSink>>& sinks) {
    return std::any_of(sinks.begin(), sinks.end(),
                       [](const auto& sink) { return sink->WantsSamples(); });
}

// Hands the sinks that ask for them a few frames spread over the cycle, before the first frame.
// False when there was no memory for a sample.
bool PrepareSinks(const std::vector<std::unique_ptr<FrameSink>>& sinks, PictureView& view,
                  const std::vector<int>& angles, const CycleWatch& watch) {
    if (!WantsSamples(sinks)) {
        return true;
    }
    std::vector<QImage> samples;
    for (const int i : SampleIndices(static_cast<int>(angles.size()))) {
        if (watch.cancelled()) {
            return true;
        }
        QImage sample = view.Picture(angles[static_cast<std::size_t>(i)]);
        if (sample.isNull()) {
            return false;
        }
        samples.push_back(std::move(sample));
    }
    for (const auto& sink : sinks) {
        sink->Prepare(samples);
    }
    return true;
}

// The message for a picture larger than the context draws, as a front end without options
// says it.
QString TooLarge(const PictureState& state, const headless::PixelLimit& limit) {
    return QCoreApplication::translate("CycleWriter",
                                       "Die Bilder wären %1 x %2 Pixel groß; dieses OpenGL "
                                       "zeichnet höchstens %3 x %4 Pixel.")
        .arg(state.PixelWidth())
        .arg(state.PixelHeight())
        .arg(limit.width)
        .arg(limit.height);
}

} // namespace

std::optional<QString> ForbiddenTargets(const CycleTargets& targets) {
    if (!targets.file.isEmpty()) {
        if (const std::optional<QString> forbidden = ForbiddenTarget(targets.file)) {
            return QCoreApplication::translate(
                       "CommandLine", "das ist %1; geschrieben werden nur reguläre Dateien")
                .arg(*forbidden);
        }
    }
    if (!targets.framesFolder.isEmpty()) {
        if (const std::optional<QString> forbidden = ForbiddenFrameFile(targets.framesFolder)) {
            return QCoreApplication::translate("CommandLine",
                                               "%1; ersetzt werden nur reguläre Bilddateien")
                .arg(*forbidden);
        }
    }
    return std::nullopt;
}

Drawing OpenDrawing(const PictureState& state, QString& error) {
    Drawing drawing;
    drawing.context = headless::Context::Create(error);
    if (!drawing.context) {
        error =
            QCoreApplication::translate("CommandLine", "kein OpenGL zum Zeichnen: %1").arg(error);
        return drawing;
    }
    drawing.limit = drawing.context->MaxPicture();
    if (state.PixelWidth() > drawing.limit.width || state.PixelHeight() > drawing.limit.height) {
        drawing.tooLarge = true;
        error.clear();
        return drawing;
    }
    bool noMemory = false;
    drawing.target =
        headless::Framebuffer::Create(state.PixelWidth(), state.PixelHeight(), error, &noMemory);
    if (!drawing.target && !noMemory) {
        error = QCoreApplication::translate("CommandLine", "Zeichnen nicht möglich: %1").arg(error);
    }
    return drawing;
}

bool StageCycle(const PictureState& state, const CycleTargets& targets, PictureView& view,
                const headless::Framebuffer& drawing, StagedOutputs& outputs, StagedCycle& staged,
                const CycleWatch& watch, QString& error) {
    const std::vector<int> angles = state.CycleAngles();
    const int total = static_cast<int>(angles.size());
    std::vector<std::unique_ptr<FrameSink>> sinks =
        OpenSinks(targets, drawing.Width(), drawing.Height(), total, error);
    if (sinks.empty()) {
        return !targets.Any();
    }
    QElapsedTimer clock;
    clock.start();
    if (!PrepareSinks(sinks, view, angles, watch)) {
        error = NoMemoryFor(drawing.Width(), drawing.Height());
        return false;
    }
    FrameQueue writers(sinks);
    bool ok = true;
    for (int i = 0; ok && !watch.cancelled() && i < total; ++i) {
        QImage frame = view.Picture(angles[static_cast<std::size_t>(i)]);
        if (frame.isNull()) {
            error = NoMemoryFor(drawing.Width(), drawing.Height());
            return false;
        }
        ok = writers.Push(frame);
        watch.frameDone(i + 1, total);
    }
    if (watch.cancelled()) {
        return true; // the caller sees it, and puts nothing in place
    }
    if (!writers.Finish(error) || !ok) {
        return false;
    }
    staged.frames = total;
    staged.seconds = static_cast<double>(clock.nsecsElapsed()) / NanosecondsPerSecond;
    for (auto& sink : sinks) {
        outputs.push_back(std::move(sink));
    }
    return true;
}

CycleOutcome WriteCycle(const PictureState& state, const CycleTargets& targets,
                        const CycleWatch& watch, QString& error) {
    if (const std::optional<QString> forbidden = ForbiddenTargets(targets)) {
        error = *forbidden;
        return CycleOutcome::Failed;
    }
    const Drawing drawing = OpenDrawing(state, error);
    if (drawing.tooLarge) {
        error = TooLarge(state, drawing.limit);
    }
    if (!drawing.target) {
        return CycleOutcome::Failed;
    }
    PictureView view(state, *drawing.target);
    QStringList folders;
    if (!targets.file.isEmpty()) {
        folders << TargetFolder(targets.file);
    }
    if (!targets.framesFolder.isEmpty()) {
        folders << targets.framesFolder;
    }
    const FolderLocks locks(folders, watch.cancelled);
    StagedOutputs outputs;
    StagedCycle staged;
    if (!StageCycle(state, targets, view, *drawing.target, outputs, staged, watch, error)) {
        return CycleOutcome::Failed;
    }
    if (watch.cancelled()) {
        return CycleOutcome::Cancelled;
    }
    return CommitAll(outputs, error) ? CycleOutcome::Written : CycleOutcome::Failed;
}

} // namespace output
