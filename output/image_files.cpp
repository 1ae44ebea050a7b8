// SPDX-License-Identifier: MIT
#include "image_files.h"

#include "gif_frames.h"
#include "webp_stretches.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>

#include <gif_lib.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace output {

namespace {

// GIF counts delays in hundredths of a second.
constexpr int GifDelayUnitMs = 10;
constexpr int GifColourResolution = 8;
// The application extension that makes a GIF loop; a count of 0 means forever.
constexpr char LoopExtensionId[] = "NETSCAPE2.0";
constexpr int LoopExtensionIdLength = 11;
constexpr GifByteType LoopForever[] = {1, 0, 0};

QString GifError(int code) {
    const char* text = GifErrorString(code);
    return text != nullptr ? QString::fromLatin1(text)
                           : QCoreApplication::translate("CommandLine", "unbekannter GIF-Fehler");
}

QString LibraryMismatch() {
    return QCoreApplication::translate("CommandLine",
                                       "die WebP-Bibliothek passt nicht zu ihren Headern");
}

int WriteToFile(GifFileType* gif, const GifByteType* data, int length) {
    auto* file = static_cast<StagedFile*>(gif->UserData);
    QString error; // the file keeps its errno; the sink words the message
    return file->Write(reinterpret_cast<const char*>(data), length, error) ? length : 0;
}

class GifSink final : public FrameSink {
public:
    GifSink(const QString& path, int width, int height, int delayMs)
        : path_(path), width_(width), height_(height),
          delay_((delayMs + GifDelayUnitMs / 2) / GifDelayUnitMs) {}
    ~GifSink() override {
        if (gif_ != nullptr) {
            int code = 0;
            EGifCloseFile(gif_, &code);
        }
    }

    bool Open(QString& error) {
        file_ = StagedFile::Open(path_, error);
        if (file_ == nullptr) {
            return false;
        }
        int code = 0;
        gif_ = EGifOpen(file_.get(), WriteToFile, &code);
        if (gif_ == nullptr) {
            return Fail(code, error);
        }
        EGifSetGifVersion(gif_, true);
        // No global palette: each frame brings its own.
        if (EGifPutScreenDesc(gif_, width_, height_, GifColourResolution, 0, nullptr) != GIF_OK ||
            EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
            EGifPutExtensionBlock(gif_, LoopExtensionIdLength, LoopExtensionId) != GIF_OK ||
            EGifPutExtensionBlock(gif_, sizeof LoopForever, LoopForever) != GIF_OK ||
            EGifPutExtensionTrailer(gif_) != GIF_OK) {
            return Fail(gif_->Error, error);
        }
        return true;
    }

    bool WantsSamples() const override { return true; }

    void Prepare(const std::vector<QImage>& samples) override {
        for (const QImage& sample : samples) {
            const QImage rgb = sample.convertToFormat(QImage::Format_RGB32);
            frames_.AddSample(Pixels(rgb), rgb.width(), rgb.height());
        }
        prepared_ = true;
    }

    bool Add(const QImage& frame, QString& error) override {
        const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
        if (!prepared_) {
            Prepare({rgb});
        }
        const GifImage image = frames_.Next(Pixels(rgb), width_, height_);
        std::vector<GifColorType> palette;
        for (const PaletteColour& c : image.palette) {
            palette.push_back({c.red, c.green, c.blue});
        }
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.DelayTime = delay_;
        control.TransparentColor =
            image.transparent >= 0 ? image.transparent : NO_TRANSPARENT_COLOR;
        GifByteType extension[4] = {};
        const std::size_t length = EGifGCBToExtension(&control, extension);
        ColorMapObject* map = GifMakeMapObject(static_cast<int>(palette.size()), palette.data());
        bool ok = map != nullptr &&
                  EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length),
                                   extension) == GIF_OK &&
                  EGifPutImageDesc(gif_, image.left, image.top, image.width, image.height, false,
                                   map) == GIF_OK;
        for (int y = 0; ok && y < image.height; ++y) {
            auto* line = const_cast<GifByteType*>(image.indices.data()) +
                         static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
            ok = EGifPutLine(gif_, line, image.width) == GIF_OK;
        }
        GifFreeMapObject(map);
        return ok || Fail(gif_->Error, error);
    }

    bool Finish(QString& error) override {
        int code = 0;
        const int result = EGifCloseFile(gif_, &code);
        gif_ = nullptr;
        if (result != GIF_OK) {
            return Fail(code, error);
        }
        return file_->Complete(error);
    }

    std::optional<QString> Refusal(bool replaceProtected) const override {
        return file_->Refusal(replaceProtected);
    }
    bool Commit(QString& error) override { return file_->Commit(error); }
    bool Undo(QString& error) override { return file_->Undo(error); }
    void Settle() override { file_->Settle(); }

private:
    // A failed write says why in the system's words; giflib's own text covers the rest.
    bool Fail(int code, QString& error) {
        error =
            file_->Error() != 0
                ? CannotWrite(path_, file_->Error())
                : QCoreApplication::translate("CommandLine", "%1 kann nicht geschrieben werden: %2")
                      .arg(path_, GifError(code));
        return false;
    }

    // Rows of Format_RGB32 are whole 32-bit words, so the lines follow one another.
    static const std::uint32_t* Pixels(const QImage& rgb) {
        return reinterpret_cast<const std::uint32_t*>(rgb.constBits());
    }

    QString path_;
    std::unique_ptr<StagedFile> file_;
    GifFileType* gif_ = nullptr;
    GifFrames frames_;
    bool prepared_ = false;
    int width_;
    int height_;
    int delay_; // hundredths of a second
};

// libwebp's method and quality for each lossless effort. Its own presets set a quality below
// 50 for levels 1 to 3, where line drawings come out a seventh larger; so 1 to 4 keep 50 and
// raise the method, and 5 is img2webp's default.
struct LosslessLevel {
    int method;
    float quality;
};
constexpr LosslessLevel LosslessLevels[] = {{0, 0},  {1, 50}, {2, 50}, {3, 50}, {4, 50},
                                            {4, 75}, {5, 75}, {5, 90}, {6, 90}, {6, 100}};
constexpr int MostEffort = static_cast<int>(std::size(LosslessLevels)) - 1;

bool SetLossless(WebPConfig& config, int effort) {
    const LosslessLevel& level =
        LosslessLevels[static_cast<std::size_t>(std::clamp(effort, 0, MostEffort))];
    config.lossless = 1;
    config.method = level.method;
    config.quality = level.quality;
    return WebPValidateConfig(&config) != 0;
}

// Lossless frames are encoded in stretches side by side (see webp_stretches.h); a lossy frame's
// alpha and picture would have to be joined apart, so lossy WebP keeps to one encoder.
class WebpSink final : public FrameSink {
public:
    WebpSink(const QString& path, int width, int height, int delayMs, int frames,
             const WebpCoding& coding)
        : path_(path), width_(width), height_(height), delayMs_(delayMs), frames_(frames),
          coding_(coding) {}

    bool Open(QString& error) {
        WebPAnimEncoderOptions options;
        WebPConfig config;
        if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&config)) {
            error = LibraryMismatch();
            return false;
        }
        options.anim_params.loop_count = 0; // forever
        if (coding_.lossyQuality) {
            config.quality = static_cast<float>(*coding_.lossyQuality);
            config.method = LossyMethod;
        } else if (!SetLossless(config, coding_.losslessEffort)) {
            // Lossless, so every frame decodes to exactly the picture drawn.
            error = QCoreApplication::translate(
                "CommandLine", "die WebP-Bibliothek lehnt verlustfreie Einstellungen ab");
            return false;
        }
        // The highest effort also tries both ways of leaving each frame for the next.
        options.minimize_size = !coding_.lossyQuality && coding_.losslessEffort >= MostEffort;
        starts_ = StretchStarts(frames_, coding_.lossyQuality ? 1 : StretchCount(frames_));
        for (std::size_t i = 0; i < starts_.size(); ++i) {
            stretches_.push_back(
                WebpStretch::Create(width_, height_, options, config, delayMs_, budget_, error));
            if (stretches_.back() == nullptr) {
                return false;
            }
        }
        file_ = StagedFile::Open(path_, error);
        return file_ != nullptr;
    }

    bool Add(const QImage& frame, QString& /*error*/) override {
        // The last frame of a stretch opens the next one too.
        for (std::size_t i = 0; i < starts_.size(); ++i) {
            const int end = i + 1 < starts_.size() ? starts_[i + 1] : frames_;
            if ((added_ >= starts_[i] && added_ < end) || (i > 0 && added_ == starts_[i] - 1)) {
                stretches_[i]->Add(frame);
            }
        }
        ++added_;
        return true; // an encoder's failure comes with Finish
    }

    bool Finish(QString& error) override {
        std::vector<WebPData> parts;
        bool ok = true;
        for (const auto& stretch : stretches_) {
            WebPData part;
            WebPDataInit(&part);
            ok = ok && stretch->Finish(part, error);
            parts.push_back(part);
        }
        std::vector<int> counts;
        for (std::size_t i = 0; i < starts_.size(); ++i) {
            counts.push_back((i + 1 < starts_.size() ? starts_[i + 1] : frames_) - starts_[i]);
        }
        WebPData data;
        WebPDataInit(&data);
        ok = ok && JoinStretches(parts, counts, width_, height_, delayMs_, data, error) &&
             file_->Write(reinterpret_cast<const char*>(data.bytes), static_cast<qint64>(data.size),
                          error) &&
             file_->Complete(error);
        for (WebPData& part : parts) {
            WebPDataClear(&part);
        }
        WebPDataClear(&data);
        return ok;
    }

    std::optional<QString> Refusal(bool replaceProtected) const override {
        return file_->Refusal(replaceProtected);
    }
    bool Commit(QString& error) override { return file_->Commit(error); }
    bool Undo(QString& error) override { return file_->Undo(error); }
    void Settle() override { file_->Settle(); }

private:
    // 0 (fastest) to 6 (best); the default 4 costs twice the time for little.
    static constexpr int LossyMethod = 2;

    QString path_;
    std::unique_ptr<StagedFile> file_;
    int width_;
    int height_;
    int delayMs_;
    int frames_;
    WebpCoding coding_;
    std::vector<int> starts_;
    FrameBudget budget_; // before the stretches, which give back to it as they go
    std::vector<std::unique_ptr<WebpStretch>> stretches_;
    int added_ = 0;
};

} // namespace

QByteArray EncodePng(const QImage& picture) {
    // In memory, no write can fail half-way; the file is written whole afterwards.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(picture)) {
        bytes.clear();
    }
    return bytes;
}

QString NoMemoryFor(int width, int height) {
    return QCoreApplication::translate("CommandLine", "nicht genug Speicher für ein Bild von %1×%2")
        .arg(width)
        .arg(height);
}

QString CannotEncode(const QString& path) {
    return QCoreApplication::translate("CommandLine",
                                       "%1 kann nicht geschrieben werden: das Bild ließ sich "
                                       "nicht als PNG kodieren")
        .arg(path);
}

std::unique_ptr<StagedFile> StagePng(const QImage& picture, const QString& path, QString& error) {
    const QByteArray bytes = EncodePng(picture);
    if (bytes.isEmpty()) {
        error = CannotEncode(path);
        return nullptr;
    }
    return StagedFile::Write(path, bytes, error);
}

std::unique_ptr<FrameSink> OpenGif(const QString& path, int width, int height, int delayMs,
                                   QString& error) {
    auto sink = std::make_unique<GifSink>(path, width, height, delayMs);
    if (!sink->Open(error)) {
        return nullptr;
    }
    return sink;
}

std::unique_ptr<FrameSink> OpenWebp(const QString& path, int width, int height, int delayMs,
                                    int frames, const WebpCoding& coding, QString& error) {
    auto sink = std::make_unique<WebpSink>(path, width, height, delayMs, frames, coding);
    if (!sink->Open(error)) {
        return nullptr;
    }
    return sink;
}

} // namespace output
