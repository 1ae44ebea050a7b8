// SPDX-License-Identifier: MIT
#include "ignition_sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design.h"
#include "pose.h"

namespace core::ignition_sound {

namespace {

constexpr double FirstBankPitch = 880.0;                  // A5
constexpr double SecondBankPitch = FirstBankPitch * 0.75; // a fourth below
// Loud enough to be heard beside speech, with room for two clicks that overlap.
constexpr double Amplitude = 0.45;
// The rise is short enough to sound as a click, long enough not to crackle.
constexpr double RiseSeconds = 0.002;
constexpr double DecaySeconds = 0.012;
// The tail fades to silence instead of stopping in the middle of a swing.
constexpr double FadeSeconds = 0.005;

int Index(int bank) {
    return bank == 2 ? 1 : 0;
}

long Samples(double seconds, int sampleRate) {
    return std::lround(seconds * sampleRate);
}

} // namespace

double PitchOf(int bank) {
    return bank == 2 ? SecondBankPitch : FirstBankPitch;
}

int BankOf(const engine::EngineState& engine, int cylinder) {
    return engine::BankOf(engine::DesignOf(engine), cylinder);
}

std::vector<float> Click(int bank, int sampleRate) {
    const long length = Samples(ClickSeconds, sampleRate);
    const long rise = std::max(1L, Samples(RiseSeconds, sampleRate));
    const long fade = std::max(1L, Samples(FadeSeconds, sampleRate));
    const double step = 2 * std::numbers::pi * PitchOf(bank) / sampleRate;
    std::vector<float> samples(static_cast<std::size_t>(length));
    for (long i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // A cosine starts at its crest: the click's first sample is already heard.
        double envelope = std::exp(-t / DecaySeconds) * std::min(1.0, (i + 1.0) / rise);
        envelope *= std::min(1.0, static_cast<double>(length - 1 - i) / fade);
        samples[static_cast<std::size_t>(i)] =
            static_cast<float>(Amplitude * envelope * std::cos(step * i));
    }
    return samples;
}

std::vector<Onset> CycleOnsets(const engine::EngineState& engine, int crankAngle, bool clockwise,
                               double cycleSeconds) {
    std::vector<std::pair<int, int>> travels; // crank degrees to each ignition, cylinder
    for (int k = 1; k <= engine.CylinderCount; ++k) {
        const int ahead = engine::IgnitionAngle(engine, k) - crankAngle;
        const int cycle = engine::WorkingCycle;
        // Clockwise the crank angle rises.
        travels.emplace_back(((clockwise ? ahead : -ahead) % cycle + cycle) % cycle, k);
    }
    std::sort(travels.begin(), travels.end());
    std::vector<Onset> onsets;
    for (const auto& [degrees, cylinder] : travels) {
        onsets.push_back(
            {degrees * cycleSeconds / engine::WorkingCycle, cylinder, BankOf(engine, cylinder)});
    }
    return onsets;
}

Mixer::Mixer(int sampleRate) : rate_(sampleRate) {
    clicks_[0] = Click(1, sampleRate);
    clicks_[1] = Click(2, sampleRate);
}

void Mixer::Start(int bank, long delay) {
    voices_.push_back({bank, -delay});
}

void Mixer::Render(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    const long count = static_cast<long>(out.size());
    for (Voice& voice : voices_) {
        const std::vector<float>& click = clicks_[Index(voice.bank)];
        const long length = static_cast<long>(click.size());
        for (long i = std::max(0L, -voice.position); i < count && voice.position + i < length;
             ++i) {
            out[static_cast<std::size_t>(i)] += click[static_cast<std::size_t>(voice.position + i)];
        }
        voice.position += count;
    }
    std::erase_if(voices_, [this](const Voice& v) {
        return v.position >= static_cast<long>(clicks_[Index(v.bank)].size());
    });
    for (float& sample : out) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

std::vector<float> Render(std::span<const Onset> onsets, double seconds, int sampleRate) {
    Mixer mixer(sampleRate);
    for (const Onset& onset : onsets) {
        mixer.Start(onset.bank, Samples(onset.seconds, sampleRate));
    }
    std::vector<float> out(static_cast<std::size_t>(Samples(seconds, sampleRate)));
    mixer.Render(out);
    return out;
}

} // namespace core::ignition_sound
