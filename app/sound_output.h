// SPDX-License-Identifier: MIT
#pragma once
// The ignitions' clicks on the desktop's sound device: the core's mixer, pulled by the device as
// it plays. Without a device (a server without sound, Xvfb, a machine whose sound server is not
// running) it stays silent and says so only in the program's debug log.

#include <QObject>

class QAudioSink;

class SoundOutput final : public QObject {
    Q_OBJECT
public:
    explicit SoundOutput(QObject* parent = nullptr);
    ~SoundOutput() override;

    // Opens the default device, or closes it; nothing is opened before the first switch on.
    void SetOn(bool on);
    // Whether a device is open and playing.
    bool Playing() const { return sink_ != nullptr; }
    // A click of the bank (1 or 2) from the next sample the device asks for.
    void Click(int bank);
    // Samples the device has taken since it was opened, and whether a click is still to go.
    long SamplesPlayed() const;
    bool Sounding() const;

private:
    class Stream;
    void Close();

    Stream* stream_ = nullptr;
    QAudioSink* sink_ = nullptr;
};
