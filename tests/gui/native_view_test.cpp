// SPDX-License-Identifier: MIT
// The view's native window as a user meets it through the X server: pointer moves over the view
// and the panel, keys and shortcuts with the pointer over the view and after a click into it,
// the picture that reaches the screen at the start size and a large one, a minimised window,
// and the end of drawing at DoneGL. Also run with QT_SCALE_FACTOR=2 (device pixels).

#include <QCheckBox>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <memory>

#include "controls.h"
#include "gui_support.h"
#include "main_window.h"
#include "view_window.h"

using namespace gui_support;

namespace {

// Drives the X server as a user's hands do (the events pass the window system and Qt's
// platform plugin, unlike events sent to an object).
bool XDo(const QStringList& args) {
    QProcess xdotool;
    xdotool.start("xdotool", args);
    return xdotool.waitForFinished(10000) && xdotool.exitStatus() == QProcess::NormalExit &&
           xdotool.exitCode() == 0;
}

// Moves the pointer to a point of a window, in the window's own (logical) coordinates.
bool PointerTo(QWindow* window, QPoint p) {
    const QPoint native = window->mapToGlobal(p) * window->devicePixelRatio();
    return XDo({"mousemove", "--sync", QString::number(native.x()), QString::number(native.y())});
}
bool PointerTo(QWidget* widget, QPoint p) {
    const QPoint native = widget->mapToGlobal(p) * widget->devicePixelRatioF();
    return XDo({"mousemove", "--sync", QString::number(native.x()), QString::number(native.y())});
}

// What the X server shows of the view, in device pixels.
QImage OnScreen(TOpenGL_box& w) {
    ViewWindow* view = w.ViewSurface();
    const QPoint at = view->mapToGlobal(QPoint(0, 0));
    QImage shown = view->screen()
                       ->grabWindow(0, at.x(), at.y(), view->width(), view->height())
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1); // as the view's own picture: plain device pixels
    return shown;
}

GLint ViewportWidth(TOpenGL_box& w) {
    GLint viewport[4] = {};
    if (w.MakeCurrent()) {
        glGetIntegerv(GL_VIEWPORT, viewport);
    }
    return viewport[2];
}

} // namespace

class NativeViewTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TOpenGL_box> w;

    // Stops the engine and waits until its last frame is drawn, so pictures stand still.
    void StandStill() {
        w->Drehung1->SetItemIndex(TOpenGL_box::ItemNoTurn);
        QVERIFY(RunLoopUntil([&] { return !w->FramePending(); }));
    }

private slots:
    void init() {
        w = std::make_unique<TOpenGL_box>();
        ShowAndActivate(*w);
    }
    void cleanup() { w.reset(); }

    void pointerOverTheViewReachesOnMouseMoveInViewCoordinates() {
        StandStill();
        QTest::mouseClick(w->Maus1, Qt::LeftButton, {}, QPoint(6, w->Maus1->height() / 2));
        QVERIFY(w->MouseTracking);
        QSignalSpy moved(w.get(), &TOpenGL::MouseMoved);
        const QPoint at(100, 50);
        QVERIFY(PointerTo(w->ViewSurface(), at));
        QVERIFY(RunLoopUntil([&] { return !moved.isEmpty(); }));
        const QList<QVariant> last = moved.last();
        QCOMPARE(last.at(0).value<QObject*>(), static_cast<QObject*>(w->ViewSurface()));
        QCOMPARE(QPoint(last.at(2).toInt(), last.at(3).toInt()), at);
        const PendingRotation r =
            MouseRotation(at.x(), at.y(), w->View.ViewRect.Width, w->View.ViewRect.Height);
        QVERIFY(RunLoopUntil([&] { return !w->FramePending(); })); // the turn is drawn
        QCOMPARE(w->View.ViewAxis.x, r.axis.x);
        QCOMPARE(w->View.ViewAxis.y, r.axis.y);

        // Over the panel the moves go to its controls, not to the view.
        moved.clear();
        QVERIFY(PointerTo(w->Panel1, QPoint(60, 425)));
        QVERIFY(PointerTo(w->Panel1, QPoint(50, 415)));
        RunLoop(100);
        QCOMPARE(moved.size(), 0);
    }

    // Keys go to the panel's focused control and the window's shortcuts whether the pointer
    // rests over the view or has clicked into it; the view takes no focus.
    void keysAndShortcutsWithThePointerOverTheView_data() {
        QTest::addColumn<bool>("click");
        QTest::newRow("pointer over the view") << false;
        QTest::newRow("after a click into the view") << true;
    }
    void keysAndShortcutsWithThePointerOverTheView() {
        QFETCH(bool, click);
        StandStill();
        w->ScrollBar1->setFocus();
        QVERIFY(RunLoopUntil([&] { return w->ScrollBar1->hasFocus(); }));
        // A point of its own per row: the pointer must move to be reported.
        QVERIFY(PointerTo(w->ViewSurface(), click ? QPoint(220, 180) : QPoint(200, 200)));
        if (click) {
            QVERIFY(XDo({"click", "1"}));
            RunLoop(100);
        }
        QCOMPARE(QGuiApplication::focusWindow(), w->windowHandle());
        QVERIFY(w->ScrollBar1->hasFocus());

        QVERIFY(XDo({"key", "Right"})); // the focused step bar moves one step
        QVERIFY(RunLoopUntil([&] { return w->ScrollBar1->value() == 1; }));
        QVERIFY(XDo({"key", "alt+2"})); // a menu shortcut
        QVERIFY(RunLoopUntil([&] { return w->Core.Engine.CylinderCount == 12; }));
        QVERIFY(XDo({"key", "alt+o"})); // an accelerator of the panel
        QVERIFY(RunLoopUntil([&] { return w->Maszstab1->hasFocus(); }));
        QVERIFY(XDo({"key", "Tab"})); // the tab order goes on in the panel
        QVERIFY(
            RunLoopUntil([&] { return w->Drehung1->isAncestorOf(QApplication::focusWidget()); }));
    }

    // The picture read back from the view is the one the X server shows, at the start size and
    // after the window has grown large, and the viewport covers the view in device pixels.
    void pictureOnTheScreen_data() {
        QTest::addColumn<bool>("large");
        QTest::newRow("start size") << false;
        QTest::newRow("large") << true;
    }
    void pictureOnTheScreen() {
        QFETCH(bool, large);
        StandStill();
        if (large) {
            // As large as the screen takes (at twice the scale it is only a little larger).
            w->resize(w->screen()->availableGeometry().size());
            QVERIFY(RunLoopUntil([&] {
                return w->View.ViewRect.Width > 515 &&
                       w->ViewSurface()->width() == w->View.ViewRect.Width;
            }));
        }
        const qreal ratio = w->ViewSurface()->devicePixelRatio();
        const QSize pixels = w->ViewSurface()->size() * ratio;
        QCOMPARE(w->ViewSurface()->size(), QSize(w->View.ViewRect.Width, w->View.ViewRect.Height));
        const QImage drawn = GrabView(*w);
        SaveArtifact(drawn,
                     QString("native_view_%1_x%2").arg(large ? "large" : "start").arg(ratio));
        QCOMPARE(drawn.size(), pixels);
        QCOMPARE(ViewportWidth(*w), pixels.width());
        RunLoop(50);
        QCOMPARE(OnScreen(*w), drawn);
        // The engine stands in the middle: it is drawn, not only the background.
        QVERIFY(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2) !=
                drawn.pixelColor(2, drawn.height() / 2));
    }

    void resizedToTheMinimumAndBack() {
        StandStill();
        const QImage before = GrabView(*w);
        const QSize start = w->size();
        w->resize(1000, 800);
        QVERIFY(
            RunLoopUntil([&] { return w->View.ViewRect.Width == w->ClientArea()->width() - 117; }));
        w->resize(1, 1);
        QVERIFY(RunLoopUntil([&] { return w->size() == start; }));
        QVERIFY(RunLoopUntil([&] { return w->View.ViewRect.Width == 515; }));
        QCOMPARE(w->ViewSurface()->size(), QSize(515, 434));
        QCOMPARE(GrabView(*w), before);
    }

    // A minimised window draws nothing, and the engine waits for the frame it asked for;
    // restored, it draws and turns again. Without a window manager the window is unmapped as
    // one does on minimising.
    void minimisedViewDrawsNothing() {
        const QString id = QString::number(w->winId());
        QVERIFY(XDo({"windowunmap", "--sync", id}));
        QVERIFY(RunLoopUntil([&] { return !w->windowHandle()->isExposed(); }));
        RunLoop(100);
        const long frames = w->FramesDrawn();
        const long builds = w->SceneBuilds();
        RunLoop(300);
        QCOMPARE(w->FramesDrawn(), frames);
        QVERIFY(w->SceneBuilds() <= builds + 1);
        QVERIFY(XDo({"windowmap", "--sync", id}));
        QVERIFY(RunLoopUntil([&] { return w->SceneBuilds() > builds + 3; }));
        QVERIFY(w->FramesDrawn() > frames);
    }

    // An empty view (no width to draw into) draws no frame, however often it is asked.
    void emptyViewDrawsNothing() {
        StandStill();
        const long frames = w->FramesDrawn();
        const int width = w->View.ViewRect.Width;
        w->View.ViewRect.Width = 0;
        w->RequestRepaint();
        RunLoop(100);
        QCOMPARE(w->FramesDrawn(), frames);
        QVERIFY(GrabView(*w).isNull());
        w->View.ViewRect.Width = width;
    }

    void nothingDrawnOrSteppedAfterDoneGL() {
        w->FormDestroy();
        QVERIFY(!w->HasContext());
        QVERIFY(!w->MakeCurrent());
        const long frames = w->FramesDrawn();
        const long builds = w->SceneBuilds();
        w->RequestRepaint();
        QVERIFY(!w->FramePending());
        w->hide();
        w->show(); // an expose of the window
        RunLoop(300);
        QCOMPARE(w->FramesDrawn(), frames);
        QCOMPARE(w->SceneBuilds(), builds);
        QVERIFY(GrabView(*w).isNull());
    }
};

KURBELSCHAU_TEST_MAIN(NativeViewTest)
#include "native_view_test.moc"
