// SPDX-License-Identifier: MIT
#pragma once
// Saving one working cycle of the view from the window: drawn headless and written on a thread
// of its own, while a progress dialog keeps the window answering and offers
// to cancel.

#include <QString>
#include <QStringList>

#include "option_values.h"

class QWidget;

enum class CycleFormat { Gif, Webp, FrameFolder };

// The file dialog's filters, one per format in the order above.
QStringList CycleFilters();
// The format of `path` by its ending when that is one of the formats' (a typed ending is
// kept), else the one a filter of CycleFilters() stands for.
CycleFormat CycleFormatOf(const QString& path, const QString& filter);
// The path with the format's suffix added when it has none of its own.
QString WithCycleSuffix(const QString& path, CycleFormat format);

// Writes the cycle of `state` (what the view shows, as core::ShownState gives it) to `path`,
// showing progress over `parent`.
// A cancelled or failed run leaves nothing behind; a failure is told in a message box.
// Returns whether the cycle was written.
bool SaveCycle(QWidget* parent, const core::options::State& state, const QString& path,
               CycleFormat format);
