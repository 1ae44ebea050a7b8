#include "image_files.h"

#include "gif_palette.h"

#include <QDir>
#include <QImageWriter>
#include <QSaveFile>
#include <QStringList>

#include <gif_lib.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <vector>

namespace exporter {

namespace {

// GIF counts delays in hundredths of a second.
constexpr int GifDelayUnitMs = 10;
constexpr int GifPaletteSize = 256;
constexpr int GifColourResolution = 8;
// The application extension that makes a GIF loop; a count of 0 means forever.
constexpr char LoopExtensionId[] = "NETSCAPE2.0";
constexpr int LoopExtensionIdLength = 11;
constexpr GifByteType LoopForever[] = {1, 0, 0};

QString GifError(int code) {
    const char* text = GifErrorString(code);
    return QString::fromLatin1(text != nullptr ? text : "unknown GIF error");
}

int WriteToFile(GifFileType* gif, const GifByteType* data, int length) {
    auto* file = static_cast<QSaveFile*>(gif->UserData);
    return static_cast<int>(file->write(reinterpret_cast<const char*>(data), length));
}

bool OpenSaveFile(QSaveFile& file, QString& error) {
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    return true;
}

bool CommitSaveFile(QSaveFile& file, QString& error) {
    if (!file.commit()) {
        error = QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    return true;
}

class GifSink final : public FrameSink {
public:
    GifSink(const QString& path, int width, int height, int delayMs)
        : file_(path), width_(width), height_(height),
          delay_((delayMs + GifDelayUnitMs / 2) / GifDelayUnitMs) {}
    ~GifSink() override {
        if (gif_ != nullptr) {
            int code = 0;
            EGifCloseFile(gif_, &code);
        }
    }

    bool Open(QString& error) {
        if (!OpenSaveFile(file_, error)) {
            return false;
        }
        int code = 0;
        gif_ = EGifOpen(&file_, WriteToFile, &code);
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

    bool Add(const QImage& frame, QString& error) override {
        const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
        // Rows of Format_RGB32 are whole 32-bit words, so the lines follow one another.
        const PalettedFrame paletted =
            QuantizeFrame(reinterpret_cast<const std::uint32_t*>(rgb.constBits()), width_, height_);
        GifColorType palette[GifPaletteSize] = {};
        for (int i = 0; i < GifPaletteSize; ++i) {
            const PaletteColour& c = paletted.palette[static_cast<std::size_t>(i)];
            palette[i] = {c.red, c.green, c.blue};
        }
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.DelayTime = delay_;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4] = {};
        const std::size_t length = EGifGCBToExtension(&control, extension);
        ColorMapObject* map = GifMakeMapObject(GifPaletteSize, palette);
        bool ok = map != nullptr &&
                  EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length),
                                   extension) == GIF_OK &&
                  EGifPutImageDesc(gif_, 0, 0, width_, height_, false, map) == GIF_OK;
        for (int y = 0; ok && y < height_; ++y) {
            auto* line = const_cast<GifByteType*>(paletted.indices.data()) +
                         static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
            ok = EGifPutLine(gif_, line, width_) == GIF_OK;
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
        return CommitSaveFile(file_, error);
    }

private:
    bool Fail(int code, QString& error) {
        error = QStringLiteral("cannot write %1: %2").arg(file_.fileName(), GifError(code));
        return false;
    }

    QSaveFile file_;
    GifFileType* gif_ = nullptr;
    int width_;
    int height_;
    int delay_; // hundredths of a second
};

class WebpSink final : public FrameSink {
public:
    WebpSink(const QString& path, int width, int height, int delayMs,
             std::optional<int> lossyQuality)
        : file_(path), width_(width), height_(height), delayMs_(delayMs),
          lossyQuality_(lossyQuality) {}
    ~WebpSink() override {
        if (encoder_ != nullptr) {
            WebPAnimEncoderDelete(encoder_);
        }
    }

    bool Open(QString& error) {
        WebPAnimEncoderOptions options;
        if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&config_)) {
            error = QStringLiteral("the WebP library does not match its headers");
            return false;
        }
        options.anim_params.loop_count = 0; // forever
        if (lossyQuality_) {
            config_.quality = static_cast<float>(*lossyQuality_);
            config_.method = LossyMethod;
        } else if (!WebPConfigLosslessPreset(&config_, LosslessEffort)) {
            // Lossless, so every frame decodes to exactly the picture drawn. The lowest effort
            // keeps a V12 cycle within seconds; the next one saves a quarter of the size for
            // almost three times the time.
            error = QStringLiteral("the WebP library refuses lossless settings");
            return false;
        }
        encoder_ = WebPAnimEncoderNew(width_, height_, &options);
        if (encoder_ == nullptr) {
            error =
                QStringLiteral("cannot start a %1 x %2 WebP animation").arg(width_).arg(height_);
            return false;
        }
        return OpenSaveFile(file_, error);
    }

    bool Add(const QImage& frame, QString& error) override {
        WebPPicture picture;
        if (!WebPPictureInit(&picture)) {
            error = QStringLiteral("the WebP library does not match its headers");
            return false;
        }
        picture.use_argb = 1;
        picture.width = width_;
        picture.height = height_;
        // Format_RGB32 holds B, G, R, X in memory on a little-endian machine.
        const QImage bgrx = frame.convertToFormat(QImage::Format_RGB32);
        bool ok = WebPPictureImportBGRX(&picture, bgrx.constBits(),
                                        static_cast<int>(bgrx.bytesPerLine())) != 0 &&
                  WebPAnimEncoderAdd(encoder_, &picture, timestamp_, &config_) != 0;
        WebPPictureFree(&picture);
        timestamp_ += delayMs_;
        if (!ok) {
            error = QStringLiteral("cannot encode a WebP frame: %1")
                        .arg(QString::fromLatin1(WebPAnimEncoderGetError(encoder_)));
        }
        return ok;
    }

    bool Finish(QString& error) override {
        WebPData data;
        WebPDataInit(&data);
        bool ok = WebPAnimEncoderAdd(encoder_, nullptr, timestamp_, nullptr) != 0 &&
                  WebPAnimEncoderAssemble(encoder_, &data) != 0;
        if (!ok) {
            error = QStringLiteral("cannot assemble the WebP animation: %1")
                        .arg(QString::fromLatin1(WebPAnimEncoderGetError(encoder_)));
        } else {
            ok = file_.write(reinterpret_cast<const char*>(data.bytes),
                             static_cast<qint64>(data.size)) == static_cast<qint64>(data.size) &&
                 CommitSaveFile(file_, error);
            if (!ok && error.isEmpty()) {
                error = QStringLiteral("cannot write %1: %2")
                            .arg(file_.fileName(), file_.errorString());
            }
        }
        WebPDataClear(&data);
        return ok;
    }

private:
    // 0 (fastest) to 9 (smallest file).
    static constexpr int LosslessEffort = 0;
    // 0 (fastest) to 6 (best); the default 4 costs twice the time for little.
    static constexpr int LossyMethod = 2;

    QSaveFile file_;
    WebPAnimEncoder* encoder_ = nullptr;
    WebPConfig config_{};
    int width_;
    int height_;
    int delayMs_;
    std::optional<int> lossyQuality_;
    int timestamp_ = 0;
};

class FolderSink final : public FrameSink {
public:
    explicit FolderSink(const QString& folder) : folder_(folder) {}
    ~FolderSink() override {
        if (!finished_) {
            for (const QString& name : written_) {
                folder_.remove(name);
            }
        }
    }

    bool Add(const QImage& frame, QString& error) override {
        const QString name = FrameFileName(static_cast<int>(written_.size()));
        if (!WritePng(frame, folder_.filePath(name), error)) {
            return false;
        }
        written_.append(name);
        return true;
    }

    bool Finish(QString& /*error*/) override {
        finished_ = true;
        return true;
    }

private:
    QDir folder_;
    QStringList written_;
    bool finished_ = false;
};

} // namespace

bool WritePng(const QImage& picture, const QString& path, QString& error) {
    QSaveFile file(path);
    if (!OpenSaveFile(file, error)) {
        return false;
    }
    QImageWriter writer(&file, "png");
    if (!writer.write(picture)) {
        error = QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
        return false;
    }
    return CommitSaveFile(file, error);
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
                                    std::optional<int> lossyQuality, QString& error) {
    auto sink = std::make_unique<WebpSink>(path, width, height, delayMs, lossyQuality);
    if (!sink->Open(error)) {
        return nullptr;
    }
    return sink;
}

std::unique_ptr<FrameSink> OpenFrameFolder(const QString& folder) {
    return std::make_unique<FolderSink>(folder);
}

QString FrameFileName(int index) {
    constexpr int Digits = 4;
    return QStringLiteral("frame-%1.png").arg(index, Digits, 10, QLatin1Char('0'));
}

} // namespace exporter
