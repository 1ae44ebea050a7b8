// SPDX-License-Identifier: MIT
#pragma once
// The exporter speaks for itself, one line of its own for every failure. What Qt and the
// graphics libraries would print on their own (the offscreen platform's runtime folder, image
// plug-ins, Mesa's EGL and loader warnings) is kept off the terminal; debug output that a
// developer turns on with QT_LOGGING_RULES, and Qt's fatal messages, still come through.

namespace exporter {

// Before the application object exists, so that nothing it says comes first.
void KeepLibraryMessagesOff();

} // namespace exporter
