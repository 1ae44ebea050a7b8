// SPDX-License-Identifier: MIT
#include "gui_support.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include "main_window.h"
#include "view_window.h"

#include <algorithm>
#include <cstdlib>

namespace gui_support {

void RunLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool RunLoopUntil(const std::function<bool()>& done, int timeoutMs) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    poll.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!done()) {
        loop.exec();
    }
    return done();
}

void ShowAndActivate(TOpenGL_box& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const long before = window.FramesDrawn();
    RunLoopUntil([&] { return window.FramesDrawn() > before; });
}

QImage GrabView(TOpenGL_box& window) {
    return window.ViewSurface()->grabFramebuffer();
}

void SaveArtifact(const QImage& image, const QString& name) {
    QDir().mkpath(ARTIFACT_DIR);
    image.save(QString(ARTIFACT_DIR) + "/" + name + ".png");
}

QPoint ProjectToView(const TOpenGL_box& window, double x, double y, double z) {
    const TMatrix& m = window.View.ViewMatrix;
    // The scene is drawn under T(0.5, 0, 0) * ViewMatrix and an orthographic projection.
    const double ex = m[0] * x + m[4] * y + m[8] * z + m[12] + 0.5;
    const double ey = m[1] * x + m[5] * y + m[9] * z + m[13];
    const OrthoBounds b = ProjectionBounds(window.View.Zoom, window.View.Aspect);
    const double u = (ex - b.left) / (b.right - b.left);
    const double v = (ey - b.bottom) / (b.top - b.bottom);
    return {static_cast<int>(u * window.View.ViewRect.Width),
            static_cast<int>((1.0 - v) * window.View.ViewRect.Height)};
}

// The parts are lit pure colours: one channel high, the other two near zero. The background's
// light blue carries red and green, so it never passes for the gear.
constexpr int Strong = 100;
constexpr int Weak = 60;
bool IsRed(const QColor& c) {
    return c.red() > Strong && c.green() < Weak && c.blue() < Weak;
}
bool IsGreen(const QColor& c) {
    return c.green() > Strong && c.red() < Weak && c.blue() < Weak;
}
bool IsBlue(const QColor& c) {
    return c.blue() > Strong && c.red() < Weak && c.green() < Weak;
}
// A yellow column blends over what lies behind it, but never lets blue through.
bool IsYellow(const QColor& c) {
    return c.red() > 150 && c.green() > 150 && c.blue() < c.red() - 100;
}

// OpenGL composes the view matrix in single precision.
constexpr double MatrixTolerance = 1e-5;

testing_support::Mat4 ToMat4(const TMatrix& m) {
    testing_support::Mat4 r{};
    std::copy(m.begin(), m.end(), r.begin());
    return r;
}

bool MatrixNear(const TMatrix& actual, const testing_support::Mat4& expected) {
    for (int i = 0; i < 16; ++i) {
        if (std::abs(actual[i] - expected[i]) > MatrixTolerance) {
            qWarning() << "matrix element" << i << actual[i] << "expected" << expected[i];
            return false;
        }
    }
    return true;
}

unsigned ViewGlError(TOpenGL_box& window) {
    if (!window.MakeCurrent()) {
        return GL_INVALID_OPERATION;
    }
    unsigned first = GL_NO_ERROR;
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        if (first == GL_NO_ERROR) {
            first = e;
        }
    }
    return first;
}

} // namespace gui_support
