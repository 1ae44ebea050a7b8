// SPDX-License-Identifier: MIT
#pragma once
// One run of the exporter: the OpenGL context, the pictures, the files.

#include <QString>

#include <functional>

#include "export_options.h"

namespace exporter {

// Draws and writes what the request asks for; messages go to standard error. Every output is
// staged and put in place only when all of them are complete: a run that fails or is
// interrupted changes nothing. Returns the exit code (core/exit_codes.h).
int RunExport(const ExportRequest& request);

// The one line for a run ended by a signal, and its exit code.
int ReportInterrupted();

// What a front end hears of a cycle being written, and how it stops one. Both are called on
// the thread that writes.
struct CycleWatch {
    std::function<void(int done, int total)> frameDone = [](int, int) {};
    std::function<bool()> cancelled = [] { return false; };
};

enum class CycleOutcome { Written, Cancelled, Failed };

// The cycle of the request (its cycle file or frame folder, nothing else) drawn with an OpenGL
// context of its own, made current on the calling thread, and put in place only when complete:
// cancelled or failed, every target stays as it was. Failed: the reason in `error`.
CycleOutcome WriteCycle(const ExportRequest& request, const CycleWatch& watch, QString& error);

} // namespace exporter
