// SPDX-License-Identifier: MIT
// The panel's controls and the menu commands, driven through the real window by mouse clicks,
// accelerators and shortcuts.

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QOpenGLFramebufferObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <memory>

#include "controls.h"
#include "gui_support.h"
#include "main_window.h"
#include "recording_gl.h"
#include "view_window.h"

using namespace gui_support;
using testing_support::Mat4;
using testing_support::Multiply;
using testing_support::RotationMatrix;

namespace {

bool NextFrame(TOpenGL_box& w) {
    const long frames = w.FramesDrawn();
    return RunLoopUntil([&] { return w.FramesDrawn() > frames; });
}

// Selects an item as a user does: a click on its round indicator, or Alt with its underlined
// letter (the button then clicks itself a moment later).
bool Choose(TOpenGL_box& w, RadioGroup* group, int index, Qt::Key accelerator = Qt::Key_unknown) {
    QRadioButton* item = group->Item(index);
    if (accelerator == Qt::Key_unknown) {
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
    } else {
        QTest::keyClick(&w, accelerator, Qt::AltModifier);
    }
    return RunLoopUntil([&] { return group->ItemIndex() == index; });
}

// Stops the engine with "&keine" and waits for the frame that click asked for.
bool StopEngine(TOpenGL_box& w) {
    return Choose(w, w.Drehung1, TOpenGL_box::ItemNoTurn) &&
           RunLoopUntil([&] { return !w.FramePending(); });
}

// Whether the compiled rod list closes its big eye with end faces. The rod alone is drawn
// filled, unlit and seen along its eye axes into a scratch framebuffer: a point inside the big
// eye is covered only by an end face, a point inside the small eye always is.
struct RodEyes {
    bool smallEyeCovered;
    bool bigEyeCovered;
};

RodEyes DrawnRodEyes(TOpenGL_box& w) {
    constexpr int Size = 64;          // pixels, 0.5 model units each
    constexpr double Bottom = -26.0;  // the window spans x -16..16, y -26..6
    constexpr double InsideEye = 1.5; // below an eye's centre, clear of the shank's open end
    if (!w.MakeCurrent()) {
        return {false, false};
    }
    QOpenGLFramebufferObject fbo(Size, Size);
    fbo.bind();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glViewport(0, 0, Size, Size);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-16, 16, Bottom, Bottom + 32, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glCallList(engine::RodList);
    const auto covered = [](double y) {
        GLubyte rgba[4] = {};
        glReadPixels(Size / 2, static_cast<int>((y - Bottom) * 2), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     rgba);
        return rgba[0] > 128;
    };
    const RodEyes eyes{covered(-InsideEye), covered(-engine::RodLength - InsideEye)};
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
    fbo.release();
    return eyes;
}

bool BigEyeClosed(TOpenGL_box& w) {
    const RodEyes eyes = DrawnRodEyes(w);
    if (!eyes.smallEyeCovered) {
        qWarning() << "the rod list drew nothing";
    }
    return eyes.smallEyeCovered && eyes.bigEyeCovered;
}

GLint FrontPolygonMode(TOpenGL_box& w) {
    GLint modes[2] = {};
    if (w.MakeCurrent()) {
        glGetIntegerv(GL_POLYGON_MODE, modes);
    }
    return modes[0];
}

// Where the style draws a bar's thumb; a trough click goes a few pixels beside it.
QRect ThumbRect(QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                        bar);
}
constexpr int TroughOffset = 3;

QPushButton* ViewButton(TOpenGL_box& w, int tag) {
    return w.MausKursor1->findChild<QPushButton*>(QString("Num%1").arg(tag));
}

} // namespace

class ControlsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TOpenGL_box> w;

private slots:
    void init() {
        // Real pointer motion over the view would turn it once tracking is on.
        QCursor::setPos(1200, 1000);
        w = std::make_unique<TOpenGL_box>();
        ShowAndActivate(*w);
    }
    void cleanup() { w.reset(); }

    void layoutByShortcut_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("cylinders");
        QTest::addColumn<int>("bankAngle");
        QTest::addColumn<QList<double>>("throwAngles");
        QTest::addColumn<int>("zoomBefore");
        QTest::addColumn<int>("zoomAfter");
        const QList<double> v4{0, 180}, v6{0, 120, 120}, v8{0, 180, 0, 180};
        const QList<double> v10{0, 216, 288, 288, 216}, v12{0, 240, 240, 0, 120, 120};
        QTest::newRow("V4 keeps a small zoom") << int(Qt::Key_4) << 4 << 180 << v4 << 30 << 30;
        QTest::newRow("V6") << int(Qt::Key_6) << 6 << 120 << v6 << 44 << 44;
        QTest::newRow("V8 keeps 59") << int(Qt::Key_8) << 8 << 90 << v8 << 59 << 59;
        QTest::newRow("V10 below 60") << int(Qt::Key_0) << 10 << 72 << v10 << 44 << 60;
        QTest::newRow("V10 above 60") << int(Qt::Key_0) << 10 << 72 << v10 << 80 << 80;
        QTest::newRow("V12 at 59") << int(Qt::Key_2) << 12 << 60 << v12 << 59 << 60;
        QTest::newRow("V12 at 60") << int(Qt::Key_2) << 12 << 60 << v12 << 60 << 60;
    }
    void layoutByShortcut() {
        QFETCH(int, key);
        QFETCH(int, cylinders);
        QFETCH(int, bankAngle);
        QFETCH(QList<double>, throwAngles);
        QFETCH(int, zoomBefore);
        QFETCH(int, zoomAfter);
        w->Maszstab1->setValue(zoomBefore);
        QCOMPARE(w->View.Zoom, float(zoomBefore));
        QSignalSpy zoomMoves(w->Maszstab1, &QScrollBar::valueChanged);
        const long builds = w->SceneBuilds();

        QTest::keyClick(w.get(), Qt::Key(key), Qt::AltModifier);

        QCOMPARE(w->SceneBuilds(), builds + 1);
        QCOMPARE(w->Core.Engine.CylinderCount, cylinders);
        QCOMPARE(w->Core.Engine.BankAngle, bankAngle);
        QCOMPARE(w->Core.Engine.FiringInterval, bankAngle);
        QCOMPARE(&w->Core.Engine.FiringRow(), &engine::FiringOrder[cylinders / 2]);
        // The pose of the new layout turns its throws for that firing order.
        for (int i = 0; i < throwAngles.size(); ++i) {
            QCOMPARE(w->Core.Pose().ThrowAngles[i + 1], throwAngles[i]);
        }
        QCOMPARE(w->Maszstab1->value(), zoomAfter);
        QCOMPARE(w->View.Zoom, float(zoomAfter));
        QCOMPARE(zoomMoves.size(), zoomAfter == zoomBefore ? 0 : 1);
        QVERIFY(w->MakeCurrent());
        QVERIFY(glIsList(w->SceneList()));
        QVERIFY(NextFrame(*w));
        QCOMPARE(ViewGlError(*w), unsigned(GL_NO_ERROR));
    }

    // A further design is chosen from its submenu after the layouts, as a layout is; a layout's
    // key afterwards builds the layout again.
    void designFromTheSubmenu() {
        QMenu* more = w->findChild<QMenu*>("WeitereBauarten1");
        QVERIFY(more);
        QCOMPARE(w->Zylinderanordnung1->actions().last(), more->menuAction());
        QAction* crossPlane = w->findChild<QAction*>("Bauart_v8-crossplane");
        QVERIFY(crossPlane);
        QCOMPARE(crossPlane->text(), QString("V8 90° mit Kreuzebenen-Kurbelwelle"));
        const long builds = w->SceneBuilds();
        crossPlane->trigger();
        QCOMPARE(w->SceneBuilds(), builds + 1);
        QCOMPARE(w->Core.Engine.CylinderCount, 8);
        QCOMPARE(w->Core.Engine.Variant, 1);
        QCOMPARE(w->Core.Pose().ThrowAngles[2], 90.0);
        QVERIFY(NextFrame(*w));
        QCOMPARE(ViewGlError(*w), unsigned(GL_NO_ERROR));
        QTest::keyClick(w.get(), Qt::Key_6, Qt::AltModifier);
        QCOMPARE(w->Core.Engine.Variant, 0);
        QCOMPARE(w->Core.Engine.BankAngle, 120);
    }

    void sameLayoutAgainRebuildsEverything_data() {
        QTest::addColumn<bool>("turning");
        QTest::newRow("standing") << false;
        QTest::newRow("turning") << true;
    }
    void sameLayoutAgainRebuildsEverything() {
        QFETCH(bool, turning);
        if (!turning) {
            QVERIFY(StopEngine(*w));
        }
        // In the lines style a recompiled rod list closes its big eye, which shows that the
        // part lists were built anew and not only the scene.
        QVERIFY(Choose(*w, w->Darstellung1, 1, Qt::Key_L));
        QVERIFY(!BigEyeClosed(*w));
        const int angle = w->View.CrankAngle;
        const long builds = w->SceneBuilds();

        QTest::keyClick(w.get(), Qt::Key_6, Qt::AltModifier); // V6 is already shown

        QCOMPARE(w->Core.Engine.CylinderCount, 6);
        QCOMPARE(w->View.CrankAngle, angle);
        QCOMPARE(w->SceneBuilds(), builds + 1);
        QVERIFY(w->MakeCurrent());
        QVERIFY(glIsList(w->SceneList()));
        QVERIFY(BigEyeClosed(*w));
        QCOMPARE(w->Running, turning);
        QVERIFY(NextFrame(*w));
        RunLoop(150);
        QCOMPARE(w->View.CrankAngle != angle, turning);
    }

    void menuAcceleratorRunsTheLayoutCommand_data() {
        QTest::addColumn<int>("letter");
        QTest::addColumn<int>("cylinders");
        QTest::newRow("V&8") << int(Qt::Key_8) << 8;
        QTest::newRow("V&1&0 by its first mark") << int(Qt::Key_1) << 10;
    }
    void menuAcceleratorRunsTheLayoutCommand() {
        QFETCH(int, letter);
        QFETCH(int, cylinders);
        QTest::keyClick(w.get(), Qt::Key_Z, Qt::AltModifier);
        QVERIFY(RunLoopUntil([&] { return QApplication::activePopupWidget() != nullptr; }));
        QCOMPARE(QApplication::activePopupWidget(), w->Zylinderanordnung1);
        // The engine turns on behind the open menu.
        const long builds = w->SceneBuilds();
        QVERIFY(RunLoopUntil([&] { return w->SceneBuilds() >= builds + 3; }));

        QAction* item = cylinders == 8 ? w->V890Spreizwinkel1 : w->V1072Spreizwinkel1;
        QSignalSpy triggered(item, &QAction::triggered);
        QTest::keyClick(w->Zylinderanordnung1, Qt::Key(letter));
        QVERIFY(RunLoopUntil([&] { return w->Core.Engine.CylinderCount == cylinders; }));
        QCOMPARE(triggered.size(), 1);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(w->Core.Engine.BankAngle, 720 / cylinders);
        QCOMPARE(w->View.Zoom, cylinders > 8 ? 60.0f : 44.0f);
    }

    void stepWidthRoundsTheAngleWithoutRedrawing_data() {
        QTest::addColumn<int>("keyBefore"); // brings the bar to its first position
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("keyAfter");
        QTest::addColumn<int>("stepWidth");
        QTest::addColumn<int>("roundedAngle");
        QTest::newRow("27 to 4") << int(Qt::Key_End) << 513 << int(Qt::Key_Home) << 4 << 512;
        QTest::newRow("4 to 27") << int(Qt::Key_Home) << 512 << int(Qt::Key_End) << 27 << 486;
    }
    void stepWidthRoundsTheAngleWithoutRedrawing() {
        QFETCH(int, keyBefore);
        QFETCH(int, angle);
        QFETCH(int, keyAfter);
        QFETCH(int, stepWidth);
        QFETCH(int, roundedAngle);
        QVERIFY(StopEngine(*w));
        QTest::keyClick(w.get(), Qt::Key_W, Qt::AltModifier); // "Schritt&weite"
        QVERIFY(RunLoopUntil([&] { return w->ScrollBar1->hasFocus(); }));
        QTest::keyClick(w->ScrollBar1, Qt::Key(keyBefore));
        w->View.CrankAngle = angle; // no control sets an angle directly
        const QImage before = GrabView(*w);
        const QString indicator = w->StaticText1->text();
        const long builds = w->SceneBuilds();
        const long frames = w->FramesDrawn();

        QTest::keyClick(w->ScrollBar1, Qt::Key(keyAfter));

        QCOMPARE(w->Core.Engine.StepWidth, stepWidth);
        QCOMPARE(w->View.CrankAngle, roundedAngle);
        QVERIFY(!w->FramePending());
        RunLoop(150);
        QCOMPARE(w->FramesDrawn(), frames);
        QCOMPARE(w->SceneBuilds(), builds);
        QCOMPARE(w->StaticText1->text(), indicator);
        QCOMPARE(GrabView(*w), before);
    }

    // Both bars as a user works them: keys with the bar focused by its accelerator, and clicks
    // into the trough beside the thumb. The large change is 1, as the page size is 0.
    void scrollBarsMoveTheThumbAsShown_data() {
        QTest::addColumn<bool>("zoomBar");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("input"); // a key name, or "trough+" / "trough-"
        QTest::addColumn<int>("expected");
        const struct {
            const char* name;
            bool zoomBar;
            int start;
            const char* input;
            int expected;
        } rows[] = {
            {"zoom right", true, 44, "Right", 45},
            {"zoom down", true, 44, "Down", 45},
            {"zoom left", true, 44, "Left", 43},
            {"zoom up", true, 44, "Up", 43},
            {"zoom page down", true, 44, "PgDown", 45},
            {"zoom page up", true, 44, "PgUp", 43},
            {"zoom home", true, 44, "Home", 1},
            {"zoom end", true, 44, "End", 100},
            {"zoom right at end", true, 100, "Right", 100},
            {"zoom trough right", true, 44, "trough+", 45},
            {"zoom trough left", true, 44, "trough-", 43},
            {"step right", false, 1, "Right", 2},
            {"step down", false, 1, "Down", 2},
            {"step left", false, 1, "Left", 0},
            {"step up", false, 1, "Up", 0},
            {"step page down", false, 1, "PgDown", 2},
            {"step page up", false, 2, "PgUp", 1},
            {"step home", false, 2, "Home", 0},
            {"step end", false, 1, "End", 3},
            {"step left at start", false, 0, "Left", 0},
            {"step trough right", false, 1, "trough+", 2},
            {"step trough left", false, 2, "trough-", 1},
        };
        for (const auto& r : rows) {
            QTest::newRow(r.name) << r.zoomBar << r.start << QString(r.input) << r.expected;
        }
    }
    void scrollBarsMoveTheThumbAsShown() {
        QFETCH(bool, zoomBar);
        QFETCH(int, start);
        QFETCH(QString, input);
        QFETCH(int, expected);
        QScrollBar* bar = zoomBar ? w->Maszstab1 : w->ScrollBar1;
        bar->setValue(start);
        QTest::keyClick(w.get(), zoomBar ? Qt::Key_O : Qt::Key_W, Qt::AltModifier);
        QVERIFY(RunLoopUntil([&] { return bar->hasFocus(); }));

        if (input.startsWith("trough")) {
            const QRect thumb = ThumbRect(bar);
            const int x =
                input.endsWith('+') ? thumb.right() + TroughOffset : thumb.left() - TroughOffset;
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, bar->height() / 2));
        } else {
            QTest::keyClick(bar, QKeySequence(input)[0].key());
        }

        QCOMPARE(bar->value(), expected);
        if (zoomBar) {
            QCOMPARE(w->View.Zoom, float(expected));
        } else {
            QCOMPARE(w->Core.Engine.StepWidth, int(engine::StepTable.at(expected)));
        }
    }

    void troughHeldDownRepeatsTheLargeChange() {
        QVERIFY(StopEngine(*w));
        w->Maszstab1->setValue(20);
        const QRect thumb = ThumbRect(w->Maszstab1);
        QTest::mousePress(w->Maszstab1, Qt::LeftButton, {},
                          QPoint(thumb.right() + TroughOffset, w->Maszstab1->height() / 2));
        QVERIFY(RunLoopUntil([&] { return w->Maszstab1->value() >= 23; }));
        QTest::mouseRelease(w->Maszstab1, Qt::LeftButton, {},
                            QPoint(thumb.right() + TroughOffset, w->Maszstab1->height() / 2));
        const int released = w->Maszstab1->value();
        RunLoop(300);
        QCOMPARE(w->Maszstab1->value(), released);
        QCOMPARE(w->View.Zoom, float(released));
    }

    // The frame right after a switch back to faces, read before anything can draw it again:
    // the background is shaded at once, whatever mode the lines or points frame left.
    void firstFacesFrameAfterAnotherStyleHasTheBackground_data() {
        QTest::addColumn<int>("from");
        QTest::newRow("lines") << 1;
        QTest::newRow("points") << 2;
    }
    void firstFacesFrameAfterAnotherStyleHasTheBackground() {
        QFETCH(int, from);
        QVERIFY(StopEngine(*w));
        long frames = w->FramesDrawn();
        QVERIFY(Choose(*w, w->Darstellung1, from));
        QVERIFY(RunLoopUntil([&] { return w->FramesDrawn() > frames; }));
        GLubyte corner[4] = {};
        QMetaObject::Connection read = connect(w.get(), &TOpenGL::FramePainted, this, [&] {
            glReadPixels(2, 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner);
        });
        frames = w->FramesDrawn();
        QVERIFY(Choose(*w, w->Darstellung1, 0, Qt::Key_F));
        QVERIFY(RunLoopUntil([&] { return w->FramesDrawn() > frames; }));
        disconnect(read);
        // Bottom-left: the light blue end of the background's shading.
        QVERIFY2(corner[2] > corner[0] + 40,
                 qPrintable(QString("%1 %2 %3").arg(corner[0]).arg(corner[1]).arg(corner[2])));
    }

    void directionOfRotation_data() {
        QTest::addColumn<bool>("byAccelerator");
        QTest::newRow("mouse") << false;
        QTest::newRow("accelerators") << true;
    }
    void directionOfRotation() {
        QFETCH(bool, byAccelerator);
        enum Motion { Stands, Falls, Rises };
        struct Step {
            int item;
            Qt::Key accelerator;
            bool clockwise;
            Motion motion;
        };
        const Step steps[] = {
            {TOpenGL_box::ItemNoTurn, Qt::Key_K, true, Stands}, // keeps the direction it had
            {TOpenGL_box::ItemAnticlockwise, Qt::Key_M, false, Falls},
            {TOpenGL_box::ItemNoTurn, Qt::Key_K, false, Stands},
            {TOpenGL_box::ItemClockwise, Qt::Key_U, true, Rises},
        };
        for (const Step& s : steps) {
            const QByteArray what = w->Drehung1->Item(s.item)->text().toUtf8();
            QVERIFY2(
                Choose(*w, w->Drehung1, s.item, byAccelerator ? s.accelerator : Qt::Key_unknown),
                what);
            QCOMPARE(w->Clockwise, s.clockwise);
            QCOMPARE(w->Running, s.motion != Stands);
            RunLoopUntil([&] { return !w->FramePending(); });
            const int angle = w->View.CrankAngle;
            const long builds = w->SceneBuilds();
            if (s.motion == Stands) {
                RunLoop(150);
                QCOMPARE(w->SceneBuilds(), builds);
                QCOMPARE(w->View.CrankAngle, angle);
                continue;
            }
            QVERIFY2(RunLoopUntil([&] { return w->SceneBuilds() >= builds + 3; }), what);
            const int turn = int(w->SceneBuilds() - builds) * w->Core.Engine.StepWidth;
            const int expected = ((angle + (s.motion == Rises ? turn : -turn)) % 720 + 720) % 720;
            QCOMPARE(w->View.CrankAngle, expected);
        }
    }

    void drawingStyleChangesOnlyTheNextFrame() {
        QVERIFY(StopEngine(*w));
        struct Step {
            int item;
            Qt::Key accelerator;
            GLint polygonMode;
            bool blackBackground;
        };
        const Step steps[] = {
            {1, Qt::Key_unknown, GL_LINE, true},
            {2, Qt::Key_P, GL_POINT, true},
            {0, Qt::Key_F, GL_FILL, false},
        };
        const long builds = w->SceneBuilds();
        for (const Step& s : steps) {
            const QByteArray what = w->Darstellung1->Item(s.item)->text().toUtf8();
            const long frames = w->FramesDrawn();
            QVERIFY2(Choose(*w, w->Darstellung1, s.item, s.accelerator), what);
            QCOMPARE(w->View.DisplayMode, s.item + 1);
            // The engine stands, so a frame comes only from the handler's own request.
            QVERIFY2(RunLoopUntil([&] { return w->FramesDrawn() > frames; }), what);
            QCOMPARE(FrontPolygonMode(*w), s.polygonMode);
            const QImage picture = GrabView(*w);
            SaveArtifact(picture, "controls_style_" + QString::number(s.item + 1));
            const QColor corner = picture.pixelColor(2, picture.height() - 3);
            QVERIFY2((corner == QColor(Qt::black)) == s.blackBackground, qPrintable(corner.name()));
            QCOMPARE(w->SceneBuilds(), builds);
            QVERIFY2(!BigEyeClosed(*w), what); // still the rod compiled in the faces style
        }
    }

    void partListsTakeTheStyleOfTheLastLayoutChange() {
        QVERIFY(StopEngine(*w));
        QVERIFY(Choose(*w, w->Darstellung1, 1, Qt::Key_L));
        QTest::keyClick(w.get(), Qt::Key_8, Qt::AltModifier);
        QVERIFY(BigEyeClosed(*w));
        QVERIFY(NextFrame(*w));
        const long builds = w->SceneBuilds();
        const long frames = w->FramesDrawn();
        QVERIFY(Choose(*w, w->Darstellung1, 0, Qt::Key_F));
        QVERIFY(RunLoopUntil([&] { return w->FramesDrawn() > frames; }));
        QCOMPARE(w->SceneBuilds(), builds);
        QVERIFY(BigEyeClosed(*w));
        SaveArtifact(GrabView(*w), "controls_faces_with_lines_parts");
    }

    void viewButtonTurnsByFifteenDegrees_data() {
        QTest::addColumn<int>("tag");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::newRow("Num7 up-left") << 7 << -1.0f << -1.0f;
        QTest::newRow("Num8 up") << 8 << -1.0f << 0.0f;
        QTest::newRow("Num9 up-right") << 9 << -1.0f << 1.0f;
        QTest::newRow("Num4 left") << 4 << 0.0f << -1.0f;
        QTest::newRow("Num6 right") << 6 << 0.0f << 1.0f;
        QTest::newRow("Num1 down-left") << 1 << 1.0f << -1.0f;
        QTest::newRow("Num2 down") << 2 << 1.0f << 0.0f;
        QTest::newRow("Num3 down-right") << 3 << 1.0f << 1.0f;
    }
    void viewButtonTurnsByFifteenDegrees() {
        QFETCH(int, tag);
        QFETCH(float, x);
        QFETCH(float, y);
        const TMatrix before = w->View.ViewMatrix;
        QTest::mouseClick(ViewButton(*w, tag), Qt::LeftButton);
        QCOMPARE(w->View.ViewAngle, 15.0f);
        QCOMPARE(w->View.ViewAxis.x, x);
        QCOMPARE(w->View.ViewAxis.y, y);
        QCOMPARE(w->View.ViewAxis.z, 0.0f);
        QVERIFY(NextFrame(*w));
        QVERIFY(
            MatrixNear(w->View.ViewMatrix, Multiply(RotationMatrix(15, x, y, 0), ToMat4(before))));
        QCOMPARE(w->View.ViewAngle, 0.0f);
    }

    void twoViewButtonsBeforeAFrameTurnOnceByTheSecond() {
        QVERIFY(StopEngine(*w));
        const TMatrix before = w->View.ViewMatrix;
        const long frames = w->FramesDrawn();
        QTest::mouseClick(w->Num7, Qt::LeftButton);
        QTest::mouseClick(w->Num3, Qt::LeftButton);
        QCOMPARE(w->FramesDrawn(), frames);
        QVERIFY(NextFrame(*w));
        QVERIFY(
            MatrixNear(w->View.ViewMatrix, Multiply(RotationMatrix(15, 1, 1, 0), ToMat4(before))));
        RunLoop(100);
        QCOMPARE(w->FramesDrawn(), frames + 1); // the two requests gave one frame
    }

    void mouseTrackingOnAndOff() {
        QVERIFY(StopEngine(*w));
        QWindow* view = w->ViewSurface();
        const auto moveOverView = [view](QPoint p) {
            QMouseEvent move(QEvent::MouseMove, p, view->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(view, &move);
        };
        const auto clickMaus = [this] {
            // On its box, where a click toggles it whatever room its caption gets.
            QTest::mouseClick(w->Maus1, Qt::LeftButton, {}, QPoint(6, w->Maus1->height() / 2));
        };
        const long frames = w->FramesDrawn();
        clickMaus();
        QVERIFY(w->Maus1->isChecked());
        QVERIFY(w->MouseTracking);
        QVERIFY(!w->FramePending()); // switching tracking asks for no new picture
        RunLoop(100);
        QCOMPARE(w->FramesDrawn(), frames);

        const TMatrix before = w->View.ViewMatrix;
        moveOverView({0, 0});
        QCOMPARE(w->View.ViewAngle, 90.0f);
        const TAxis axis = w->View.ViewAxis;
        // Pressing the box repaints the window, which may draw the pending frame right then;
        // either way the turn asked for while tracking was on is not lost.
        clickMaus();
        QVERIFY(!w->MouseTracking);
        QVERIFY(RunLoopUntil([&] { return !w->FramePending(); }));
        QVERIFY(MatrixNear(w->View.ViewMatrix,
                           Multiply(RotationMatrix(90, axis.x, axis.y, axis.z), ToMat4(before))));

        moveOverView({500, 400});
        QCOMPARE(w->View.ViewAngle, 0.0f);
        QVERIFY(!w->FramePending());
    }

    void aboutBoxIsModalWhileTheEngineTurns() {
        struct Seen {
            QString title, text;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            QIcon windowIcon;
            int buttons = 0;
            bool ok = false;
            long buildsShown = -1;
            long buildsClosing = -1;
        } seen;
        // Looks at the box from inside its own loop, lets the engine make a few steps behind
        // it and closes it with its button; after ten seconds it closes it anyway.
        QElapsedTimer clock;
        clock.start();
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || seen.buildsClosing >= 0) {
                return;
            }
            if (seen.buildsShown < 0) {
                seen.title = box->windowTitle();
                seen.text = box->text();
                seen.icon = box->icon();
                seen.windowIcon = box->windowIcon();
                seen.buttons = int(box->buttons().size());
                seen.ok = box->button(QMessageBox::Ok) != nullptr;
                seen.buildsShown = w->SceneBuilds();
            }
            if (w->SceneBuilds() >= seen.buildsShown + 3 || clock.elapsed() > 10000) {
                seen.buildsClosing = w->SceneBuilds();
                QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
            }
        });
        poll.start(10);
        const int cylinders = w->Core.Engine.CylinderCount;

        QTest::keyClick(w.get(), Qt::Key_R, Qt::AltModifier); // returns when the box is closed

        QVERIFY2(seen.buildsShown >= 0, "Alt+R opened no modal box");
        QCOMPARE(seen.title, QString("Information"));
        QCOMPARE(seen.text, QString("Mit OpenGL visualisierte Takte verschiedener V-Motoren."));
        QCOMPARE(seen.icon, QMessageBox::Information);
        QVERIFY(!seen.windowIcon.isNull());
        QCOMPARE(seen.windowIcon.cacheKey(), w->windowIcon().cacheKey()); // the program's own
        QCOMPARE(seen.buttons, 1);
        QVERIFY(seen.ok);
        QVERIFY2(seen.buildsClosing >= seen.buildsShown + 3,
                 "the engine stood still behind the box");
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(w->Running);
        QCOMPARE(w->Core.Engine.CylinderCount, cylinders);
    }
};

KURBELSCHAU_TEST_MAIN(ControlsTest)
#include "controls_test.moc"
