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

RampEnds FindRamp(std::span<const PhaseColourEntry> table, int x, bool clockwise) {
    if (clockwise) {
        int e = static_cast<int>(table.size()) - 1;
        while (table[e].Angle >= x) {
            --e;
        }
        return {e + 1, e};
    }
    int e = 0;
    while (table[e].Angle <= x) {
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

std::span<const PhaseColourEntry> PhaseColourTable(Palette palette) {
    if (palette == Palette::ColourBlind) {
        return ColourBlindPhaseColours;
    }
    return PhaseColours;
}

ChannelBytes PhaseColourBytes(int phase, bool clockwise, Palette palette) {
    const std::span<const PhaseColourEntry> table = PhaseColourTable(palette);
    const int x = LookupPhase(phase, clockwise);
    const RampEnds ramp = FindRamp(table, x, clockwise);
    const PhaseColourEntry& s = table[ramp.start];
    const PhaseColourEntry& e = table[ramp.end];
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

const char* StrokeLetter(Stroke stroke) {
    // German strokes share their first letters, so each short form takes as many as it needs.
    switch (stroke) {
    case Stroke::Intake:
        return QT_TRANSLATE_NOOP("StrokeLetter", "An");
    case Stroke::Compression:
        return QT_TRANSLATE_NOOP("StrokeLetter", "Ve");
    case Stroke::Power:
        return QT_TRANSLATE_NOOP("StrokeLetter", "Ar");
    case Stroke::Exhaust:
        return QT_TRANSLATE_NOOP("StrokeLetter", "Au");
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
