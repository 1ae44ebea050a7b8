// SPDX-License-Identifier: MIT
#include "cycle_place.h"

#include "translatable.h"

namespace engine {

int CyclePhase(int phase, bool clockwise) {
    const int x = LookupPhase(phase, clockwise);
    return x == 0 ? WorkingCycle : x; // the end of exhaust, as phase 720
}

DeadCentre DeadCentreAt(int phase) {
    switch (phase) {
    case IgnitionTop:
        return DeadCentre::IgnitionTop;
    case GasExchangeTop:
        return DeadCentre::GasExchangeTop;
    case BottomAfterIntake:
    case BottomAfterPower:
        return DeadCentre::Bottom;
    default:
        return DeadCentre::None;
    }
}

const char* DeadCentreName(DeadCentre centre) {
    switch (centre) {
    case DeadCentre::IgnitionTop:
        return QT_TRANSLATE_NOOP("Stroke", "Zünd-OT");
    case DeadCentre::GasExchangeTop:
        return QT_TRANSLATE_NOOP("Stroke", "Ladungswechsel-OT");
    case DeadCentre::Bottom:
        return QT_TRANSLATE_NOOP("Stroke", "UT");
    case DeadCentre::None:
        break;
    }
    return "";
}

const char* CyclePlaceName(int cyclePhase) {
    const DeadCentre centre = DeadCentreAt(cyclePhase);
    return centre == DeadCentre::None ? StrokeName(StrokeAt(cyclePhase, true))
                                      : DeadCentreName(centre);
}

} // namespace engine
