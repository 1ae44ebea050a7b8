// SPDX-License-Identifier: MIT
#pragma once
// Hands frames to the file writers on a thread of their own, so encoding one frame overlaps
// with drawing the next. A few frames wait at most; drawing waits when they are full.

#include <QImage>
#include <QString>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "image_files.h"

namespace output {

class FrameQueue {
public:
    // The sinks stay the caller's and must outlive the queue.
    explicit FrameQueue(const std::vector<std::unique_ptr<FrameSink>>& sinks);
    ~FrameQueue();
    FrameQueue(const FrameQueue&) = delete;
    FrameQueue& operator=(const FrameQueue&) = delete;

    // False once a writer has failed; the reason then comes from Finish.
    bool Push(const QImage& frame);
    // Waits for every frame to be written and completes the outputs aside; false with the
    // first error.
    bool Finish(QString& error);

private:
    static bool Add(FrameSink& sink, const QImage& frame, QString& error);
    void Work();

    std::vector<FrameSink*> sinks_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<QImage> frames_;
    bool closed_ = false;
    bool failed_ = false;
    QString error_;
    std::thread worker_;
};

} // namespace output
