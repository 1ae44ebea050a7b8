// SPDX-License-Identifier: MIT
#include "opengl_check.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QScreen>

#include <cstdio>

#include "exit_codes.h"

namespace {

constexpr char NoOpenGlMessage[] =
    QT_TRANSLATE_NOOP("OpenGlCheck", "Kurbelschau kann kein OpenGL-Fenster öffnen: der "
                                     "Grafikserver bietet keinen OpenGL-Kontext an.");

// Platforms whose windows reach no screen: whatever they draw, nobody sees it.
constexpr const char* HeadlessPlatforms[] = {"offscreen", "minimal"};
// Below true colour Qt's widgets cannot paint (the box comes out black).
constexpr int MinimumBoxDepth = 24;

bool ShowsWindows() {
    const QString platform = QGuiApplication::platformName();
    for (const char* headless : HeadlessPlatforms) {
        if (platform == QLatin1String(headless)) {
            return false;
        }
    }
    return true;
}

bool ContextCanBeMadeCurrent() {
    QOpenGLContext context;
    context.setFormat(QSurfaceFormat::defaultFormat());
    if (!context.create()) {
        return false;
    }
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface)) {
        return false;
    }
    context.doneCurrent();
    return true;
}

bool BoxCanBeDrawn() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return ShowsWindows() && screen != nullptr && screen->depth() >= MinimumBoxDepth;
}

} // namespace

bool OpenGlWindowsPossible() {
    return ShowsWindows() && ContextCanBeMadeCurrent();
}

int ReportNoOpenGl() {
    const QString message = QCoreApplication::translate("OpenGlCheck", NoOpenGlMessage);
    std::fprintf(stderr, "kurbelschau: %s\n", message.toUtf8().constData());
    if (BoxCanBeDrawn()) {
        QMessageBox::critical(nullptr, "Kurbelschau", message);
    }
    return core::ExitFailed;
}
