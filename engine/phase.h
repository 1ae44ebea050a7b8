// SPDX-License-Identifier: MIT
#pragma once
// The four-stroke cycle phase of a cylinder, its ignition window and its gas colour. Pure
// computation, no OpenGL.

#include <array>
#include <cstdint>
#include <span>

#include "parameters.h"

namespace engine {

struct PhaseColourEntry {
    std::int32_t Angle;
    std::uint32_t Colour; // red in the low byte, then green, then blue
};

inline constexpr std::array<PhaseColourEntry, 11> PhaseColours = {{
    {0, 0x6F6F6F},
    {10, 0x7F7F7F},
    {200, 0x8F8F8F},
    {340, 0x9F9F9F},
    {360, 0x00FFFF},
    {380, 0x00AFFF},
    {400, 0x7F7FFF},
    {480, 0x5F5F7F},
    {540, 0x4F4F4F},
    {710, 0x5F5F5F},
    {720, 0x6F6F6F},
}};

// For students who cannot tell the greys and the reds above apart: each stroke in a colour of
// its own, after Okabe and Ito's set (the sky blue lightened, a dark grey for the exhaust), so
// that the four stay apart under protanopia, deuteranopia and tritanopia by lightness as well
// as by hue. The power stroke keeps its ignition flash, a yellow that burns down to vermilion.
// Every stroke changes colour at once, between two entries a degree either side of its first
// phase (the ramp blends between neighbours).
inline constexpr std::array<PhaseColourEntry, 10> ColourBlindPhaseColours = {{
    {0, 0xF5D89E},   // intake: light sky blue
    {179, 0xF5D89E}, //
    {181, 0xB27200}, // compression: blue
    {358, 0xB27200}, //
    {360, 0x42E4F0}, // the ignition flash: yellow
    {380, 0x009FE6}, // burning: orange
    {400, 0x005ED5}, // then vermilion
    {539, 0x005ED5}, //
    {541, 0x333333}, // exhaust: dark grey
    {720, 0x333333},
}};

// Which colours the gas columns and the chart take. The standard ones are the program's own
// and its default.
enum class Palette { Standard, ColourBlind };
std::span<const PhaseColourEntry> PhaseColourTable(Palette palette);

struct ChannelBytes {
    int red;
    int green;
    int blue;
    bool operator==(const ChannelBytes&) const = default;
};

// Phase 1 to 720 of cylinder `number` at `crankAngle` (0 to 719) in the layout of `engine`.
int CylinderPhase(const EngineState& engine, int crankAngle, std::int16_t number);
// R: half the step width rounded to nearest, halves to even.
int IgnitionHalfWidth(int stepWidth);
// 360 - R < phase < 360 + R.
bool InIgnitionWindow(int phase, int stepWidth);
// The phase the colour ramp is looked up at: mirrored when not clockwise, so that with time the
// lookup phase rises, whichever way the engine turns. 0 to 720.
int LookupPhase(int phase, bool clockwise);
// Colour bytes of the palette's ramp for a phase, looked up at LookupPhase.
ChannelBytes PhaseColourBytes(int phase, bool clockwise, Palette palette = Palette::Standard);

enum class Stroke { Intake, Compression, Power, Exhaust };

// The stroke's name as the program's user interface writes it (UTF-8, German); a front end
// translates it under StrokeContext.
const char* StrokeName(Stroke stroke);
inline constexpr char StrokeContext[] = "Stroke";
// The stroke's short form, for a band too narrow for its name (UTF-8, German); translated under
// StrokeLetterContext. Four different short forms in every language.
const char* StrokeLetter(Stroke stroke);
inline constexpr char StrokeLetterContext[] = "StrokeLetter";
// The stroke a cylinder at `phase` (1 to 720) is in, as its gas colour tells it: looked up at
// the same mirrored phase as the colour when the engine turns backwards.
Stroke StrokeAt(int phase, bool clockwise);

} // namespace engine
