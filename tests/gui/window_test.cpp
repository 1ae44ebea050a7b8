// SPDX-License-Identifier: MIT
// The real main window under X: layout, menu, start-up state, the view and the idle loop.

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

#include "controls.h"
#include "gui_support.h"
#include "main_window.h"
#include "program_identity.h"
#include "recording_gl.h"
#include "view_window.h"

using namespace gui_support;
using testing_support::Mat4;
using testing_support::Multiply;
using testing_support::RotationMatrix;

namespace {

Mat4 StartViewMatrix() {
    return Multiply(RotationMatrix(-180, 0, 1, 0),
                    Multiply(RotationMatrix(45, 1, 0, 0), RotationMatrix(30, 0, -1, 0)));
}

QWidget* ComponentOf(QWidget* w, const QList<QWidget*>& components) {
    for (; w != nullptr; w = w->parentWidget()) {
        if (components.contains(w)) {
            return w;
        }
    }
    return nullptr;
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TOpenGL_box> w;

private slots:
    void init() { w = std::make_unique<TOpenGL_box>(); }
    void cleanup() { w.reset(); }

    void stateAfterFormCreate() {
        QVERIFY(w->GlAvailable());
        QCOMPARE(w->View.DisplayMode, 1);
        QCOMPARE(w->View.Zoom, 44.0f);
        QCOMPARE(w->View.CrankAngle, 0);
        QCOMPARE(w->Core.Engine.StepWidth, 4);
        QCOMPARE(w->Core.Engine.CylinderCount, 6);
        QVERIFY(w->Clockwise);
        QVERIFY(w->Running);
        QVERIFY(!w->MouseTracking);
        QVERIFY(!w->Busy);
        QVERIFY(MatrixNear(w->View.ViewMatrix, StartViewMatrix()));
        QCOMPARE(w->View.ViewAngle, 75.0f);
        QCOMPARE(w->View.ViewAxis.x, 1.0f);
        QCOMPARE(w->View.ViewAxis.y, 0.0f);
        QCOMPARE(w->Darstellung1->ItemIndex(), 0);
        QCOMPARE(w->Drehung1->ItemIndex(), 2);
        QCOMPARE(w->Maszstab1->value(), 44);
        QCOMPARE(w->ScrollBar1->value(), 0);
        QVERIFY(!w->CheckBox1->isChecked());
        QVERIFY(!w->Maus1->isChecked());
        QCOMPARE(w->StaticText1->text(), QString("6")); // cylinder 6 fires at crank angle 0
        QVERIFY(w->MakeCurrent());
        QVERIFY(glIsList(w->SceneList()));
        QCOMPARE(w->SceneBuilds(), 1L); // only the one build of the start
        // The unseen first frame, drawn before the window is shown.
        QCOMPARE(w->FramesDrawn(), 1L);
        QVERIFY(!w->ViewSurface()->isExposed());
    }

    void firstVisibleFrameTiltsByPendingTurn() {
        ShowAndActivate(*w);
        const Mat4 expected = Multiply(RotationMatrix(75, 1, 0, 0), StartViewMatrix());
        QVERIFY(MatrixNear(w->View.ViewMatrix, expected));
        QCOMPARE(w->View.ViewAngle, 0.0f);
    }

    void layoutAndCaptions() {
        ShowAndActivate(*w);
        QCOMPARE(w->windowTitle(), QString("Kurbelschau"));
        QCOMPARE(w->ClientArea()->size(), QSize(632, 434));
        QCOMPARE(w->ClientArea()->mapTo(w.get(), QPoint(0, 0)).y(), w->menuBar()->height());
        QCOMPARE(w->ViewArea()->geometry(), QRect(0, 0, 515, 434));
        QCOMPARE(w->ViewSurface()->size(), QSize(515, 434));
        QCOMPARE(w->Panel1->geometry(), QRect(515, 0, 117, 434));
        QCOMPARE(w->View.ViewRect.Width, 515);
        QCOMPARE(w->View.ViewRect.Height, 434);
        QCOMPARE(w->ViewSurface()->cursor().shape(), Qt::CrossCursor);

        struct Placed {
            QWidget* widget;
            QWidget* parent;
            QRect geometry;
            QString caption;
        };
        const Placed placed[] = {
            {w->Darstellung1, w->Panel1, {13, 1, 98, 85}, "Darstellung"},
            {w->Groesse1, w->Panel1, {13, 85, 98, 32}, "Z&oom"},
            {w->Maszstab1, w->Groesse1, {7, 14, 84, 13}, ""},
            {w->Drehung1, w->Panel1, {13, 116, 98, 85}, "Drehung"},
            {w->MausKursor1, w->Panel1, {13, 200, 97, 81}, "Maus"},
            {w->Maus1, w->MausKursor1, {48, 35, 46, 14}, "Mau&s"},
            {w->GroupBox1, w->Panel1, {13, 280, 98, 32}, "Schritt&weite"},
            {w->ScrollBar1, w->GroupBox1, {7, 14, 84, 13}, ""},
            {w->CheckBox1, w->Panel1, {16, 320, 97, 17}, "Zünds&topp"},
            {w->StaticText1, w->Panel1, {28, 344, 64, 64}, "6"},
            {w->Num7, w->MausKursor1, {5, 20, 12, 13}, "↖"},
            {w->Num8, w->MausKursor1, {18, 20, 13, 13}, "↑"},
            {w->Num9, w->MausKursor1, {31, 20, 13, 13}, "↗"},
            {w->Num4, w->MausKursor1, {5, 36, 13, 13}, "←"},
            {w->Num6, w->MausKursor1, {31, 36, 13, 13}, "→"},
            {w->Num1, w->MausKursor1, {5, 52, 13, 13}, "↙"},
            {w->Num2, w->MausKursor1, {18, 52, 13, 13}, "↓"},
            {w->Num3, w->MausKursor1, {31, 52, 13, 13}, "↘"},
        };
        for (const Placed& p : placed) {
            QCOMPARE(p.widget->parentWidget(), p.parent);
            QCOMPARE(p.widget->geometry(), p.geometry);
            QString caption;
            if (auto* box = qobject_cast<QGroupBox*>(p.widget)) {
                caption = box->title();
            } else if (auto* button = qobject_cast<QAbstractButton*>(p.widget)) {
                caption = button->text();
            } else if (auto* label = qobject_cast<QLabel*>(p.widget)) {
                caption = label->text();
            }
            QCOMPARE(caption, p.caption);
        }
        const QStringList shapes{"&Flächen", "&Linien", "&Punkte"};
        const QStringList turns{"&mathematisch", "&keine", "&Uhrzeigersinn"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(w->Darstellung1->Item(i)->text(), shapes[i]);
            QCOMPARE(w->Drehung1->Item(i)->text(), turns[i]);
        }
        const int tags[] = {1, 2, 3, 4, 6, 7, 8, 9};
        const QPushButton* buttons[] = {w->Num1, w->Num2, w->Num3, w->Num4,
                                        w->Num6, w->Num7, w->Num8, w->Num9};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(buttons[i]->property("Tag").toInt(), tags[i]);
            QCOMPARE(buttons[i]->font().pixelSize(), 12);
        }
        QCOMPARE(w->font().pixelSize(), 11);
        QCOMPARE(w->StaticText1->font().pixelSize(), 45);
        QCOMPARE(w->StaticText1->alignment(), Qt::AlignCenter);
        QCOMPARE(w->StaticText1->frameShadow(), QFrame::Sunken);
        QCOMPARE(w->Maszstab1->minimum(), 1);
        QCOMPARE(w->Maszstab1->maximum(), 100);
        QCOMPARE(w->ScrollBar1->maximum(), 3);
    }

    void carriesTheProgramIcon() {
        // The desktop matches the window to its entry by the application id.
        QCOMPARE(QGuiApplication::desktopFileName(), QString(ApplicationId));
        const QIcon icon = w->windowIcon();
        QVERIFY(!icon.isNull());
        for (const int px : {16, 48, 256}) {
            QVERIFY2(icon.availableSizes().contains(QSize(px, px)),
                     qPrintable(QString::number(px)));
        }
    }

    void windowNeverShrinksBelowItsClientArea() {
        ShowAndActivate(*w);
        w->resize(300, 200);
        RunLoop(50);
        QCOMPARE(w->ClientArea()->size(), QSize(632, 434));
        w->resize(900, 600);
        RunLoopUntil([&] { return w->View.ViewRect.Width == w->ClientArea()->width() - 117; });
        QCOMPARE(w->View.ViewRect.Width, w->ClientArea()->width() - 117);
        QCOMPARE(w->View.ViewRect.Height, w->ClientArea()->height());
        QCOMPARE(w->Panel1->x(), w->ClientArea()->width() - 117);
        QCOMPARE(w->View.Aspect, double(w->View.ViewRect.Width) / w->View.ViewRect.Height);
        QCOMPARE(w->ViewSurface()->size(), QSize(w->View.ViewRect.Width, w->View.ViewRect.Height));
    }

    void tabOrderFollowsThePanel() {
        ShowAndActivate(*w);
        const QList<QWidget*> components{w->Darstellung1, w->Maszstab1, w->Drehung1, w->Maus1,
                                         w->Num1,         w->Num2,      w->Num3,     w->Num4,
                                         w->Num6,         w->Num7,      w->Num8,     w->Num9,
                                         w->ScrollBar1,   w->CheckBox1};
        QList<QWidget*> seen;
        w->Darstellung1->Item(0)->setFocus();
        QWidget* start = QApplication::focusWidget();
        QVERIFY(start != nullptr);
        for (int i = 0; i < 40; ++i) {
            QWidget* c = ComponentOf(QApplication::focusWidget(), components);
            if (c != nullptr && (seen.isEmpty() || seen.last() != c)) {
                seen.append(c);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == start) {
                break;
            }
        }
        QCOMPARE(seen, components);
    }

    void menuCaptionsAndShortcuts() {
        ShowAndActivate(*w);
        const QList<QAction*> menus = w->MainMenu1->actions();
        QCOMPARE(menus.size(), 6);
        QCOMPARE(menus[0]->text(), QString("&Datei"));
        QCOMPARE(menus[1]->text(), QString("B&earbeiten"));
        QCOMPARE(menus[2]->text(), QString("&Zylinderanordnung"));
        QCOMPARE(menus[3]->text(), QString("&Ansicht"));
        QCOMPARE(menus[4]->text(), QString("Bewe&gung"));
        QCOMPARE(menus[5]->text(), QString("&Hilfe"));
        struct Item {
            QAction* action;
            QMenu* menu;
            QString caption;
            QString shortcut;
            int tag;
        };
        const Item items[] = {
            {w->Beenden1, w->Datei1, "&Beenden", "Alt+B", 0},
            {w->V490Spreizwinkel1, w->Zylinderanordnung1, "V&4  (180° Spreizwinkel)", "Alt+4", 4},
            {w->V6120Spreizwinkel1, w->Zylinderanordnung1, "V&6 (120° Spreizwinkel)", "Alt+6", 6},
            {w->V890Spreizwinkel1, w->Zylinderanordnung1, "V&8 (90° Spreizwinkel)", "Alt+8", 8},
            {w->V1072Spreizwinkel1, w->Zylinderanordnung1, "V&1&0 (72° Spreizwinkel)", "Alt+0", 10},
            {w->V1260Spreizwinkel1, w->Zylinderanordnung1, "V1&2 (60° Spreizwinkel)", "Alt+2", 12},
            {w->ber1, w->Hilfe1, "übe&r", "Alt+R", 0},
            {w->Taktdiagramm1, w->Ansicht1, "&Taktdiagramm", "Ctrl+T", 0},
            {w->AnsichtZurueck1, w->Ansicht1, "Ansicht zu&rücksetzen", "Ctrl+Home", 0},
            {w->Einpassen1, w->Ansicht1, "&Einpassen", "Ctrl+E", 0},
            {w->GradVor1, w->Bewegung1, "Einen Grad &vor", "Ctrl+Right", 0},
            {w->GradZurueck1, w->Bewegung1, "Einen Grad &zurück", "Ctrl+Left", 0},
            {w->ZuendungVor1, w->Bewegung1, "&Nächste Zündung", "Ctrl+Shift+Right", 0},
            {w->ZuendungZurueck1, w->Bewegung1, "V&orige Zündung", "Ctrl+Shift+Left", 0},
            {w->Anleitung1, w->Hilfe1, "&Anleitung", "F1", 0},
            {w->BildSpeichern1, w->Datei1, "Bild &speichern …", "Ctrl+S", 0},
            {w->AnimationSpeichern1, w->Datei1, "&Animation speichern …", "Ctrl+Shift+S", 0},
            {w->BildKopieren1, w->Bearbeiten1, "Bild &kopieren", "Ctrl+C", 0},
            {w->BefehlKopieren1, w->Bearbeiten1, "&Befehl für kurbelschau-export kopieren",
             "Ctrl+Shift+C", 0},
        };
        for (const Item& i : items) {
            QVERIFY(i.menu->actions().contains(i.action));
            QCOMPARE(i.action->text(), i.caption);
            // The text the menu shows at the right of the caption.
            QCOMPARE(i.action->shortcut().toString(QKeySequence::NativeText), i.shortcut);
            if (i.tag != 0) {
                QCOMPARE(i.action->data().toInt(), i.tag);
            }
        }
    }

    void menuShortcutsAreTakenAndDoNothing() {
        ShowAndActivate(*w);
        // The menus' three, and Esc, which does something only in projector mode.
        QCOMPARE(w->findChildren<QShortcut*>().size(), 4);
        QPushButton* probe = w->Num8;
        probe->setFocus();
        for (const char* key : {"Ctrl+D", "Ctrl+Z", "Ctrl+H"}) {
            QSignalSpy activated(w->findChild<QShortcut*>(QString("Shortcut ") + key),
                                 &QShortcut::activated);
            QTest::keySequence(w.get(), QKeySequence(key));
            QCOMPARE(activated.size(), 1); // the key reached the shortcut, not a control
            QVERIFY(QApplication::activeModalWidget() == nullptr);
            QVERIFY(QApplication::activePopupWidget() == nullptr);
            QCOMPARE(w->Core.Engine.CylinderCount, 6);
        }
    }

    void idleLoopStepsOncePerDrawnFrame() {
        ShowAndActivate(*w);
        const long builds = w->SceneBuilds();
        const long frames = w->FramesDrawn();
        const int angle = w->View.CrankAngle;
        RunLoop(400);
        const long steps = w->SceneBuilds() - builds;
        QVERIFY2(steps > 5, qPrintable(QString("only %1 steps").arg(steps)));
        QVERIFY(steps <= w->FramesDrawn() - frames + 1);
        QCOMPARE(w->View.CrankAngle, int((angle + steps * 4) % 720));
    }

    void idleLoopRestsWhenStoppedOrBusy() {
        ShowAndActivate(*w);
        w->Drehung1->SetItemIndex(1);
        QVERIFY(!w->Running);
        RunLoop(100);
        const int angle = w->View.CrankAngle;
        const long builds = w->SceneBuilds();
        RunLoop(300);
        QCOMPARE(w->View.CrankAngle, angle);
        QCOMPARE(w->SceneBuilds(), builds);

        w->Busy = true;
        w->Drehung1->SetItemIndex(2);
        QVERIFY(w->Running);
        RunLoop(300);
        QCOMPARE(w->View.CrankAngle, angle);
        w->Busy = false;
        RunLoop(200);
        QVERIFY(w->View.CrankAngle != angle);
    }

    void engineTurnsBehindModalBox() {
        ShowAndActivate(*w);
        int angleWhenShown = -1;
        int angleWhenClosed = -1;
        bool wasModal = false;
        QTimer::singleShot(100, [&] { angleWhenShown = w->View.CrankAngle; });
        QTimer::singleShot(500, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr) {
                wasModal = true;
                angleWhenClosed = w->View.CrankAngle;
                QCOMPARE(box->windowTitle(), QString("Information"));
                QCOMPARE(box->text(),
                         QString("Mit OpenGL visualisierte Takte verschiedener V-Motoren."));
                QCOMPARE(box->buttons().size(), 1);
                QCOMPARE(box->icon(), QMessageBox::Information);
                box->accept();
            }
        });
        w->ber1Click(w->ber1);
        QVERIFY(wasModal);
        QVERIFY(angleWhenShown >= 0);
        QVERIFY2(angleWhenClosed != angleWhenShown, "the engine stood still behind the box");
    }

    void framesLeaveNoGlError() {
        ShowAndActivate(*w);
        for (int mode = 0; mode < 3; ++mode) {
            w->Darstellung1->SetItemIndex(mode);
            RunLoop(150);
            QCOMPARE(ViewGlError(*w), unsigned(GL_NO_ERROR));
        }
    }

    void facesStyleShadesTheBackground() {
        ShowAndActivate(*w);
        w->Drehung1->SetItemIndex(1);
        const QImage faces = GrabView(*w);
        SaveArtifact(faces, "window_faces");
        // The engine stands in the middle; the left edge is background from top to bottom.
        const QColor top = faces.pixelColor(2, 2);
        const QColor bottom = faces.pixelColor(2, faces.height() - 3);
        QVERIFY2(bottom.blue() > bottom.red() + 40, qPrintable(bottom.name()));
        QVERIFY2(bottom.lightness() > top.lightness() + 40,
                 qPrintable(top.name() + " " + bottom.name()));
        QVERIFY2(top.red() < 90 && std::abs(top.red() - top.blue()) < 10, qPrintable(top.name()));

        w->Darstellung1->SetItemIndex(1);
        const QImage lines = GrabView(*w);
        SaveArtifact(lines, "window_lines");
        QCOMPARE(lines.pixelColor(2, lines.height() - 3), QColor(Qt::black));
    }

    void mouseTrackingTurnsTheView() {
        ShowAndActivate(*w);
        w->Drehung1->SetItemIndex(1);
        RunLoop(50);
        QWindow* view = w->ViewSurface();
        // The pointer itself stays over the panel, so the X server sends no moves of its own.
        QCursor::setPos(w->Panel1->mapToGlobal(QPoint(60, 425)));
        RunLoop(50);
        const auto moveTo = [view](QPoint p) {
            QMouseEvent move(QEvent::MouseMove, p, view->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(view, &move);
        };
        moveTo({10, 10});
        QCOMPARE(w->View.ViewAngle, 0.0f); // tracking off: nothing pending
        QTest::mouseClick(w->Maus1, Qt::LeftButton, {}, QPoint(6, 7));
        QVERIFY(w->MouseTracking);
        moveTo({0, 0});
        QCOMPARE(w->View.ViewAngle, 90.0f);

        // Two moves before a frame: only the second turns the view.
        const TMatrix before = w->View.ViewMatrix;
        w->TrackMouse(view, {}, 0, 0);
        w->TrackMouse(view, {}, 515, 217);
        QCOMPARE(w->View.ViewAngle, 0.0f); // the second lies on the centre row
        QVERIFY(w->FramePending());
        RunLoopUntil([&] { return !w->FramePending(); });
        QVERIFY(MatrixNear(w->View.ViewMatrix, ToMat4(before)));

        w->TrackMouse(view, {}, 0, 0);
        QCOMPARE(w->View.ViewAngle, 90.0f);
        QCOMPARE(w->View.ViewAxis.x, -1.0f);
        QCOMPARE(w->View.ViewAxis.y, -1.0f);
    }

    // The view moved to another top-level window and back keeps its picture; a replaced
    // context (as after a graphics reset) has its scene built anew and draws the same.
    void pictureSurvivesANewParentOrContext_data() {
        QTest::addColumn<bool>("newContext");
        QTest::newRow("moved to another window and back") << false;
        QTest::newRow("context replaced") << true;
    }
    void pictureSurvivesANewParentOrContext() {
        QFETCH(bool, newContext);
        ShowAndActivate(*w);
        w->Drehung1->SetItemIndex(1);
        const QImage before = GrabView(*w);
        const long builds = w->SceneBuilds();
        if (newContext) {
            QVERIFY(w->ViewSurface()->ReplaceContext());
            QCOMPARE(w->SceneBuilds(), builds + 1);
        } else {
            QWidget other;
            other.resize(200, 200);
            w->ViewArea()->setParent(&other);
            other.show();
            RunLoop(100);
            w->ViewArea()->setParent(w->ClientArea());
            w->ViewArea()->show();
            w->FormResize();
        }
        RunLoop(100);
        QVERIFY(w->MakeCurrent());
        QVERIFY(glIsList(w->SceneList()));
        const QImage after = GrabView(*w);
        SaveArtifact(after, newContext ? "window_after_new_context" : "window_after_new_parent");
        QCOMPARE(after, before);
    }
};

KURBELSCHAU_TEST_MAIN(WindowTest)
#include "window_test.moc"
