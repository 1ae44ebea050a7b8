#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <memory>

#include "command_line.h"
#include "main_window.h"
#include "program.h"

namespace {
constexpr char NoOpenGlMessage[] =
    "Kurbelschau kann kein OpenGL-Fenster öffnen: der Grafikserver bietet keinen "
    "OpenGL-Kontext an.";
}

int main(int argc, char* argv[]) {
    if (const auto answered = AnswerCommandLine(argc, argv)) {
        return *answered; // --help, --version or a mistake: no window, no display needed
    }
    PrepareProgram();
    QApplication application(argc, argv);
    StyleProgram(application);
    auto window = std::make_unique<TOpenGL_box>();
    if (!window->GlAvailable()) {
        std::fprintf(stderr, "kurbelschau: %s\n", NoOpenGlMessage);
        QMessageBox::critical(nullptr, "Kurbelschau", QString::fromUtf8(NoOpenGlMessage));
        return 1;
    }
    window->show();
    const int code = QApplication::exec();
    window.reset(); // destroys the window, and with it the view's OpenGL resources, first
    return code;
}
