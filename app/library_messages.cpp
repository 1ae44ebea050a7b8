// SPDX-License-Identifier: MIT
#include "library_messages.h"

#include <QString>
#include <QtGlobal>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "abrupt_exit.h"
#include "exit_codes.h"
#include "translations.h"

namespace {

constexpr char OwnCategoryPrefix[] = "kurbelschau";
// Where Qt says which platform it could not load, before it ends the process.
constexpr char PlatformLoadingCategory[] = "qt.qpa.plugin";
// Qt's warning, from its event loop or from Xlib's handler of a broken connection.
constexpr char ConnectionBroke[] = "The X11 connection broke";
constexpr char ConnectionLost[] = QT_TRANSLATE_NOOP(
    "LibraryMessages", "kurbelschau: Die Verbindung zum X-Server ist abgebrochen; das Programm "
                       "endet.\n");

QtMessageHandler passOn = nullptr;

bool Shown(QtMsgType type, const QMessageLogContext& context) {
    const char* category = context.category != nullptr ? context.category : "";
    return type == QtDebugMsg || type == QtFatalMsg ||
           std::strncmp(category, OwnCategoryPrefix, std::strlen(OwnCategoryPrefix)) == 0 ||
           std::strcmp(category, PlatformLoadingCategory) == 0;
}

void ShowOnlyOwn(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String(ConnectionBroke))) {
        // Destructors would only talk to a server that is gone, and Xlib would add lines of
        // its own on the way out: the process ends here.
        const QByteArray text =
            i18n::Translate(core::TextKind::Window, "LibraryMessages", ConnectionLost).toUtf8();
        [[maybe_unused]] const ssize_t written =
            write(STDERR_FILENO, text.constData(), text.size());
        // A save in progress leaves no staged file behind.
        output::RemoveStagedNow();
        _exit(core::ExitFailed);
    }
    if (Shown(type, context)) {
        passOn(type, context, message);
    }
}

} // namespace

void KeepLibraryMessagesOff() {
    passOn = qInstallMessageHandler(ShowOnlyOwn);
    // Mesa writes to stderr itself; these are its own switches, left alone when already set.
    constexpr int KeepSetting = 0;
    setenv("EGL_LOG_LEVEL", "fatal", KeepSetting);
    setenv("LIBGL_DEBUG", "quiet", KeepSetting);
}
