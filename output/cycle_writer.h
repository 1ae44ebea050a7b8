// SPDX-License-Identifier: MIT
#pragma once
// One working cycle of a picture state drawn headless, frame by frame, into an animated GIF or
// WebP and a folder of frames, each completed aside and put in place only as a whole. The
// exporter's command line and the window's "save animation" both write cycles through here.

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "headless_gl.h"
#include "picture_state.h"
#include "picture_view.h"
#include "staged_file.h"

namespace output {

// How long a frame of an animation stays, unless asked otherwise: 25 frames a second.
inline constexpr int DefaultFrameDelayMs = 40;
// How hard lossless WebP works at its file, 0 to 9 (see image_files.cpp; 9 also tries every
// way to code each frame). Measured beside img2webp's default on the same frames (bench/
// peers.sh): 1 comes within 4 % of its size, or below it for line drawings; 0 is half as
// large again or more.
inline constexpr int DefaultWebpEffort = 1;
inline constexpr int MaxWebpEffort = 9;

// Where a cycle goes; either or both paths may be empty.
struct CycleTargets {
    QString file;         // an animated GIF or WebP, by the name's ending
    QString framesFolder; // a numbered PNG sequence in an existing folder
    int delayMs = DefaultFrameDelayMs;
    std::optional<int> webpQuality;     // lossy WebP at this quality; unset: lossless
    int webpEffort = DefaultWebpEffort; // lossless WebP's, 0 to MaxWebpEffort

    bool Any() const { return !file.isEmpty() || !framesFolder.isEmpty(); }
};

// What a front end hears of a cycle being written, and how it stops one. Both are called on
// the thread that writes.
struct CycleWatch {
    std::function<void(int done, int total)> frameDone = [](int, int) {};
    std::function<bool()> cancelled = [] { return false; };
};

enum class CycleOutcome { Written, Cancelled, Failed };

// Why a target is refused (something that is no regular file stands there), in time to say
// so before a frame is drawn; the commit looks again.
std::optional<QString> ForbiddenTargets(const CycleTargets& targets);

// An OpenGL context made current on this thread and a framebuffer of the picture's size.
struct Drawing {
    std::unique_ptr<headless::Context> context;
    std::unique_ptr<headless::Framebuffer> target;
    // Set when the picture is larger than `limit`, what the context draws; no target then.
    bool tooLarge = false;
    headless::PixelLimit limit;
};

// Null members with the reason in `error` (empty when only `tooLarge` is the reason).
Drawing OpenDrawing(const PictureState& state, QString& error);

// What was staged of a cycle.
struct StagedCycle {
    int frames = 0;
    double seconds = 0; // drawing and writing, for the summary of a run
};

// Draws the cycle of `state` with `view` (drawing into `drawing`'s target) into the targets and
// completes them aside, appending them to `outputs`. Stops between frames when the watch says
// so, and stages nothing then. False with the reason in `error` when a target cannot be written.
bool StageCycle(const PictureState& state, const CycleTargets& targets, PictureView& view,
                const headless::Framebuffer& drawing, StagedOutputs& outputs, StagedCycle& staged,
                const CycleWatch& watch, QString& error);

// The cycle of `state` drawn with an OpenGL context of its own, made current on the calling
// thread, and put in place only when complete: cancelled or failed, every target stays as it
// was. Failed: the reason in `error`.
CycleOutcome WriteCycle(const PictureState& state, const CycleTargets& targets,
                        const CycleWatch& watch, QString& error);

} // namespace output
