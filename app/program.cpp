// SPDX-License-Identifier: MIT
#include "program.h"

#include <QApplication>

#include "opengl_view.h"
#include "program_icon.h"
#include "program_identity.h"

namespace {
// How the desktop knows the program: its entry (by the application id), version and icon;
// every window, the message boxes too, carries the icon.
void IdentifyProgram() {
    QApplication::setApplicationVersion(ProgramVersion);
    QGuiApplication::setDesktopFileName(ApplicationId);
    QApplication::setWindowIcon(ProgramIcon());
}
} // namespace

void PrepareProgram() {
    TOpenGL::SetupPixelFormat();
}

void StyleProgram(QApplication& /*application*/) {
    IdentifyProgram();
    // The panel is laid out to the pixel for the classic Windows look of frames, bars and
    // group titles; Qt's own rendering of that style keeps every control in its place.
    QApplication::setStyle("Windows");
}
