// SPDX-License-Identifier: MIT
#include "window_view.h"

namespace window_view {

namespace {
constexpr float ViewButtonTurnDeg = 15.0f;
}

PendingRotation ViewButtonTurn(int tag) {
    PendingRotation turn{ViewButtonTurnDeg, {0.0f, 0.0f, 0.0f}};
    if (tag >= 1 && tag <= 3) {
        turn.axis.x = 1.0f;
    }
    if (tag >= 7 && tag <= 9) {
        turn.axis.x = -1.0f;
    }
    if (tag == 1 || tag == 4 || tag == 7) {
        turn.axis.y = -1.0f;
    }
    if (tag == 3 || tag == 6 || tag == 9) {
        turn.axis.y = 1.0f;
    }
    return turn;
}

} // namespace window_view
