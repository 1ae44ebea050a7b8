// SPDX-License-Identifier: MIT
#include <QApplication>
#include <memory>

#include "command_line.h"
#include "display_check.h"
#include "exit_codes.h"
#include "foreign_destroy.h"
#include "library_messages.h"
#include "main_window.h"
#include "opengl_check.h"
#include "program.h"
#include "signal_exit.h"
#include "translations.h"

int main(int argc, char* argv[]) {
    if (const auto answered = AnswerCommandLine(argc, argv)) {
        return *answered; // --help, --version or a mistake: no window, no display needed
    }
    PrepareProgram();
    const DisplayCheck display(argc, argv);
    if (!display.Reachable()) {
        return core::ExitFailed;
    }
    KeepLibraryMessagesOff();
    QApplication application(argc, argv);
    i18n::InstallFromEnvironment();
    i18n::FollowWithLibraryTexts();
    const SignalExit endOnSignal;
    ForeignDestroyWatch closeWhenDestroyed;
    StyleProgram(application);
    if (!OpenGlWindowsPossible()) {
        return ReportNoOpenGl();
    }
    auto window = std::make_unique<TOpenGL_box>();
    if (!window->GlAvailable()) {
        return ReportNoOpenGl();
    }
    window->show();
    const int code = QApplication::exec();
    window.reset(); // destroys the window, and with it the view's OpenGL resources, first
    return code;
}
