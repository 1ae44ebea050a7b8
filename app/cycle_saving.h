// SPDX-License-Identifier: MIT
#pragma once
// Saving one working cycle of the view from the window: drawn and written on a thread of its
// own with the exporter's code, while a progress dialog keeps the window answering and offers
// to cancel.

#include <QString>
#include <QStringList>

class QWidget;

enum class CycleFormat { Gif, Webp, FrameFolder };

// The file dialog's filters, one per format in the order above.
QStringList CycleFilters();
// The format a filter of CycleFilters() stands for.
CycleFormat CycleFormatOf(const QString& filter);
// The path with the format's suffix added when it has none of its own.
QString WithCycleSuffix(const QString& path, CycleFormat format);

// Writes the cycle that `exportArguments` (the exporter's command line without the program
// name, as core::ExportCommand gives it) describes to `path`, showing progress over `parent`.
// A cancelled or failed run leaves nothing behind; a failure is told in a message box.
// Returns whether the cycle was written.
bool SaveCycle(QWidget* parent, const QStringList& exportArguments, const QString& path,
               CycleFormat format);
