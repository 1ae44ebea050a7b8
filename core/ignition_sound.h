// SPDX-License-Identifier: MIT
#pragma once
// What the ignitions sound like: a short tone at each ignition, higher for the first bank than
// for the second, so that a listener hears the firing rhythm of each bank and of the whole
// engine. The front ends only play what is computed here: the window feeds the mixer's samples
// to the sound device, the page hands each click's samples to Web Audio at its moment.
// Pure computation.

#include <span>
#include <vector>

#include "parameters.h"

namespace core::ignition_sound {

// The rate the window plays at and the tests render at; any other rate works alike.
inline constexpr int SampleRate = 48000;

// The tone of a bank (1 or 2) in hertz: a fourth apart, close enough to sound as one engine and
// far enough apart to be told without a trained ear.
double PitchOf(int bank);

// The bank (1 or 2) of a cylinder of the state's design.
int BankOf(const engine::EngineState& engine, int cylinder);

// One click of a bank at `sampleRate`: the tone under a fast rise and an exponential decay,
// its first sample already sounding, its last silent.
std::vector<float> Click(int bank, int sampleRate);

// The seconds a click lasts.
inline constexpr double ClickSeconds = 0.05;

// One ignition as it sounds: when, counted from the start of what is rendered, and which bank.
struct Onset {
    double seconds = 0;
    int cylinder = 0;
    int bank = 1;
};

// The ignitions of one working cycle from `crankAngle` on, at one cycle in `cycleSeconds`, as the
// engine turns this way: every cylinder once, in the order it fires. A cylinder standing at its
// ignition sounds at once.
std::vector<Onset> CycleOnsets(const engine::EngineState& engine, int crankAngle, bool clockwise,
                               double cycleSeconds);

// Clicks that have been started, summed: what the sound device is to play next. Clicks that
// overlap add up, held within full scale.
class Mixer {
public:
    explicit Mixer(int sampleRate = SampleRate);

    int Rate() const { return rate_; }
    // A click of `bank` that begins `delay` samples after the next one rendered.
    void Start(int bank, long delay = 0);
    // Writes the next samples into `out`, silence where no click sounds.
    void Render(std::span<float> out);
    // Whether a click is still to sound.
    bool Sounding() const { return !voices_.empty(); }

private:
    struct Voice {
        int bank;
        long position; // into the bank's click; negative while it has yet to begin
    };
    int rate_;
    std::vector<float> clicks_[2];
    std::vector<Voice> voices_;
};

// The onsets rendered into `seconds` of sound at `sampleRate`, each at its sample.
std::vector<float> Render(std::span<const Onset> onsets, double seconds, int sampleRate);

} // namespace core::ignition_sound
