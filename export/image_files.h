#pragma once
// Writing pictures: one PNG, an animated GIF or WebP, or a numbered PNG sequence. Every file
// is written under a temporary name in its target folder and renamed when complete, so a
// failed run leaves nothing half-written.

#include <QImage>
#include <QString>

#include <memory>
#include <optional>

namespace exporter {

// Writes one picture as PNG; false with the reason in `error`.
bool WritePng(const QImage& picture, const QString& path, QString& error);

// Takes the frames of an animation or sequence one after another.
class FrameSink {
public:
    virtual ~FrameSink() = default;
    virtual bool Add(const QImage& frame, QString& error) = 0;
    // Completes the output; what was not finished is removed when the sink goes.
    virtual bool Finish(QString& error) = 0;
};

// An animated GIF that loops forever, each frame with its own 256-colour palette.
std::unique_ptr<FrameSink> OpenGif(const QString& path, int width, int height, int delayMs,
                                   QString& error);
// An animated WebP that loops forever: lossless, or lossy at a quality of 0 to 100.
std::unique_ptr<FrameSink> OpenWebp(const QString& path, int width, int height, int delayMs,
                                    std::optional<int> lossyQuality, QString& error);
// PNG files frame-0000.png, frame-0001.png ... in an existing folder.
std::unique_ptr<FrameSink> OpenFrameFolder(const QString& folder);

// The file name of frame `index` in a frame folder.
QString FrameFileName(int index);

} // namespace exporter
