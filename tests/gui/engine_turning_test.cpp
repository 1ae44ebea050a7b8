// SPDX-License-Identifier: MIT
// The turning engine in the real window: ignition indicator and stop, layout changes, and a
// picture of the engine at a known crank angle.

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <cmath>
#include <memory>
#include <numbers>

#include "controls.h"
#include "gui_support.h"
#include "main_window.h"
#include "phase.h"
#include "pose.h"

using namespace gui_support;

namespace {

// Cylinders of a layout whose phase lies in the ignition window at this crank angle.
// What the indicator must name after the layout or angle was set from outside.
int FiredLast(int cylinders, int crankAngle, int stepWidth, bool clockwise) {
    engine::EngineState e;
    e.SetLayout(cylinders);
    e.StepWidth = stepWidth;
    return engine::LastFired(e, crankAngle, clockwise);
}

QList<int> Firing(int cylinders, int crankAngle, int stepWidth) {
    engine::EngineState e;
    e.SetLayout(cylinders);
    QList<int> firing;
    for (int k = 1; k <= cylinders; ++k) {
        const int phase = engine::CylinderPhase(e, crankAngle, static_cast<std::int16_t>(k));
        if (engine::InIgnitionWindow(phase, stepWidth)) {
            firing.append(k);
        }
    }
    return firing;
}

// A point at `height` along the axis of cylinder k (V6, first bank 1..3), in the scene frame.
struct ScenePoint {
    double x, y, z;
};
ScenePoint OnCylinderAxis(int k, double height, double across = 0) {
    constexpr int throws = 3;
    const bool first = k <= throws;
    const int throwIndex = first ? k : k - throws;
    const double half = 60.0 * std::numbers::pi / 180.0; // half the V6 bank angle
    const double s = first ? std::sin(half) : -std::sin(half);
    const double c = std::cos(half);
    const double z = 18.0 * throwIndex - 9.0 * throws - (first ? 16.0 : 12.0);
    // Axis (s, c); `across` moves at right angles to it within the bank plane.
    return {height * s + across * c, -10.0 + height * c - across * s, z};
}

// Parts overlap, so a colour is looked for in a small neighbourhood of the projected point
// rather than at the one pixel.
constexpr int PartRadius = 6;
// A column is 10 model units across, some 60 pixels at the zoom of the start. Over its piston's
// green crown it blends to yellow-green; pure yellow shows where its wall stands clear.
constexpr int ColumnRadius = 32;
constexpr int YellowReach = 60;

bool AnyNear(const QImage& image, QPoint p, int radius, bool (*colour)(const QColor&)) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (image.rect().contains(q) && colour(image.pixelColor(q))) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class EngineTurningTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TOpenGL_box> w;

private slots:
    void init() {
        w = std::make_unique<TOpenGL_box>();
        ShowAndActivate(*w);
    }
    void cleanup() { w.reset(); }

    void ignitionStopHaltsWithKeineSelectedAndFocused() {
        QTest::mouseClick(w->CheckBox1, Qt::LeftButton, {}, QPoint(6, 8));
        QVERIFY(w->CheckBox1->isChecked());
        QVERIFY(RunLoopUntil([&] { return !w->Running; }));
        const int stopAngle = w->View.CrankAngle;
        const QList<int> firing = Firing(6, stopAngle, w->Core.Engine.StepWidth);
        QCOMPARE(firing.size(), 1);
        QCOMPARE(w->StaticText1->text(), QString::number(firing.first()));
        QCOMPARE(w->Drehung1->ItemIndex(), 1);
        QVERIFY(w->Drehung1->isAncestorOf(QApplication::focusWidget()));
        RunLoop(100);
        QCOMPARE(w->View.CrankAngle, stopAngle); // it stays stopped

        // Choosing a direction again moves on, out of the window, without stopping at once.
        QTest::mouseClick(w->Drehung1->Item(2), Qt::LeftButton, {}, QPoint(6, 7));
        QVERIFY(w->Running);
        QVERIFY(RunLoopUntil([&] { return w->View.CrankAngle != stopAngle; }));
        QVERIFY(w->Running);
        const int moved = (w->View.CrankAngle - stopAngle + 720) % 720;
        QVERIFY(moved > 0 && moved < 120 && moved % 4 == 0);
        // The next stop is the next cylinder in firing order, a firing interval later.
        QVERIFY(RunLoopUntil([&] { return !w->Running; }));
        QCOMPARE(w->View.CrankAngle, (stopAngle + 120) % 720);
    }

    // After an ignition stop the engine stands with "&keine" chosen; a layout change builds the
    // scene at the same angle and the indicator names the new layout's cylinder that fired last
    // there. An ignition found there takes the focus to the direction group again, while the
    // engine keeps standing and the group's own handler does not run a second time.
    void layoutChangeWhileStoppedByTheIgnitionStop_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("cylinders");
        QTest::addColumn<bool>("atAnIgnition"); // angle moved to an ignition of the new layout
        QTest::newRow("V6 again at its stop") << int(Qt::Key_6) << 6 << false;
        QTest::newRow("V8 at a V8 ignition") << int(Qt::Key_8) << 8 << true;
        QTest::newRow("V12 meets no window at step 4") << int(Qt::Key_2) << 12 << false;
    }
    void layoutChangeWhileStoppedByTheIgnitionStop() {
        QFETCH(int, key);
        QFETCH(int, cylinders);
        QFETCH(bool, atAnIgnition);
        QTest::mouseClick(w->CheckBox1, Qt::LeftButton, {}, QPoint(6, 8));
        QVERIFY(RunLoopUntil([&] { return !w->Running; }));
        const int step = w->Core.Engine.StepWidth;
        if (atAnIgnition) {
            for (int a = 0; a < 720; a += step) {
                if (Firing(cylinders, a, step).size() == 1) {
                    w->View.CrankAngle = a;
                    break;
                }
            }
        }
        const QList<int> firing = Firing(cylinders, w->View.CrankAngle, step);
        QTest::keyClick(w.get(), Qt::Key_O, Qt::AltModifier); // focus away, to the zoom bar
        QVERIFY(RunLoopUntil([&] { return w->Maszstab1->hasFocus(); }));
        QSignalSpy directionClicks(w->Drehung1, &RadioGroup::Click);

        QTest::keyClick(w.get(), Qt::Key(key), Qt::AltModifier);

        QCOMPARE(w->Core.Engine.CylinderCount, cylinders);
        QCOMPARE(w->StaticText1->text(),
                 QString::number(FiredLast(cylinders, w->View.CrankAngle, step, w->Clockwise)));
        if (!firing.isEmpty()) {
            QCOMPARE(w->StaticText1->text(), QString::number(firing.first()));
        }
        QVERIFY(RunLoopUntil([&] {
            return w->Drehung1->isAncestorOf(QApplication::focusWidget()) != firing.isEmpty();
        }));
        QCOMPARE(w->Maszstab1->hasFocus(), firing.isEmpty());
        QVERIFY(!w->Running);
        QCOMPARE(w->Drehung1->ItemIndex(), int(TOpenGL_box::ItemNoTurn));
        QCOMPARE(directionClicks.size(), 0);
        const int angle = w->View.CrankAngle;
        RunLoop(100);
        QCOMPARE(w->View.CrankAngle, angle);
    }

    // A layout change names at once the new layout's cylinder that fired last, never a number
    // of the old layout, and the ignition stop halts in layouts whose steps jump the window.
    void indicatorNamesACylinderOfTheNewLayout() {
        w->Drehung1->SetItemIndex(1);
        constexpr int step = 18;
        w->ScrollBar1->setValue(2);
        QCOMPARE(w->Core.Engine.StepWidth, step);
        // A crank angle at which a V12 cylinder above 4 fires.
        int angle = -1;
        int v12 = 0;
        for (int a = 0; a < 720 && angle < 0; a += step) {
            const QList<int> f12 = Firing(12, a, step);
            if (!f12.isEmpty() && f12.first() > 4) {
                angle = a;
                v12 = f12.first();
            }
        }
        QVERIFY(angle >= 0);
        w->View.CrankAngle = angle;
        w->V1260Spreizwinkel1->trigger();
        QCOMPARE(w->StaticText1->text(), QString::number(v12));
        w->V490Spreizwinkel1->trigger();
        QCOMPARE(w->Core.Engine.CylinderCount, 4);
        QCOMPARE(w->StaticText1->text(), QString::number(FiredLast(4, angle, step, true)));
        QVERIFY(w->StaticText1->text().toInt() <= 4);

        // The V4 at step 4 lands in no window; the stop halts just past top dead centre.
        w->ScrollBar1->setValue(0);
        QTest::mouseClick(w->CheckBox1, Qt::LeftButton, {}, QPoint(6, 8));
        const int from = w->View.CrankAngle;
        w->Drehung1->SetItemIndex(2);
        QVERIFY(RunLoopUntil([&] { return !w->Running; }));
        QVERIFY(w->View.CrankAngle != from);
        QCOMPARE(w->StaticText1->text(),
                 QString::number(FiredLast(4, w->View.CrankAngle, 4, true)));
        QCOMPARE(w->Drehung1->ItemIndex(), int(TOpenGL_box::ItemNoTurn));
    }

    void pictureShowsThePartsWhereTheyBelong() {
        w->Drehung1->SetItemIndex(1);
        w->View.CrankAngle = 0;
        w->V6120Spreizwinkel1->trigger(); // rebuilds at crank angle 0: cylinder 6 fires
        QCOMPARE(w->StaticText1->text(), QString("6"));
        QImage picture = GrabView(*w);

        struct Expect {
            const char* what;
            ScenePoint at;
            bool (*colour)(const QColor&);
            int radius = PartRadius;
        };
        const Expect expected[] = {
            // The gear's outer face, at z = 30 in the scene frame, above the crank axis.
            {"blue gear", {0, -10 + 12, 30}, IsBlue},
            // Cylinder 6 at top dead centre fires: its column (crown 30 up to the head at 32).
            {"yellow column of cylinder 6", OnCylinderAxis(6, 31), IsYellow, ColumnRadius},
            // Cylinder 1, far from its top dead centre, shows its piston's skirt.
            {"green piston 1", OnCylinderAxis(1, 17.0, 3.5), IsGreen},
            // Cylinder 4's rod shank, halfway between its eyes.
            {"red rod 4", OnCylinderAxis(4, 8.0, 1.0), IsRed},
        };
        QImage marked = picture.convertToFormat(QImage::Format_RGB32);
        QPainter painter(&marked);
        painter.setPen(Qt::white);
        for (const Expect& e : expected) {
            const QPoint p = ProjectToView(*w, e.at.x, e.at.y, e.at.z);
            painter.drawEllipse(p, 4, 4);
        }
        painter.end();
        SaveArtifact(marked, "engine_v6_at_0_marked");
        for (const Expect& e : expected) {
            const QPoint p = ProjectToView(*w, e.at.x, e.at.y, e.at.z);
            QVERIFY2(AnyNear(picture, p, e.radius, e.colour),
                     qPrintable(QString("%1 at %2,%3: %4")
                                    .arg(e.what)
                                    .arg(p.x())
                                    .arg(p.y())
                                    .arg(picture.pixelColor(p).name())));
        }
        // The flash shows on the firing cylinder only: every yellow pixel lies near its column.
        const QPoint column6 =
            ProjectToView(*w, expected[1].at.x, expected[1].at.y, expected[1].at.z);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (IsYellow(picture.pixelColor(x, y))) {
                    QVERIFY2((QPoint(x, y) - column6).manhattanLength() < YellowReach,
                             qPrintable(QString("yellow at %1,%2").arg(x).arg(y)));
                }
            }
        }
    }
};

KURBELSCHAU_TEST_MAIN(EngineTurningTest)
#include "engine_turning_test.moc"
