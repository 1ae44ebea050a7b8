// SPDX-License-Identifier: MIT
#include "webp_stretches.h"

#include <QCoreApplication>

#include <webp/demux.h>

#include <algorithm>
#include <cstring>

namespace output {

namespace {

// Stretches at most, and the fewest frames worth a stretch of their own: each costs one whole
// frame more to encode.
constexpr int MostStretches = 4;
constexpr int LeastStretchFrames = 10;
// An eighth of a gigabyte: 140 frames at the window's size, 35 at twice its scale. Twice as
// much makes a cycle at twice the scale a quarter faster.
constexpr qint64 MostWaitingBytes = qint64{128} << 20;
// What libwebp's animation encoder sets: opaque white, for players that clear to it.
constexpr std::uint32_t BackgroundColour = 0xffffffff;

QString EncodeFailed(const char* reason) {
    return QCoreApplication::translate("CommandLine", "ein WebP-Bild lässt sich nicht kodieren: %1")
        .arg(QString::fromLatin1(reason));
}

QString JoinFailed(const QString& reason) {
    return QCoreApplication::translate("CommandLine",
                                       "die WebP-Animation lässt sich nicht zusammensetzen: %1")
        .arg(reason);
}

QString MuxFailed(WebPMuxError code) {
    return JoinFailed(QStringLiteral("WebPMux %1").arg(static_cast<int>(code)));
}

void PutLe32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// A frame's chunks as a WebP file of one picture, the form the muxer takes a frame in.
std::vector<std::uint8_t> AsFile(const WebPData& chunks) {
    std::vector<std::uint8_t> file;
    const char riff[] = "RIFF";
    const char webp[] = "WEBP";
    file.insert(file.end(), riff, riff + 4);
    PutLe32(file, static_cast<std::uint32_t>(4 + chunks.size));
    file.insert(file.end(), webp, webp + 4);
    file.insert(file.end(), chunks.bytes, chunks.bytes + chunks.size);
    return file;
}

// Makes the last frame of `mux` last `extra` milliseconds longer.
WebPMuxError Lengthen(WebPMux* mux, int extra) {
    WebPMuxFrameInfo last;
    WebPMuxError code = WebPMuxGetFrame(mux, 0, &last);
    if (code != WEBP_MUX_OK) {
        return code;
    }
    // The muxer hands out a copy of the frame's bytes, ours to free.
    last.duration += extra;
    code = WebPMuxDeleteFrame(mux, 0);
    if (code == WEBP_MUX_OK) {
        code = WebPMuxPushFrame(mux, &last, 1);
    }
    WebPDataClear(&last.bitstream);
    return code;
}

WebPMuxError Push(WebPMux* mux, const WebPIterator& frame, int duration) {
    const std::vector<std::uint8_t> file = AsFile(frame.fragment);
    WebPMuxFrameInfo info{};
    info.bitstream = {file.data(), file.size()};
    info.x_offset = frame.x_offset;
    info.y_offset = frame.y_offset;
    info.duration = duration;
    info.id = WEBP_CHUNK_ANMF;
    info.dispose_method = frame.dispose_method;
    info.blend_method = frame.blend_method;
    return WebPMuxPushFrame(mux, &info, 1);
}

// Appends the frames of the stretch `part` of `frames` frames to `mux`, after the first one
// all but its first. A stretch of frames all the same comes as a still picture.
WebPMuxError Append(WebPMux* mux, const WebPData& part, bool first, int frames, int delayMs) {
    WebPDemuxer* demuxer = WebPDemux(&part);
    if (demuxer == nullptr) {
        return WEBP_MUX_BAD_DATA;
    }
    const bool animated = (WebPDemuxGetI(demuxer, WEBP_FF_FORMAT_FLAGS) & ANIMATION_FLAG) != 0;
    WebPMuxError code = WEBP_MUX_OK;
    WebPIterator frame;
    if (!WebPDemuxGetFrame(demuxer, 1, &frame)) {
        code = WEBP_MUX_BAD_DATA;
    } else if (!animated) {
        code = first ? Push(mux, frame, frames * delayMs) : Lengthen(mux, frames * delayMs);
    } else {
        if (first) {
            code = Push(mux, frame, frame.duration);
        } else if (frame.duration > delayMs) {
            code = Lengthen(mux, frame.duration - delayMs);
        }
        while (code == WEBP_MUX_OK && WebPDemuxNextFrame(&frame)) {
            code = Push(mux, frame, frame.duration);
        }
    }
    WebPDemuxReleaseIterator(&frame);
    WebPDemuxDelete(demuxer);
    return code;
}

} // namespace

void FrameBudget::Take(qint64 bytes) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return held_ == 0 || held_ + bytes <= MostWaitingBytes; });
    held_ += bytes;
}

void FrameBudget::Give(qint64 bytes) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        held_ -= bytes;
    }
    changed_.notify_all();
}

std::unique_ptr<WebpStretch> WebpStretch::Create(int width, int height,
                                                 const WebPAnimEncoderOptions& options,
                                                 const WebPConfig& config, int delayMs,
                                                 FrameBudget& budget, QString& error) {
    WebPAnimEncoder* encoder = WebPAnimEncoderNew(width, height, &options);
    if (encoder == nullptr) {
        error =
            QCoreApplication::translate("CommandLine", "eine WebP-Animation von %1 x %2 lässt sich "
                                                       "nicht anlegen")
                .arg(width)
                .arg(height);
        return nullptr;
    }
    return std::unique_ptr<WebpStretch>(new WebpStretch(encoder, config, delayMs, budget));
}

WebpStretch::WebpStretch(WebPAnimEncoder* encoder, const WebPConfig& config, int delayMs,
                         FrameBudget& budget)
    : encoder_(encoder), config_(config), delayMs_(delayMs), budget_(budget),
      worker_([this] { Work(); }) {}

WebpStretch::~WebpStretch() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        closed_ = true;
        for (const QImage& frame : frames_) {
            budget_.Give(frame.sizeInBytes());
        }
        frames_.clear();
    }
    changed_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
    WebPAnimEncoderDelete(encoder_);
}

void WebpStretch::Add(const QImage& frame) {
    budget_.Take(frame.sizeInBytes());
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        frames_.push_back(frame);
    }
    changed_.notify_all();
}

void WebpStretch::Work() {
    for (;;) {
        QImage frame;
        bool failed = false;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [this] { return closed_ || !frames_.empty(); });
            if (frames_.empty()) {
                return;
            }
            frame = frames_.front();
            frames_.pop_front();
            failed = !error_.isEmpty();
        }
        if (!failed && !Encode(frame)) {
            const std::lock_guard<std::mutex> lock(mutex_);
            error_ = EncodeFailed(WebPAnimEncoderGetError(encoder_));
        }
        budget_.Give(frame.sizeInBytes());
    }
}

bool WebpStretch::Encode(const QImage& frame) {
    WebPPicture picture;
    if (!WebPPictureInit(&picture)) {
        return false;
    }
    picture.use_argb = 1;
    picture.width = frame.width();
    picture.height = frame.height();
    // Format_RGB32 holds B, G, R, X in memory on a little-endian machine.
    const QImage bgrx = frame.convertToFormat(QImage::Format_RGB32);
    const bool ok = WebPPictureImportBGRX(&picture, bgrx.constBits(),
                                          static_cast<int>(bgrx.bytesPerLine())) != 0 &&
                    WebPAnimEncoderAdd(encoder_, &picture, timestamp_, &config_) != 0;
    WebPPictureFree(&picture);
    timestamp_ += delayMs_;
    return ok;
}

bool WebpStretch::Finish(WebPData& animation, QString& error) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        closed_ = true;
    }
    changed_.notify_all();
    worker_.join();
    if (!error_.isEmpty()) {
        error = error_;
        return false;
    }
    if (WebPAnimEncoderAdd(encoder_, nullptr, timestamp_, nullptr) == 0 ||
        WebPAnimEncoderAssemble(encoder_, &animation) == 0) {
        error = JoinFailed(QString::fromLatin1(WebPAnimEncoderGetError(encoder_)));
        return false;
    }
    return true;
}

int StretchCount(int frames) {
    const int processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::max(1, std::min({MostStretches, processors, frames / LeastStretchFrames}));
}

std::vector<int> StretchStarts(int frames, int stretches) {
    std::vector<int> starts;
    for (int i = 0; i < stretches; ++i) {
        starts.push_back(static_cast<int>(static_cast<long>(i) * frames / stretches));
    }
    return starts;
}

bool JoinStretches(const std::vector<WebPData>& stretches, const std::vector<int>& frames,
                   int width, int height, int delayMs, WebPData& animation, QString& error) {
    if (stretches.size() == 1) {
        if (WebPDataCopy(&stretches.front(), &animation) == 0) {
            error = MuxFailed(WEBP_MUX_MEMORY_ERROR);
            return false;
        }
        return true;
    }
    WebPMux* mux = WebPMuxNew();
    if (mux == nullptr) {
        error = MuxFailed(WEBP_MUX_MEMORY_ERROR);
        return false;
    }
    const WebPMuxAnimParams loop{BackgroundColour, 0}; // forever
    WebPMuxError code = WebPMuxSetAnimationParams(mux, &loop);
    for (std::size_t i = 0; code == WEBP_MUX_OK && i < stretches.size(); ++i) {
        code = Append(mux, stretches[i], i == 0, frames[i], delayMs);
    }
    if (code == WEBP_MUX_OK) {
        code = WebPMuxSetCanvasSize(mux, width, height);
    }
    if (code == WEBP_MUX_OK) {
        code = WebPMuxAssemble(mux, &animation);
    }
    WebPMuxDelete(mux);
    if (code != WEBP_MUX_OK) {
        error = MuxFailed(code);
        return false;
    }
    return true;
}

} // namespace output
