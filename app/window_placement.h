// SPDX-License-Identifier: MIT
#pragma once
// Where the program's other windows open: beside the main window, so that neither hides the
// other, as far as the screen allows.

#include <QWidget>

// Moves `window` (not shown yet, or shown) to the right of `main`'s frame, its top at the
// frame's top; where the screen ends first, as far right as it still fits.
void PlaceBeside(QWidget& window, const QWidget& main);
