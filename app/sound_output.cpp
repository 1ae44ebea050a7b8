// SPDX-License-Identifier: MIT
#include "sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMutex>
#include <QMutexLocker>

#include <limits>
#include <vector>

#include "ignition_sound.h"

namespace {

Q_LOGGING_CATEGORY(soundLog, "kurbelschau.sound", QtInfoMsg)

// Short enough that a click is heard with the flash it belongs to (about two frames at 60 Hz),
// long enough for a busy desktop not to starve the device.
constexpr int LatencyMilliseconds = 30;
constexpr int MicrosecondsPerMillisecond = 1000;

QAudioFormat MonoFormat() {
    QAudioFormat format;
    format.setSampleRate(core::ignition_sound::SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

// Endless: silence where no click sounds. The device may pull from its own thread.
class SoundOutput::Stream final : public QIODevice {
public:
    explicit Stream(QObject* parent) : QIODevice(parent) {}

    void Click(int bank) {
        QMutexLocker lock(&mutex_);
        mixer_.Start(bank);
    }
    long Pulled() const {
        QMutexLocker lock(&mutex_);
        return pulled_;
    }
    bool Sounding() const {
        QMutexLocker lock(&mutex_);
        return mixer_.Sounding();
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return std::numeric_limits<int>::max(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const auto count = static_cast<std::size_t>(maxSize) / sizeof(qint16);
        samples_.resize(count);
        {
            QMutexLocker lock(&mutex_);
            mixer_.Render(samples_);
            pulled_ += static_cast<long>(count);
        }
        auto* out = reinterpret_cast<qint16*>(data);
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = static_cast<qint16>(samples_[i] * std::numeric_limits<qint16>::max());
        }
        return static_cast<qint64>(count * sizeof(qint16));
    }
    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

private:
    mutable QMutex mutex_;
    core::ignition_sound::Mixer mixer_;
    long pulled_ = 0;
    std::vector<float> samples_;
};

SoundOutput::SoundOutput(QObject* parent) : QObject(parent) {}

SoundOutput::~SoundOutput() {
    Close();
}

void SoundOutput::SetOn(bool on) {
    if (!on) {
        Close();
        return;
    }
    if (sink_ != nullptr) {
        return;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    const QAudioFormat format = MonoFormat();
    if (device.isNull() || !device.isFormatSupported(format)) {
        qCDebug(soundLog) << "no sound device for the ignitions; they stay silent";
        return;
    }
    stream_ = new Stream(this);
    stream_->open(QIODevice::ReadOnly);
    sink_ = new QAudioSink(device, format, this);
    sink_->setBufferSize(format.bytesForDuration(LatencyMilliseconds * MicrosecondsPerMillisecond));
    sink_->start(stream_);
    if (sink_->error() != QAudio::NoError) {
        qCDebug(soundLog) << "the sound device would not play:" << sink_->error();
        Close();
    }
}

void SoundOutput::Click(int bank) {
    if (stream_ != nullptr) {
        stream_->Click(bank);
    }
}

long SoundOutput::SamplesPlayed() const {
    return stream_ != nullptr ? stream_->Pulled() : 0;
}

bool SoundOutput::Sounding() const {
    return stream_ != nullptr && stream_->Sounding();
}

void SoundOutput::Close() {
    if (sink_ != nullptr) {
        sink_->stop();
        delete sink_;
        sink_ = nullptr;
    }
    delete stream_;
    stream_ = nullptr;
}
