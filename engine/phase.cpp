// SPDX-License-Identifier: MIT
#include "phase.h"

#include "design.h"
#include "translatable.h"

#include <cmath>

namespace engine {

namespace {

// Phase of top dead centre at the end of compression.
constexpr int IgnitionPhase = WorkingCycle / 2;

// Four strokes to a working cycle.
constexpr int StrokeLength = WorkingCycle / 4;

constexpr int BitsPerChannel = 8;
constexpr int ChannelLevels = 1 << BitsPerChannel;
constexpr int LastColour = static_cast<int>(PhaseColours.size()) - 1;

int ChannelByte(std::uint32_t colour, int channel) {
    return static_cast<int>((colour >> (channel * BitsPerChannel)) % ChannelLevels);
}

int RoundHalfEven(double value) {
    return static_cast<int>(std::lrint(value));
}

// Entries s (start of the ramp) and e (its end) around lookup phase x. Turning clockwise the
// ramp is taken from the upper entry down, so t reaches 1 one degree past the lower entry.
struct RampEnds {
    int start;
    int end;
};

RampEnds FindRamp(int x, bool clockwise) {
    if (clockwise) {
        int e = LastColour;
        while (PhaseColours[e].Angle >= x) {
            --e;
        }
        return {e + 1, e};
    }
    int e = 0;
    while (PhaseColours[e].Angle <= x) {
        ++e;
    }
    return {e - 1, e};
}

int Blend(int start, int end, double t) {
    return (start + RoundHalfEven(t * (end - start))) % ChannelLevels;
}

} // namespace

int CylinderPhase(const EngineState& engine, int crankAngle, std::int16_t number) {
    // Phase 360 at the cylinder's ignition, one degree on per crank degree.
    const int n = crankAngle + IgnitionPhase - IgnitionAngleOf(engine, number);
    return ((n - 1) % WorkingCycle + WorkingCycle) % WorkingCycle + 1;
}

int IgnitionHalfWidth(int stepWidth) {
    return RoundHalfEven(stepWidth / 2.0);
}

bool InIgnitionWindow(int phase, int stepWidth) {
    const int halfWidth = IgnitionHalfWidth(stepWidth);
    return IgnitionPhase - halfWidth < phase && phase < IgnitionPhase + halfWidth;
}

int LookupPhase(int phase, bool clockwise) {
    // Mirrored when turning backwards, so the colours run through the table in the same order.
    return clockwise ? phase : WorkingCycle - phase;
}

ChannelBytes PhaseColourBytes(int phase, bool clockwise) {
    const int x = LookupPhase(phase, clockwise);
    const RampEnds ramp = FindRamp(x, clockwise);
    const PhaseColourEntry& s = PhaseColours[ramp.start];
    const PhaseColourEntry& e = PhaseColours[ramp.end];
    const double t = static_cast<double>(x - s.Angle) / static_cast<double>(e.Angle - s.Angle + 1);
    std::array<int, 3> bytes{};
    for (int channel = 0; channel < 3; ++channel) {
        bytes[channel] = Blend(ChannelByte(s.Colour, channel), ChannelByte(e.Colour, channel), t);
    }
    return {bytes[0], bytes[1], bytes[2]};
}

const char* StrokeName(Stroke stroke) {
    switch (stroke) {
    case Stroke::Intake:
        return QT_TRANSLATE_NOOP("Stroke", "Ansaugen");
    case Stroke::Compression:
        return QT_TRANSLATE_NOOP("Stroke", "Verdichten");
    case Stroke::Power:
        return QT_TRANSLATE_NOOP("Stroke", "Arbeiten");
    case Stroke::Exhaust:
        return QT_TRANSLATE_NOOP("Stroke", "Ausstoßen");
    }
    return "";
}

Stroke StrokeAt(int phase, bool clockwise) {
    int x = LookupPhase(phase, clockwise);
    if (x == 0) {
        x = WorkingCycle; // the end of exhaust, as phase 720
    }
    return static_cast<Stroke>((x - 1) / StrokeLength);
}

} // namespace engine
