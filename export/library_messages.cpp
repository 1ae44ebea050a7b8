// SPDX-License-Identifier: MIT
#include "library_messages.h"

#include <QtGlobal>

#include <cstdlib>

namespace exporter {

namespace {

QtMessageHandler passOn = nullptr;

void PassOnlyAskedFor(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Debug output is off unless someone turned it on; a fatal message ends the process.
    if (type == QtDebugMsg || type == QtFatalMsg) {
        passOn(type, context, message);
    }
}

} // namespace

void KeepLibraryMessagesOff() {
    passOn = qInstallMessageHandler(PassOnlyAskedFor);
    // Mesa writes to stderr itself; these are its own switches, left alone when already set.
    constexpr int KeepSetting = 0;
    setenv("EGL_LOG_LEVEL", "fatal", KeepSetting);
    setenv("LIBGL_DEBUG", "quiet", KeepSetting);
}

} // namespace exporter
