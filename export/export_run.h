#pragma once
// One run of the exporter: the OpenGL context, the pictures, the files.

#include "export_options.h"

namespace exporter {

// Draws and writes what the request asks for; messages go to standard error.
int RunExport(const ExportRequest& request);

} // namespace exporter
