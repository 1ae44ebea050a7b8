// SPDX-License-Identifier: MIT
#pragma once
// The exporter speaks for itself, one line of its own for every failure. What Qt and the
// graphics libraries would print on their own (the offscreen platform's runtime folder, image
// plug-ins, Mesa's EGL and loader warnings, its shader cache's complaints) is kept off the
// terminal whatever the environment sets; debug output that a developer turns on with
// QT_LOGGING_RULES, and Qt's fatal messages, still come through.

#include <cstdio>

namespace exporter {

// Before the application object exists, so that nothing it says comes first. From here on
// the process's standard error leads nowhere, and the program's own lines go to Messages().
void KeepLibraryMessagesOff();

// Where the program's own lines go: the standard error the program was started with.
std::FILE* Messages();

// Standard output was closed when the program started (it now leads nowhere, so that no file
// opened later takes its place).
bool OutputWasClosed();

} // namespace exporter
