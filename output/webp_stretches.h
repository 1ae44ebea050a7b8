// SPDX-License-Identifier: MIT
#pragma once
// An animated WebP encoded in stretches side by side: libwebp's animation encoder works on one
// frame at a time, and at high resolutions it takes longer than the drawing. Each stretch is
// encoded by an encoder of its own on a thread of its own, starting from the last frame of the
// stretch before (encoded whole and dropped again), so that its first frame is coded as a
// change, as one encoder would have coded it; the stretches are then joined into one file.

#include <QImage>
#include <QString>

#include <webp/encode.h>
#include <webp/mux.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace output {

// The memory the frames waiting for the encoders of one file may hold: the drawing waits
// beyond it, so the later stretches start later.
class FrameBudget {
public:
    // Waits while other frames wait and these bytes would pass the limit.
    void Take(qint64 bytes);
    void Give(qint64 bytes);

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    qint64 held_ = 0;
};

// One stretch of frames, encoded on a thread of its own as frames come.
class WebpStretch {
public:
    // Null with the reason in `error` when the encoder cannot be made. The budget outlives
    // the stretch.
    static std::unique_ptr<WebpStretch> Create(int width, int height,
                                               const WebPAnimEncoderOptions& options,
                                               const WebPConfig& config, int delayMs,
                                               FrameBudget& budget, QString& error);
    ~WebpStretch();
    WebpStretch(const WebpStretch&) = delete;
    WebpStretch& operator=(const WebpStretch&) = delete;

    void Add(const QImage& frame);
    // Waits for the frames given and assembles them; false with the reason in `error`.
    bool Finish(WebPData& animation, QString& error);

private:
    WebpStretch(WebPAnimEncoder* encoder, const WebPConfig& config, int delayMs,
                FrameBudget& budget);
    void Work();
    bool Encode(const QImage& frame);

    WebPAnimEncoder* encoder_;
    WebPConfig config_;
    int delayMs_;
    FrameBudget& budget_;
    int timestamp_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<QImage> frames_;
    bool closed_ = false;
    QString error_; // the first failure; later frames are dropped
    std::thread worker_;
};

// How many stretches `frames` frames are split into on this machine.
int StretchCount(int frames);
// The first frame of each of `stretches` stretches of `frames` frames.
std::vector<int> StretchStarts(int frames, int stretches);

// One animation of width x height of the stretches in order, each after the first without its
// first frame; `frames` counts each stretch's own frames. A dropped frame that lasted longer
// than `delayMs` (it stood for frames the same as itself) lengthens the frame before, and so
// does a stretch of frames all the same, which the encoder makes a still picture. False with
// the reason in `error`.
bool JoinStretches(const std::vector<WebPData>& stretches, const std::vector<int>& frames,
                   int width, int height, int delayMs, WebPData& animation, QString& error);

} // namespace output
