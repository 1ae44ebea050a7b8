// SPDX-License-Identifier: MIT
#pragma once
// One run of the exporter: the OpenGL context, the pictures, the files.

#include "export_options.h"

namespace exporter {

// Draws and writes what the request asks for; messages go to standard error. Every output is
// staged and put in place only when all of them are complete: a run that fails or is
// interrupted changes nothing. Returns the exit code (core/exit_codes.h).
int RunExport(const ExportRequest& request);

// The one line for a run ended by a signal, and its exit code.
int ReportInterrupted();

} // namespace exporter
