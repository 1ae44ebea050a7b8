// SPDX-License-Identifier: MIT
#pragma once
// Helpers for tests that drive the real window.

#include <QImage>
#include <QString>
#include <functional>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "program.h"
#include "recording_gl.h"
#include "view_state.h"

class TOpenGL_box;

namespace gui_support {

// Runs the application's event loop for `ms` milliseconds. Unlike QTest::qWait, a real loop
// goes idle, so the animation steps.
void RunLoop(int ms);
// Runs the loop until `done` holds or `timeoutMs` passes; returns whether it held.
bool RunLoopUntil(const std::function<bool()>& done, int timeoutMs = 5000);
// Shows and activates the window (there is no window manager under Xvfb) and waits for its
// first drawn frame.
void ShowAndActivate(TOpenGL_box& window);
// Draws the view afresh and returns its picture.
QImage GrabView(TOpenGL_box& window);
// Keeps a picture for a person to look at, in the build's artifacts folder.
void SaveArtifact(const QImage& image, const QString& name);
// Pixel of the view's picture (top row 0) at which a point of the scene frame is drawn, for
// the current zoom, aspect and view rotation.
QPoint ProjectToView(const TOpenGL_box& window, double x, double y, double z);
// Whether the colour is clearly dominated by one channel (0 red, 1 green, 2 blue) or yellow.
bool IsRed(const QColor& c);
bool IsGreen(const QColor& c);
bool IsBlue(const QColor& c);
bool IsYellow(const QColor& c);
// The view matrix as a double matrix, and its comparison with a reference within the
// tolerance of OpenGL composing it in single precision.
testing_support::Mat4 ToMat4(const TMatrix& m);
bool MatrixNear(const TMatrix& actual, const testing_support::Mat4& expected);
// The OpenGL error flag of the view's context (GL_NO_ERROR when all went well).
unsigned ViewGlError(TOpenGL_box& window);

// Runs `action` on the modal dialog of type T once it is up, from inside its own loop.
template <typename T> class OnModal {
public:
    explicit OnModal(std::function<void(T*)> action) : action_(std::move(action)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
                action_(dialog);
            }
        });
        poll_.start(PollMs);
    }

private:
    static constexpr int PollMs = 10;
    std::function<void(T*)> action_;
    QTimer poll_;
};

} // namespace gui_support

// A Qt Test main that prepares the application exactly as the program does.
#define KURBELSCHAU_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char** argv) {                                                              \
        PrepareProgram();                                                                          \
        QApplication application(argc, argv);                                                      \
        StyleProgram(application);                                                                 \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
