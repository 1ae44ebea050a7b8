#include "gui_support.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include "main_window.h"
#include "view_widget.h"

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

QImage GrabView(TOpenGL_box& window) { return window.ViewSurface()->grabFramebuffer(); }

void SaveArtifact(const QImage& image, const QString& name) {
    QDir().mkpath(ARTIFACT_DIR);
    image.save(QString(ARTIFACT_DIR) + "/" + name + ".png");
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
