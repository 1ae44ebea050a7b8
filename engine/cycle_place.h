// SPDX-License-Identifier: MIT
#pragma once
// Where a cylinder stands in its working cycle as a user reads it: the phase counted the way the
// cycle runs, whichever way the engine turns, and the dead centre or the stroke at that phase.
// Pure computation, no OpenGL.

#include "phase.h"

namespace engine {

// The piston's turning points. The top one comes twice a cycle: at the end of compression,
// where the charge is ignited, and at the end of exhaust, where the charge is exchanged (the
// inlet opens before the exhaust closes: the valves overlap). The bottom one comes twice alike.
enum class DeadCentre { None, IgnitionTop, GasExchangeTop, Bottom };

// The phases of the dead centres.
inline constexpr int BottomAfterIntake = WorkingCycle / 4;
inline constexpr int IgnitionTop = WorkingCycle / 2;
inline constexpr int BottomAfterPower = 3 * WorkingCycle / 4;
inline constexpr int GasExchangeTop = WorkingCycle;

// The phase (1 to 720) as the working cycle runs in time: the phase itself while the crank angle
// rises, mirrored while it falls, as the gas colours and the strokes are looked up. So a number
// means the same stroke and the same dead centre in either direction of turn.
int CyclePhase(int phase, bool clockwise);

// The dead centre at a phase; the four lie where the mirror maps them onto one another, so
// the phase and its cycle phase always name the same one.
DeadCentre DeadCentreAt(int phase);

// The dead centre's short name as the program's user interface writes it (UTF-8, German); a
// front end translates it under StrokeContext, as the strokes.
const char* DeadCentreName(DeadCentre centre);

// What a cylinder at `cyclePhase` is doing, named as the status line names it: the dead centre
// there, and between the dead centres the stroke.
const char* CyclePlaceName(int cyclePhase);

} // namespace engine
