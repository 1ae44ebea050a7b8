#pragma once
// One run of the exporter: the OpenGL context, the pictures, the files.

#include "export_options.h"

namespace exporter {

inline constexpr int ExitDone = 0;
inline constexpr int ExitFailed = 1; // no OpenGL, or a file could not be written
inline constexpr int ExitBadInput = 2;

// Draws and writes what the request asks for; messages go to standard error.
int RunExport(const ExportRequest& request);

} // namespace exporter
