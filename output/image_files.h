// SPDX-License-Identifier: MIT
#pragma once
// Writing pictures: one PNG, an animated GIF or WebP. Pictures are encoded in memory and
// written to a staged file (see staged_file.h), so nothing reaches the target until the whole
// run has succeeded, and a failed write carries the system's own reason.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "staged_file.h"

namespace output {

// The picture as the bytes of a PNG file; empty when it cannot be encoded (out of memory).
QByteArray EncodePng(const QImage& picture);
// The message for a picture of width x height pixels that found no memory to be held in.
QString NoMemoryFor(int width, int height);
// The message for a picture that could not be encoded for `path`.
QString CannotEncode(const QString& path);
// One picture as PNG, staged at `path`; null with the reason in `error`.
std::unique_ptr<StagedFile> StagePng(const QImage& picture, const QString& path, QString& error);

// Takes the frames of an animation or sequence one after another, aside from the target.
class FrameSink : public StagedOutput {
public:
    // Whether the sink would like a few frames of the whole run before the first one.
    virtual bool WantsSamples() const { return false; }
    // Frames spread over the run, before the first Add, when the sink wants them.
    virtual void Prepare(const std::vector<QImage>& /*samples*/) {}
    virtual bool Add(const QImage& frame, QString& error) = 0;
    // Completes the output aside; the target is unchanged until the commit. What was not
    // committed is removed when the sink goes.
    virtual bool Finish(QString& error) = 0;
};

// An animated GIF that loops forever, each frame with its own 256-colour palette, the first
// whole and every later one only what changed (see gif_frames.h).
std::unique_ptr<FrameSink> OpenGif(const QString& path, int width, int height, int delayMs,
                                   QString& error);
struct WebpCoding {
    std::optional<int> lossyQuality; // 0 to 100; unset: lossless
    int losslessEffort = 0;          // 0 (fastest) to 9 (smallest file)
};

// An animated WebP of `frames` frames that loops forever: lossless, or lossy at a quality of 0
// to 100.
std::unique_ptr<FrameSink> OpenWebp(const QString& path, int width, int height, int delayMs,
                                    int frames, const WebpCoding& coding, QString& error);

} // namespace output
