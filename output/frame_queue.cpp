// SPDX-License-Identifier: MIT
#include "frame_queue.h"

#include <new>

namespace output {

namespace {
// Enough to ride over an uneven frame; each waiting frame holds a whole picture.
constexpr std::size_t MaxWaitingFrames = 4;

std::vector<FrameSink*> Borrow(const std::vector<std::unique_ptr<FrameSink>>& sinks) {
    std::vector<FrameSink*> borrowed;
    for (const auto& sink : sinks) {
        borrowed.push_back(sink.get());
    }
    return borrowed;
}
} // namespace

FrameQueue::FrameQueue(const std::vector<std::unique_ptr<FrameSink>>& sinks)
    : sinks_(Borrow(sinks)), worker_([this] { Work(); }) {}

FrameQueue::~FrameQueue() {
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

bool FrameQueue::Push(const QImage& frame) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return failed_ || frames_.size() < MaxWaitingFrames; });
    if (failed_) {
        return false;
    }
    frames_.push_back(frame);
    changed_.notify_all();
    return true;
}

bool FrameQueue::Finish(QString& error) {
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
    }
    changed_.notify_all();
    worker_.join();
    if (failed_) {
        error = error_;
        return false;
    }
    for (FrameSink* sink : sinks_) {
        if (!sink->Finish(error)) {
            return false;
        }
    }
    return true;
}

bool FrameQueue::Add(FrameSink& sink, const QImage& frame, QString& error) {
    // An encoder's working copy of a large frame is where memory runs out first: a message,
    // not the end of the process on this thread.
    try {
        return sink.Add(frame, error);
    } catch (const std::bad_alloc&) {
        error = NoMemoryFor(frame.width(), frame.height());
        return false;
    }
}

void FrameQueue::Work() {
    for (;;) {
        QImage frame;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return closed_ || !frames_.empty(); });
            if (frames_.empty()) {
                return; // closed and drained
            }
            frame = std::move(frames_.front());
            frames_.pop_front();
        }
        changed_.notify_all();
        for (FrameSink* sink : sinks_) {
            QString error;
            if (!Add(*sink, frame, error)) {
                const std::lock_guard lock(mutex_);
                failed_ = true;
                error_ = error;
                frames_.clear();
                changed_.notify_all();
                return;
            }
        }
    }
}

} // namespace output
