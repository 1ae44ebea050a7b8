// SPDX-License-Identifier: MIT
// The commands for a lesson through the real window: stepping and jumping by their shortcuts
// with any panel control focused, the ignition while stepping, the slow paces, the cylinder
// numbers, the status line, the colour-blind palette, the start view again, the whole engine
// fitted in and the help.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTextBrowser>

#include <cstdlib>
#include <memory>

#include "controls.h"
#include "gui_support.h"
#include "help_window.h"
#include "main_window.h"
#include "pose.h"

using namespace gui_support;

namespace {

// The engine standing at `angle` in the V6, clockwise or back.
void StandAt(TOpenGL_box& w, int angle, bool clockwise) {
    w.Drehung1->SetItemIndex(clockwise ? TOpenGL_box::ItemClockwise
                                       : TOpenGL_box::ItemAnticlockwise);
    w.Drehung1->SetItemIndex(TOpenGL_box::ItemNoTurn);
    w.Core.SetCrankAngle(angle);
}

// Levels (summed over the channels) by which the background at the view's edge may differ
// between two zooms: it is lit at its corners, which lie at the zoom's bounds, so its shade
// shifts by a few levels; a part of the engine differs by far more.
constexpr int EdgeTolerance = 30;

int Digit(const TOpenGL_box& w) {
    return w.StaticText1->text().toInt();
}

} // namespace

class TeachingTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TOpenGL_box> w;

private slots:
    void init() {
        w = std::make_unique<TOpenGL_box>();
        ShowAndActivate(*w);
    }
    void cleanup() { w.reset(); }

    // V6: cylinder 6 fires at 0, 1 at 120, 4 at 240; backwards the order runs 1-6-3-5-2-4.
    void shortcutsFromAKnownState_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("clockwise");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("digit");
        QTest::newRow("degree forward") << "Ctrl+Right" << true << 116 << 117 << 6;
        QTest::newRow("degree back onto 1") << "Ctrl+Left" << true << 121 << 120 << 1;
        QTest::newRow("degree back off 1") << "Ctrl+Left" << true << 120 << 119 << 6;
        QTest::newRow("degree forward short of 1") << "Ctrl+Right" << true << 118 << 119 << 6;
        QTest::newRow("next ignition") << "Ctrl+Shift+Right" << true << 37 << 120 << 1;
        QTest::newRow("previous ignition") << "Ctrl+Shift+Left" << true << 37 << 0 << 6;
        QTest::newRow("at an ignition, the next") << "Ctrl+Shift+Right" << true << 120 << 240 << 4;
        QTest::newRow("backwards, degree forward") << "Ctrl+Right" << false << 125 << 124 << 4;
        QTest::newRow("backwards, next ignition") << "Ctrl+Shift+Right" << false << 300 << 240 << 4;
        QTest::newRow("backwards, previous") << "Ctrl+Shift+Left" << false << 300 << 360 << 2;
    }
    void shortcutsFromAKnownState() {
        QFETCH(QString, key);
        QFETCH(bool, clockwise);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, digit);
        StandAt(*w, from, clockwise);
        QTest::keySequence(w.get(), QKeySequence(key));
        QCOMPARE(w->View.CrankAngle, to);
        QCOMPARE(Digit(*w), digit);
        QCOMPARE(w->Core.Pose().CrankAngle, to); // the picture follows
        QVERIFY(!w->Running);
    }

    // A running engine stops first, as "keine" does; the key reaches the window whichever
    // panel control has the focus.
    void stepStopsTheEngineWithAnyControlFocused() {
        QList<QWidget*> controls = {w->Darstellung1->findChildren<QAbstractButton*>().first(),
                                    w->Maszstab1,
                                    w->Maus1,
                                    w->Num4,
                                    w->ScrollBar1,
                                    w->CheckBox1,
                                    w->Drehung1->findChildren<QAbstractButton*>().last()};
        for (QWidget* control : controls) {
            w->Drehung1->SetItemIndex(TOpenGL_box::ItemClockwise);
            QVERIFY(w->Running);
            control->setFocus();
            QVERIFY(RunLoopUntil([&] { return control->hasFocus(); }));
            RunLoop(30);
            const int before = w->View.CrankAngle;
            QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+Right"));
            QVERIFY2(!w->Running, qPrintable(control->objectName()));
            QCOMPARE(w->Drehung1->ItemIndex(), int(TOpenGL_box::ItemNoTurn));
            QCOMPARE(w->View.CrankAngle, (before + 1) % 720);
        }
    }

    // Over cylinder 1's ignition and back, with the ignition stop on: one stop, taken once.
    void steppingOverAnIgnitionBothWays() {
        StandAt(*w, 116, true);
        QTest::mouseClick(w->CheckBox1, Qt::LeftButton, {}, QPoint(6, 8));
        QVERIFY(w->CheckBox1->isChecked());
        w->Maszstab1->setFocus();
        QList<int> digits;
        for (int i = 0; i < 8; ++i) {
            QTest::keySequence(w.get(), QKeySequence("Ctrl+Right"));
            digits << Digit(*w);
        }
        QCOMPARE(digits, (QList<int>{6, 6, 6, 1, 1, 1, 1, 1})); // fired at 360, not at 359
        QVERIFY(w->Drehung1->isAncestorOf(QApplication::focusWidget()));
        w->Maszstab1->setFocus();
        for (int i = 0; i < 8; ++i) {
            QTest::keySequence(w.get(), QKeySequence("Ctrl+Left"));
        }
        QCOMPARE(w->View.CrankAngle, 116);
        QCOMPARE(Digit(*w), 6);
        QVERIFY(w->Maszstab1->hasFocus()); // going back fires nothing, stops nothing
    }

    // A slow pace moves by degrees as time passes, not by the step width per frame, and stops
    // at an ignition like any animation; one step per frame again when switched off.
    void slowPaceTurnsByDegreesAndGoesBack() {
        StandAt(*w, 0, true);
        w->TempoLangsam1->trigger();
        QVERIFY(w->TempoLangsam1->isChecked());
        w->Drehung1->SetItemIndex(TOpenGL_box::ItemClockwise);
        QList<int> angles;
        QVERIFY(RunLoopUntil([&] {
            if (angles.isEmpty() || angles.last() != w->View.CrankAngle) {
                angles << w->View.CrankAngle;
            }
            return w->View.CrankAngle >= 60;
        }));
        bool offGrid = false;
        for (int a : angles) {
            offGrid |= a % 4 != 0;
        }
        QVERIFY2(offGrid, "a 6 s cycle moves about 2 degrees a frame, off the 4-degree grid");
        QTest::mouseClick(w->CheckBox1, Qt::LeftButton, {}, QPoint(6, 8));
        QVERIFY(RunLoopUntil([&] { return !w->Running; }));
        QCOMPARE(Digit(*w), 1); // the next ignition after 60 degrees
        w->TempoBild1->trigger();
        w->CheckBox1->setChecked(false);
        w->ScrollBar1->setValue(1);
        w->Drehung1->SetItemIndex(TOpenGL_box::ItemClockwise);
        const int from = w->View.CrankAngle;
        QVERIFY(RunLoopUntil([&] { return w->View.CrankAngle != from; }));
        QCOMPARE((w->View.CrankAngle - from + 720) % 720 % 12, 0);
    }

    void cylinderNumbersAppearWhereTheCylindersAre() {
        StandAt(*w, 0, true);
        const QImage plain = GrabView(*w);
        w->Zylindernummern1->trigger();
        const QImage labelled = GrabView(*w);
        SaveArtifact(labelled, "teaching_cylinder_numbers");
        const auto labels = core::CylinderLabels(w->Core.Pose(), w->View, w->Core.LastFired(),
                                                 labelled.width(), labelled.height());
        QCOMPARE(int(labels.size()), 6);
        for (const core::CylinderLabel& l : labels) {
            // A label's edge, one pixel inside its dark frame: paper, or yellow for the one
            // that fired last (6 at the start angle).
            const QColor c = labelled.pixelColor(int(l.x), int(l.y) - 12);
            if (l.cylinder == 6) {
                QVERIFY2(IsYellow(c), qPrintable(c.name()));
            } else {
                QVERIFY2(c.red() > 220 && c.green() > 220 && c.blue() > 220, qPrintable(c.name()));
            }
        }
        w->Zylindernummern1->trigger();
        QCOMPARE(GrabView(*w), plain); // off again: the picture as before
    }

    void statusLineTellsAngleAndStroke() {
        StandAt(*w, 240, true);
        const QSize client = w->ClientArea()->size();
        w->Statuszeile1->trigger();
        QVERIFY(w->statusBar()->isVisible());
        QCOMPARE(w->ClientArea()->size(), client); // the view keeps its size
        // At its ignition the cylinder stands at top dead centre, a degree before it the
        // cylinder before it is in its power stroke.
        QCOMPARE(w->StatusText1->text(),
                 QString::fromUtf8("Kurbelwinkel 240°   ·   zuletzt gezündet: Zylinder 4, "
                                   "Zünd-OT (Phase 360°)"));
        QTest::keySequence(w.get(), QKeySequence("Ctrl+Right"));
        QCOMPARE(w->StatusText1->text(),
                 QString::fromUtf8("Kurbelwinkel 241°   ·   zuletzt gezündet: Zylinder 4, "
                                   "Arbeiten (Phase 361°)"));
        QTest::keySequence(w.get(), QKeySequence("Ctrl+Left"));
        QTest::keySequence(w.get(), QKeySequence("Ctrl+Left"));
        QCOMPARE(w->StatusText1->text(),
                 QString::fromUtf8("Kurbelwinkel 239°   ·   zuletzt gezündet: Zylinder 1, "
                                   "Arbeiten (Phase 479°)"));
        w->Statuszeile1->trigger();
        QVERIFY(!w->statusBar()->isVisible());
    }

    // The colour-blind palette recolours the gas columns and the chart at once, and only
    // while it is chosen; the standard colours come back exactly.
    void colourBlindPaletteIsSwitchedOnAndOff() {
        StandAt(*w, 100, true);
        const QImage standard = GrabView(*w);
        QVERIFY(!w->Farbsehschwaeche1->isChecked());
        w->Farbsehschwaeche1->trigger();
        QCOMPARE(w->Core.Palette(), engine::Palette::ColourBlind);
        const engine::CylinderPose& first = w->Core.Pose().Cylinders[1];
        QCOMPARE(first.Colour,
                 engine::PhaseColourBytes(first.Phase, true, engine::Palette::ColourBlind));
        QVERIFY(GrabView(*w) != standard);
        w->Farbsehschwaeche1->trigger();
        QCOMPARE(w->Core.Palette(), engine::Palette::Standard);
        QCOMPARE(GrabView(*w), standard);
    }

    void resetViewGivesTheStartPictureBack() {
        StandAt(*w, 0, true);
        const QImage start = GrabView(*w);
        for (QPushButton* b : {w->Num7, w->Num3, w->Num6}) {
            b->click();
            GrabView(*w);
        }
        w->Maszstab1->setValue(20);
        QVERIFY(GrabView(*w) != start);
        QTest::keySequence(w.get(), QKeySequence("Ctrl+Home"));
        QCOMPARE(w->Maszstab1->value(), 44);
        QCOMPARE(GrabView(*w), start);
    }

    // At a size the start zoom cuts the engine off, "Einpassen" shows all of it: the view's
    // edges show nothing but the background, as with the engine drawn tiny; the turn stays.
    void fitViewShowsTheWholeEngine() {
        w->resize(1280, 800);
        RunLoopUntil([this] { return w->View.ViewRect.Width > 1000; });
        StandAt(*w, 100, true);
        w->Num8->click();
        GrabView(*w);
        const TMatrix turn = w->View.ViewMatrix;
        w->Maszstab1->setValue(100);
        const QImage empty = GrabView(*w);

        QTest::keySequence(w.get(), QKeySequence("Ctrl+E"));
        QVERIFY(w->Maszstab1->value() != 100);
        QCOMPARE(static_cast<float>(w->Maszstab1->value()), w->View.Zoom);
        QCOMPARE(w->View.ViewMatrix, turn);
        const QImage fitted = GrabView(*w);
        SaveArtifact(fitted, "fit_to_view_1280x800");
        const auto edgeDiffers = [&](int x, int y) {
            const QColor a = empty.pixelColor(x, y);
            const QColor b = fitted.pixelColor(x, y);
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                       std::abs(a.blue() - b.blue()) >
                   EdgeTolerance;
        };
        int differing = 0;
        for (int x = 0; x < fitted.width(); ++x) {
            differing += edgeDiffers(x, 0) + edgeDiffers(x, fitted.height() - 1);
        }
        for (int y = 0; y < fitted.height(); ++y) {
            differing += edgeDiffers(0, y) + edgeDiffers(fitted.width() - 1, y);
        }
        QCOMPARE(differing, 0);
        QVERIFY(fitted != empty);
    }

    // Every key the window answers to is named in the help, collected from the window itself.
    void helpListsEveryShortcut() {
        QTest::keyClick(w.get(), Qt::Key_F1);
        QVERIFY(w->Help() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(w->Help()));
        const QString help = static_cast<HelpWindow*>(w->Help())->Text->toPlainText();
        QStringList keys;
        for (QMenu* menu : w->findChildren<QMenu*>()) {
            for (QAction* a : menu->actions()) {
                keys << a->shortcut().toString(QKeySequence::NativeText);
            }
        }
        for (QShortcut* s : w->findChildren<QShortcut*>()) {
            keys << s->key().toString(QKeySequence::NativeText);
        }
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            keys << QKeySequence::mnemonic(b->text()).toString(QKeySequence::NativeText);
        }
        for (QGroupBox* g : w->findChildren<QGroupBox*>()) {
            keys << QKeySequence::mnemonic(g->title()).toString(QKeySequence::NativeText);
        }
        keys.removeAll(QString());
        QVERIFY(keys.size() > 20);
        for (const QString& key : keys) {
            QVERIFY2(help.contains(key), qPrintable(key + " is missing from the help"));
        }
        for (const char* word :
             {"Ansaugen", "Verdichten", "Arbeiten", "Ausstoßen", "Zündstopp", "QT_SCALE_FACTOR"}) {
            QVERIFY2(help.contains(QString::fromUtf8(word)), word);
        }
        QVERIFY(!w->Maszstab1->toolTip().isEmpty());
    }

    // The help opens beside the window, hiding nothing of it, and Esc puts it away whichever of
    // its parts has the keyboard.
    void helpOpensBesideTheWindowAndEscClosesIt() {
        QTest::keyClick(w.get(), Qt::Key_F1);
        QWidget* help = w->Help();
        QVERIFY(help != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QCOMPARE(help->frameGeometry().left(), w->frameGeometry().right() + 1);
        QCOMPARE(help->frameGeometry().top(), w->frameGeometry().top());
        QVERIFY(w->screen()->availableGeometry().contains(help->frameGeometry()));
        auto* text = static_cast<HelpWindow*>(help)->Text;
        for (QWidget* focused :
             {static_cast<QWidget*>(text), static_cast<QWidget*>(text->verticalScrollBar())}) {
            help->show();
            help->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(help));
            focused->setFocus();
            QTest::keyClick(focused, Qt::Key_Escape);
            QVERIFY(RunLoopUntil([help] { return !help->isVisible(); }));
            QVERIFY(w->isVisible());
        }
    }

    // The gas colours by stroke, the flash and the burning charge named within them.
    void helpShowsTheFourStrokesWithTheirColours() {
        const QString help = HelpWindow::HelpHtml(*w);
        const qsizetype section = help.indexOf(QString::fromUtf8("Farben der Gassäulen"));
        QVERIFY(section > 0);
        for (const char* row : {"<b>Ansaugen</b>", "0°–180°", "<b>Verdichten</b>", "180°–360°",
                                "<b>Arbeiten</b>", "360°–540°", "Zündblitz", "340°–380°",
                                "Verbrennung", "380°–480°", "<b>Ausstoßen</b>", "540°–720°"}) {
            QVERIFY2(help.indexOf(QString::fromUtf8(row), section) > section, row);
        }
    }

    // A colleague reads the lesson first; the list of keys follows it.
    void helpStartsWithTheLesson() {
        const QString help = HelpWindow::HelpHtml(*w);
        const qsizetype lesson = help.indexOf(QString("Eine Stunde zur Zündfolge"));
        QVERIFY(lesson > 0);
        for (const char* later : {"<h3>Bedienfeld</h3>", "<h3>Menüs</h3>"}) {
            QVERIFY2(help.indexOf(QString::fromUtf8(later)) > lesson, later);
        }
        for (const char* part :
             {"Was das Modell zeigt", "Ventilüberschneidung", "Das Taktdiagramm lesen"}) {
            QVERIFY2(help.contains(QString::fromUtf8(part)), part);
        }
    }
};

KURBELSCHAU_TEST_MAIN(TeachingTest)
#include "teaching_test.moc"
