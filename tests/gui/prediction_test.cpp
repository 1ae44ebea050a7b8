// SPDX-License-Identifier: MIT
// Predicting the firing order through the real window: the menu item and the answers by keys,
// right and wrong judged, two-digit numbers, and the window as it was once the exercise is left.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QStatusBar>

#include <memory>

#include "controls.h"
#include "cycle_chart_window.h"
#include "gui_support.h"
#include "main_window.h"
#include "pose.h"
#include "presentation.h"

using namespace gui_support;

namespace {

// What leaving the exercise must give back.
struct Shown {
    QString digit;
    bool stop = false;
    bool stopEnabled = false;
    bool statusBar = false;
    QSize size;
    int shortcuts = 0;
    bool running = false;
    int turning = 0;
    bool operator==(const Shown&) const = default;
};

Shown ShownBy(TOpenGL_box& w) {
    return {w.StaticText1->text(),
            w.CheckBox1->isChecked(),
            w.CheckBox1->isEnabled(),
            w.statusBar()->isVisible(),
            w.size(),
            int(w.findChildren<QShortcut*>().size()),
            w.Running,
            w.Drehung1->ItemIndex()};
}

// The key goes where a user's would: to the control that has the focus.
void Press(TOpenGL_box& w, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &w, key, modifiers);
}

// "Bewegung → Vorhersage" by its keys: Alt and the menu's letter, then the item's.
void TogglePrediction(TOpenGL_box& w) {
    const bool before = w.Vorhersage1->isChecked();
    Press(w, Qt::Key_G, Qt::AltModifier);
    QVERIFY(RunLoopUntil([&] { return w.Bewegung1->isVisible(); }));
    QTest::keyClick(w.Bewegung1, Qt::Key_R);
    QVERIFY(RunLoopUntil([&] { return !w.Bewegung1->isVisible(); }));
    QCOMPARE(w.Vorhersage1->isChecked(), !before);
}

void NextIgnition(TOpenGL_box& w) {
    Press(w, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
}

QString Count(int right, int questions) {
    return QCoreApplication::translate("Prediction", "%1 von %2 richtig").arg(right).arg(questions);
}

} // namespace

class PredictionTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TOpenGL_box> w;

private slots:
    void init() {
        w = std::make_unique<TOpenGL_box>();
        ShowAndActivate(*w);
    }
    void cleanup() { w.reset(); }

    // V6 clockwise: 1 fires at 120, 4 at 240, 2 at 360.
    void rightAndWrongAnswersAndLeaving() {
        w->Drehung1->SetItemIndex(TOpenGL_box::ItemNoTurn);
        w->Core.SetCrankAngle(100);
        w->Taktdiagramm1->trigger();
        const Shown before = ShownBy(*w);
        QVERIFY(!w->Vorhersage1->isChecked());

        TogglePrediction(*w);
        QVERIFY(w->CheckBox1->isChecked());
        QVERIFY(!w->CheckBox1->isEnabled());
        QVERIFY(w->statusBar()->isVisible());
        QVERIFY(w->ChartWindow()->Canvas->Moment().hideAhead);

        NextIgnition(*w);
        QCOMPARE(w->View.CrankAngle, 120);
        QVERIFY(w->PredictionNow().Pending());
        QCOMPARE(w->StaticText1->text(), QString("?"));
        QCOMPARE(w->ChartWindow()->Canvas->Moment().lastFired, 0);
        QVERIFY(w->ChartWindow()->Canvas->Moment().hideCursorAngle);

        Press(*w, Qt::Key_1);
        QVERIFY(w->PredictionNow().Last()->Right());
        QCOMPARE(w->StaticText1->text(), QString("1"));
        QVERIFY(!w->ChartWindow()->Canvas->Moment().hideCursorAngle);
        QCOMPARE(w->ChartWindow()->Canvas->Moment().lastFired, 1);
        QVERIFY(w->StatusText1->text().contains(Count(1, 1)));

        NextIgnition(*w);
        QCOMPARE(w->StaticText1->text(), QString("?"));
        Press(*w, Qt::Key_5, Qt::KeypadModifier);
        QCOMPARE(w->PredictionNow().Last()->answer, 5);
        QCOMPARE(w->PredictionNow().Last()->cylinder, 4);
        QCOMPARE(w->StaticText1->text(), QString("4"));
        QVERIFY(w->StatusText1->text().contains(Count(1, 2)));

        // A further start runs on to the next ignition, and halts there with the question.
        w->Drehung1->SetItemIndex(TOpenGL_box::ItemClockwise);
        QVERIFY(RunLoopUntil([&] { return w->PredictionNow().Pending(); }));
        QCOMPARE(w->View.CrankAngle, 360);
        QVERIFY(!w->Running);
        Press(*w, Qt::Key_2);
        QCOMPARE(w->PredictionNow().RightAnswers(), 2);
        QCOMPARE(w->PredictionNow().Questions(), 3);

        // An answer typed ahead sends the engine on and is judged where it halts.
        Press(*w, Qt::Key_5);
        QVERIFY(RunLoopUntil([&] { return w->PredictionNow().Questions() == 4; }));
        QCOMPARE(w->View.CrankAngle, 480);
        QVERIFY(w->PredictionNow().Last()->Right());

        w->Drehung1->SetItemIndex(TOpenGL_box::ItemNoTurn);
        w->Core.SetCrankAngle(100);
        TogglePrediction(*w);
        QCOMPARE(ShownBy(*w), before);
        QVERIFY(!w->ChartWindow()->Canvas->Moment().hideAhead);
        QCOMPARE(w->ChartWindow()->Canvas->Moment().lastFired, w->Core.LastFired());
        QCOMPARE(w->PredictionNow().Questions(), 0);
    }

    // With ten cylinders and more a 1 waits: for a second digit, or Enter for cylinder 1.
    void twoDigitNumbersInTheV12() {
        Press(*w, Qt::Key_2, Qt::AltModifier);
        QCOMPARE(w->Core.Engine.CylinderCount, 12);
        w->Drehung1->SetItemIndex(TOpenGL_box::ItemNoTurn);
        TogglePrediction(*w);
        for (int cylinder : {12, 1, 10}) {
            const int angle = engine::IgnitionAngle(w->Core.Engine, cylinder);
            w->Core.SetCrankAngle((angle + 719) % 720);
            NextIgnition(*w);
            QVERIFY(w->PredictionNow().Pending());
            Press(*w, Qt::Key_1);
            QVERIFY(w->PredictionNow().Pending());
            QCOMPARE(w->StaticText1->text(), QString("?"));
            Press(*w, cylinder == 1 ? Qt::Key_Return : Qt::Key(Qt::Key_0 + cylinder - 10));
            QVERIFY(!w->PredictionNow().Pending());
            QCOMPARE(w->PredictionNow().Last()->answer, cylinder);
            QVERIFY(w->PredictionNow().Last()->Right());
        }
        QCOMPARE(w->PredictionNow().RightAnswers(), 3);
    }

    // Projector mode hides the status line: its band asks and judges instead.
    void theProjectorsBandAsks() {
        w->Drehung1->SetItemIndex(TOpenGL_box::ItemNoTurn);
        w->Core.SetCrankAngle(100);
        TogglePrediction(*w);
        Press(*w, Qt::Key_F11);
        QVERIFY(RunLoopUntil([&] { return w->Presenting(); }));
        NextIgnition(*w);
        const QString band = w->PresentationParts()->Band()->text();
        QVERIFY2(band.contains(
                     QCoreApplication::translate(
                         "Prediction", "Welcher Zylinder zündet jetzt? Nummer tippen (1 bis %1).")
                         .arg(6)),
                 qPrintable(band));
        Press(*w, Qt::Key_1);
        QVERIFY(w->PresentationParts()->Band()->text().contains(Count(1, 1)));
    }

    // Left while it holds the engine at a halt: the engine turns on as before, and the ignition
    // stop is as it was set.
    void leavingAtAHaltTurnsOn() {
        w->CheckBox1->setChecked(false);
        w->Drehung1->SetItemIndex(TOpenGL_box::ItemClockwise);
        const Shown before = ShownBy(*w);
        TogglePrediction(*w);
        QVERIFY(RunLoopUntil([&] { return w->PredictionNow().Pending(); }));
        QVERIFY(!w->Running);
        TogglePrediction(*w);
        QVERIFY(w->Running);
        QVERIFY(!w->CheckBox1->isChecked());
        QCOMPARE(ShownBy(*w).digit, QString::number(w->Core.LastFired()));
        QCOMPARE(ShownBy(*w).statusBar, before.statusBar);
        QCOMPARE(ShownBy(*w).size, before.size);
    }
};

QTEST_MAIN(PredictionTest)
#include "prediction_test.moc"
