// SPDX-License-Identifier: MIT
// The working-cycle chart window beside the real main window: the menu item that opens it, the
// shortcuts with the chart focused, how it follows the engine, the crank angle chosen in it
// with the mouse, and a picture of it.

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "controls.h"
#include "crank_star_canvas.h"
#include "cycle_chart_window.h"
#include "gui_support.h"
#include "main_window.h"
#include "pose.h"

using namespace gui_support;

namespace {

constexpr int Cycle = engine::WorkingCycle;

// Every key a window answers to: the shortcuts of the actions it holds or is reached through,
// its key shortcuts, and the Alt+letter of every underlined caption in it (not counting the
// items of its menus, which answer only while the menu is open).
std::multimap<QString, QString> KeysOf(QWidget* window) {
    std::multimap<QString, QString> keys;
    const auto add = [&](const QKeySequence& key, const QString& owner) {
        if (!key.isEmpty()) {
            keys.emplace(key.toString(QKeySequence::PortableText), owner);
        }
    };
    QList<QAction*> actions = window->actions();
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        actions += menu->actions();
    }
    for (QAction* a : actions) {
        add(a->shortcut(), a->objectName());
    }
    for (QShortcut* s : window->findChildren<QShortcut*>()) {
        add(s->key(), s->objectName());
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        add(QKeySequence::mnemonic(b->text()), b->objectName());
    }
    for (QGroupBox* g : window->findChildren<QGroupBox*>()) {
        add(QKeySequence::mnemonic(g->title()), g->objectName());
    }
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        for (QAction* menu : main->menuBar()->actions()) {
            add(QKeySequence::mnemonic(menu->text()), menu->text());
        }
    }
    return keys;
}

void ExpectNoClash(const std::multimap<QString, QString>& keys) {
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        QVERIFY2(keys.count(it->first) == 1,
                 qPrintable(it->first + " is taken twice, one of them by " + it->second));
    }
}

// Counts the paint events a widget gets.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    long Paints() const { return paints_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints_;
        }
        return false;
    }

private:
    long paints_ = 0;
};

// The texts of the chart's background that read `text`.
std::vector<const chart::Shape*> TextsReading(const chart::ChartScene& scene,
                                              const std::string& text) {
    std::vector<const chart::Shape*> found;
    for (const chart::Shape& s : scene.background) {
        if (s.kind == chart::ShapeKind::Text && s.text == text) {
            found.push_back(&s);
        }
    }
    return found;
}

// Every row's number and throw are drawn whole inside its label, side by side or one above
// the other, and the throw's name is legible.
void ExpectThrowsNamed(const CycleChartCanvas& canvas, const QString& where) {
    const chart::ChartScene scene = canvas.Scene();
    const chart::ChartGeometry& g = canvas.Geometry();
    const chart::ChartData& data = canvas.Data();
    for (int row = 0; row < int(data.rows.size()); ++row) {
        const chart::ChartRow& r = data.rows[row];
        const std::string pinText = "Zapfen " + std::to_string(r.crankPin);
        const QString what = where + QString(", cylinder %1").arg(r.cylinder);
        const chart::Rect label = g.Label(row);
        const chart::Shape* pin = nullptr;
        for (const chart::Shape* s : TextsReading(scene, pinText)) {
            if (label.contains(s->box)) {
                pin = s;
            }
        }
        QVERIFY2(pin != nullptr, qPrintable(what + " names no throw"));
        const chart::Shape* number = nullptr;
        for (const chart::Shape* s : TextsReading(scene, std::to_string(r.cylinder))) {
            if (label.contains(s->box)) {
                number = s;
            }
        }
        QVERIFY2(number != nullptr, qPrintable(what + " has no number"));
        for (const chart::Shape* s : {pin, number}) {
            QVERIFY2(chart::TextWidth(s->text, s->font) <= s->box.width() + 0.01,
                     qPrintable(what + ": " + QString::fromStdString(s->text) + " too wide"));
            QVERIFY2(chart::LineHeight(s->font) <= s->box.height() + 0.01,
                     qPrintable(what + ": " + QString::fromStdString(s->text) + " too high"));
        }
        QVERIFY2(!pin->box.intersects(number->box), qPrintable(what + ": the texts overlap"));
        QVERIFY2(pin->font.pixels >= 7, qPrintable(what + ": throw in tiny letters"));
    }
}

void Activate(QWidget* window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

class CycleChartTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TOpenGL_box> w;

    CycleChartWindow* OpenChart() {
        w->Taktdiagramm1->trigger();
        CycleChartWindow* chart = w->ChartWindow();
        if (chart == nullptr || !QTest::qWaitForWindowExposed(chart)) {
            qWarning("the chart window did not show");
        }
        return chart;
    }

    // The engine standing at `angle` in `cylinders`, rebuilt there as a layout change does.
    void StandAt(int cylinders, int angle) {
        w->Drehung1->SetItemIndex(TOpenGL_box::ItemNoTurn);
        w->View.CrankAngle = angle;
        for (QAction* a : w->Zylinderanordnung1->actions()) {
            if (a->data().toInt() == cylinders) {
                a->trigger();
            }
        }
    }

    const chart::ChartMoment& Moment() { return w->ChartWindow()->Canvas->Moment(); }
    const chart::ChartData& Data() { return w->ChartWindow()->Canvas->Data(); }
    const chart::ChartGeometry& Geometry() { return w->ChartWindow()->Canvas->Geometry(); }

    // The canvas point over `angle` (a whole pixel, so near it where a degree is narrower
    // than a pixel) at height y.
    QPoint Over(double angle, double y) { return QPointF(Geometry().X(angle + 0.5), y).toPoint(); }

    // The engine stands at the angle a mouse at `x` chooses, and the digit and the chart show
    // the truth about it.
    void ExpectStandingAt(int x) {
        const int angle = Geometry().AngleAt(x);
        QCOMPARE(w->View.CrankAngle, angle);
        QVERIFY(!w->Running);
        QCOMPARE(w->Drehung1->ItemIndex(), int(TOpenGL_box::ItemNoTurn));
        QCOMPARE(w->Core.LastFired(),
                 engine::LastIgnition(w->Core.Engine, angle, w->Clockwise).cylinder);
        QCOMPARE(w->StaticText1->text(), QString::number(w->Core.LastFired()));
        QCOMPARE(Moment().crankAngle, angle);
        QCOMPARE(Moment().lastFired, w->Core.LastFired());
    }

private slots:
    void init() {
        w = std::make_unique<TOpenGL_box>();
        ShowAndActivate(*w);
    }
    void cleanup() { w.reset(); }

    void menuHoldsTheCheckableItemBeforeHilfe() {
        const QList<QAction*> menus = w->MainMenu1->actions();
        QCOMPARE(menus.size(), 6);
        QCOMPARE(menus[3]->text(), QString("&Ansicht"));
        QCOMPARE(menus[3]->menu(), w->Ansicht1);
        QCOMPARE(menus[5]->menu(), w->Hilfe1);
        QCOMPARE(w->Ansicht1->actions().first(), w->Taktdiagramm1);
        QCOMPARE(w->Taktdiagramm1->text(), QString("&Taktdiagramm"));
        QVERIFY(w->Taktdiagramm1->isCheckable());
        QVERIFY(!w->Taktdiagramm1->isChecked());
        QCOMPARE(w->ChartWindow(), nullptr); // nothing is made before it is asked for
    }

    void noKeyIsTakenTwice() {
        CycleChartWindow* chart = OpenChart();
        QVERIFY(chart != nullptr);
        const auto main = KeysOf(w.get());
        ExpectNoClash(main);
        const auto own = KeysOf(chart);
        ExpectNoClash(own);
        // The chart answers to the menu shortcuts too, and to its own accelerator.
        for (const char* key : {"Alt+B", "Alt+4", "Alt+6", "Alt+8", "Alt+0", "Alt+2", "Alt+R",
                                "Ctrl+T", "Alt+N", "Ctrl+Right", "Ctrl+Left", "Ctrl+Shift+Right",
                                "Ctrl+Shift+Left", "Ctrl+E", "F1", "F2"}) {
            QVERIFY2(own.count(key) == 1, key);
        }
        QVERIFY(main.count("Ctrl+T") == 1);
        // 7 + 3 + the panel's 10, the menus' 6, Ctrl+T, the reset and the fit of the view, the
        // four steps, F1, copying and saving the picture, saving the animation, copying the
        // command, F11 and Esc of projector mode, and F2 telling the state.
        QCOMPARE(main.size(), std::size_t(41));
        // Saving and printing the chart, by accelerator and by the usual keys.
        for (const char* key : {"Alt+S", "Alt+D", "Ctrl+S", "Ctrl+P"}) {
            QVERIFY2(own.count(key) == 1, key);
        }
    }

    void itemOpensAndClosesTheWindow() {
        QTest::keyClick(w.get(), Qt::Key_T, Qt::ControlModifier);
        CycleChartWindow* chart = w->ChartWindow();
        QVERIFY(chart != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QVERIFY(w->Taktdiagramm1->isChecked());
        QVERIFY(chart->isWindow());
        // Beside the main window, not over it.
        QVERIFY(!chart->frameGeometry().intersects(w->frameGeometry()));

        w->Taktdiagramm1->trigger();
        QVERIFY(!chart->isVisible());
        QVERIFY(!w->Taktdiagramm1->isChecked());
        w->Taktdiagramm1->trigger();
        QVERIFY(chart->isVisible());
        QCOMPARE(w->ChartWindow(), chart);

        // Its own close button clears the check mark; the engine turns on.
        chart->close();
        QVERIFY(!chart->isVisible());
        QVERIFY(!w->Taktdiagramm1->isChecked());
        QVERIFY(w->isVisible());
        const int angle = w->View.CrankAngle;
        QVERIFY(RunLoopUntil([&] { return w->View.CrankAngle != angle; }));
    }

    void everyShortcutWorksWithTheChartFocused() {
        CycleChartWindow* chart = OpenChart();
        Activate(chart);
        chart->SortByNumber->setFocus();
        QCOMPARE(QApplication::focusWidget(), chart->SortByNumber);
        const std::pair<Qt::Key, int> layouts[] = {
            {Qt::Key_4, 4}, {Qt::Key_8, 8}, {Qt::Key_0, 10}, {Qt::Key_2, 12}, {Qt::Key_6, 6}};
        for (auto [key, cylinders] : layouts) {
            QTest::keyClick(chart->SortByNumber, key, Qt::AltModifier);
            QCOMPARE(w->Core.Engine.CylinderCount, cylinders);
            QCOMPARE(int(Data().rows.size()), cylinders);
        }
        // The keys the menus take do nothing here either.
        for (const char* key : {"Ctrl+D", "Ctrl+Z", "Ctrl+H"}) {
            QTest::keySequence(chart, QKeySequence(key));
            QCOMPARE(w->Core.Engine.CylinderCount, 6);
            QVERIFY(QApplication::activeModalWidget() == nullptr);
        }
        // The chart's own accelerator.
        QTest::keyClick(chart->SortByNumber, Qt::Key_N, Qt::AltModifier);
        QVERIFY(RunLoopUntil([&] { return chart->SortByNumber->isChecked(); }));
        QCOMPARE(Data().rows.front().cylinder, 1);
        QCOMPARE(Data().rows.back().cylinder, 6);

        bool boxShown = false;
        QTimer::singleShot(300, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxShown = true;
                box->accept();
            }
        });
        QTest::keyClick(chart->SortByNumber, Qt::Key_R, Qt::AltModifier);
        QVERIFY(boxShown);

        Activate(chart);
        QTest::keyClick(chart->SortByNumber, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(!chart->isVisible());
        QVERIFY(!w->Taktdiagramm1->isChecked());

        w->Taktdiagramm1->trigger();
        Activate(chart);
        QTest::keyClick(chart->SortByNumber, Qt::Key_B, Qt::AltModifier);
        QVERIFY(!w->isVisible()); // "&Beenden" closed the main window
    }

    void cursorAndHighlightFollowTheAnimation() {
        OpenChart();
        const long background = w->ChartWindow()->Canvas->BackgroundPaints();
        const long builds = w->SceneBuilds();
        RunLoop(400);
        QVERIFY(w->SceneBuilds() > builds + 5);
        w->Drehung1->SetItemIndex(TOpenGL_box::ItemNoTurn);
        QCOMPARE(Moment().crankAngle, w->View.CrankAngle);
        QCOMPARE(Moment().lastFired, w->StaticText1->text().toInt());
        // The still parts are painted once, not at every step.
        QVERIFY(w->ChartWindow()->Canvas->BackgroundPaints() <= background + 1);
        // What a screen reader says follows the digit.
        QCOMPARE(w->ChartWindow()->accessibleName(), QString("Taktdiagramm"));
        const QString description = w->ChartWindow()->Canvas->accessibleDescription();
        QVERIFY2(description.contains(QString::fromUtf8("Zündfolge 1-4-2-5-3-6")),
                 qPrintable(description));
        QVERIFY2(
            description.contains(
                QString::fromUtf8("Zuletzt gezündet: Zylinder %1.").arg(w->StaticText1->text())),
            qPrintable(description));
    }

    // Steps come far faster than the display refreshes, each followed by an empty event queue:
    // the canvas still repaints at most once per refresh, and the last step is shown.
    void repaintsAtMostOncePerDisplayRefresh() {
        CycleChartWindow* chart = OpenChart();
        w->Drehung1->SetItemIndex(TOpenGL_box::ItemNoTurn);
        RunLoop(100); // past the paints of the showing
        auto* counter = new PaintCounter(chart->Canvas);
        const chart::ChartInput input = Data().input;
        chart::ChartMoment moment = Moment();
        const double refreshMs = 1000.0 / chart->screen()->refreshRate();
        constexpr int Steps = 200;
        QElapsedTimer clock;
        clock.start();
        for (int step = 0; step < Steps; ++step) {
            moment.crankAngle = (moment.crankAngle + 1) % Cycle;
            chart->Follow(input, moment);
            QCoreApplication::processEvents();
        }
        const auto allowed = static_cast<long>(std::ceil(clock.elapsed() / refreshMs)) + 1;
        QVERIFY2(counter->Paints() <= allowed,
                 qPrintable(QString("%1 paints for %2 steps in %3 ms, at most %4")
                                .arg(counter->Paints())
                                .arg(Steps)
                                .arg(clock.elapsed())
                                .arg(allowed)));
        for (int step = 0; step < 2; ++step) {
            const long before = counter->Paints();
            moment.crankAngle = (moment.crankAngle + 1) % Cycle;
            chart->Follow(input, moment);
            QVERIFY(RunLoopUntil([&] { return counter->Paints() > before; }, 1000));
        }
    }

    void twelveRowsStayLegibleAtTheSmallestSize() {
        CycleChartWindow* chart = OpenChart();
        w->V1260Spreizwinkel1->trigger();
        chart->resize(100, 100);
        RunLoopUntil([&] { return chart->size() == chart->minimumSize(); });
        QCOMPARE(chart->size(), chart->minimumSize());
        const chart::ChartGeometry& g = chart->Canvas->Geometry();
        QCOMPARE(g.rows, 12);
        QVERIFY2(g.rowHeight >= 12.0, qPrintable(QString::number(g.rowHeight)));
        QVERIFY(g.fontPx >= 9.0);
        QVERIFY(g.Row(11).bottom() <= chart->Canvas->height());
        // And larger with the window.
        const double smallest = g.fontPx;
        chart->resize(chart->minimumSize() * 2);
        RunLoopUntil([&] { return chart->Canvas->Geometry().fontPx > smallest; });
        QVERIFY(chart->Canvas->Geometry().rowHeight >= 24.0);
    }

    // Each row names its crank throw beside or under its number, inside the label column and
    // the row, for every layout and design, as the window opens and at its smallest.
    void everyRowNamesItsThrowAtTheFirstAndTheSmallestSize() {
        CycleChartWindow* chart = OpenChart();
        QList<QAction*> engines;
        for (QAction* a : w->Zylinderanordnung1->actions()) {
            if (a->data().toInt() > 0) {
                engines << a;
            }
        }
        engines << w->WeitereBauarten1->actions();
        QCOMPARE(engines.size(), 8);
        const QSize first = chart->size();
        for (const QSize size : {first, QSize(100, 100)}) {
            chart->resize(size);
            RunLoopUntil([&] { return chart->size() == size.expandedTo(chart->minimumSize()); });
            for (QAction* engine : engines) {
                engine->trigger();
                RunLoop(20);
                const QString where = QString("%1 at %2x%3")
                                          .arg(engine->objectName())
                                          .arg(chart->width())
                                          .arg(chart->height());
                ExpectThrowsNamed(*chart->Canvas, where);
                SaveArtifact(chart->grab().toImage(), QString("chart_throws_%1_%2x%3")
                                                          .arg(engine->objectName())
                                                          .arg(chart->width())
                                                          .arg(chart->height()));
            }
        }
    }

    void ignitionStopHaltsCursorOnTheMarkOfTheHighlightedRow() {
        OpenChart();
        w->CheckBox1->click();
        QVERIFY(Moment().ignitionStop);
        const int started = w->View.CrankAngle;
        QVERIFY(RunLoopUntil([&] { return !w->Running && w->View.CrankAngle != started; }));
        const int stop = w->View.CrankAngle;
        QCOMPARE(Moment().crankAngle, stop);
        const int fired = w->StaticText1->text().toInt();
        QCOMPARE(Moment().lastFired, fired);
        const int row = chart::RowOf(Data(), fired);
        QVERIFY(row >= 0);
        QVERIFY(chart::InMark(Data().rows[row].ignition, stop));
        for (const chart::ChartRow& other : Data().rows) {
            QCOMPARE(chart::InMark(other.ignition, stop), other.cylinder == fired);
        }
        w->CheckBox1->click();
        QVERIFY(!Moment().ignitionStop);
    }

    void followsLayoutDirectionAndStepWidth() {
        OpenChart();
        w->V890Spreizwinkel1->trigger();
        QCOMPARE(int(Data().rows.size()), 8);
        QCOMPARE(Data().rows[1].cylinder, 8); // firing order 1-8-2-7-...
        w->Drehung1->SetItemIndex(TOpenGL_box::ItemAnticlockwise);
        QVERIFY(!Data().input.clockwise);
        const int angle = w->View.CrankAngle;
        QVERIFY(RunLoopUntil([&] { return w->View.CrankAngle != angle; }));
        w->ScrollBar1->setValue(2);
        QCOMPARE(Data().input.stepWidth, 18);
        QCOMPARE(Moment().crankAngle, w->View.CrankAngle); // rounded to the new step at once
        // Backwards, the header names the firing order as it now runs.
        QCOMPARE(Data().firingOrder, std::vector<int>({1, 6, 3, 5, 4, 7, 2, 8}));
    }

    void clicksInTheAngleBandSetTheCrankAngle() {
        CycleChartWindow* chart = OpenChart();
        StandAt(6, 300);
        const long background = chart->Canvas->BackgroundPaints();
        const chart::ChartGeometry& g = Geometry();
        const double row = g.Row(2).center().y;
        // Each part of the band, and its first and last whole pixel.
        const struct {
            int angle;
            QPoint point;
        } clicks[] = {
            {100, Over(100, row)},
            {500, Over(500, g.scale.center().y)},
            {250, Over(250, g.cursorLane.center().y)},
            {650, Over(650, g.plot.bottom())},
            {0, QPoint(int(std::ceil(g.plot.left())), int(row))},
            {Cycle - 1, QPoint(int(std::floor(g.plot.right())), int(row))},
        };
        for (const auto& click : clicks) {
            QTest::mouseClick(chart->Canvas, Qt::LeftButton, {}, click.point);
            ExpectStandingAt(click.point.x());
            QVERIFY2(std::abs(w->View.CrankAngle - click.angle) <= 1,
                     qPrintable(QString::number(w->View.CrankAngle)));
        }
        // Nothing else about the chart changes: the still parts are not painted again.
        QCOMPARE(chart->Canvas->BackgroundPaints(), background);
        QVERIFY(!chart->SortByNumber->isChecked());
    }

    void aDragFromTheBandFollowsTheMouseToTheEnds() {
        CycleChartWindow* chart = OpenChart();
        StandAt(8, 0);
        const chart::ChartGeometry& g = Geometry();
        const double row = g.Row(4).center().y;
        QTest::mousePress(chart->Canvas, Qt::LeftButton, {}, Over(200, row));
        ExpectStandingAt(Over(200, row).x());
        // On along the band, then out of it at both ends and above it: the end's angle.
        const int right = chart->Canvas->width() - 2;
        for (QPoint p : {Over(260, row), Over(140, g.scale.top()), QPoint(right, row),
                         QPoint(right, 2), QPoint(2, row), Over(430, row)}) {
            QTest::mouseMove(chart->Canvas, p);
            ExpectStandingAt(p.x());
        }
        QCOMPARE(g.AngleAt(right), Cycle - 1);
        QCOMPARE(g.AngleAt(2), 0);
        QTest::mouseRelease(chart->Canvas, Qt::LeftButton, {}, Over(430, row));
        const int chosen = w->View.CrankAngle;
        QVERIFY2(std::abs(chosen - 430) <= 1, qPrintable(QString::number(chosen)));
        // Once released, the mouse moves over the band without choosing.
        QTest::mouseMove(chart->Canvas, Over(600, row));
        RunLoop(50);
        QCOMPARE(w->View.CrankAngle, chosen);
    }

    void aClickStopsARunningEngineAsKeineDoes() {
        CycleChartWindow* chart = OpenChart();
        const QPoint p = Over(400, Geometry().Row(1).center().y);
        for (int direction : {TOpenGL_box::ItemClockwise, TOpenGL_box::ItemAnticlockwise}) {
            w->Drehung1->SetItemIndex(direction);
            QVERIFY(w->Running);
            QTest::mouseClick(chart->Canvas, Qt::LeftButton, {}, p);
            ExpectStandingAt(p.x());
            // Standing keeps the direction chosen last, as "&keine" does.
            QCOMPARE(w->Clockwise, direction == TOpenGL_box::ItemClockwise);
            RunLoop(100);
            ExpectStandingAt(p.x());
        }
    }

    void clicksOutsideTheAngleBandDoNothing() {
        CycleChartWindow* chart = OpenChart();
        const chart::ChartGeometry& g = Geometry();
        const double row = g.Row(3).center().y;
        const QPoint outside[] = {
            Over(360, g.header.center().y),              // header
            Over(360, g.legend.center().y),              // legend
            QPointF(g.labels.center().x, row).toPoint(), // cylinder numbers
            QPointF(g.plot.right() + 4, row).toPoint(),  // right of the rows
            Over(360, g.scale.top() - 3),                // just over the scale
        };
        const auto clickAll = [&] {
            for (QPoint p : outside) {
                QTest::mouseClick(chart->Canvas, Qt::LeftButton, {}, p);
                QTest::mouseDClick(chart->Canvas, Qt::LeftButton, {}, p);
            }
            // Another button in the band, and a drag begun outside it.
            QTest::mouseClick(chart->Canvas, Qt::RightButton, {}, Over(100, row));
            QTest::mousePress(chart->Canvas, Qt::LeftButton, {}, outside[0]);
            QTest::mouseMove(chart->Canvas, Over(100, row));
            QTest::mouseRelease(chart->Canvas, Qt::LeftButton, {}, Over(100, row));
        };
        StandAt(6, 300);
        clickAll();
        RunLoop(100);
        QCOMPARE(w->View.CrankAngle, 300);
        QVERIFY(!w->Running);
        QCOMPARE(w->Drehung1->ItemIndex(), int(TOpenGL_box::ItemNoTurn));
        QCOMPARE(Moment().crankAngle, 300);
        // Nor do they stop a running engine.
        w->Drehung1->SetItemIndex(TOpenGL_box::ItemClockwise);
        clickAll();
        QVERIFY(w->Running);
        const int angle = w->View.CrankAngle;
        QVERIFY(RunLoopUntil([&] { return w->View.CrankAngle != angle; }));
    }

    void pictureShowsBandsInTheirColoursAndTheCursor() {
        CycleChartWindow* chart = OpenChart();
        StandAt(6, 300);
        RunLoop(100);
        const QImage picture = chart->Canvas->grab().toImage();
        SaveArtifact(picture, "cycle_chart_v6_at_300");
        SaveArtifact(chart->screen()->grabWindow(0).toImage(), "cycle_chart_beside_window");

        const chart::ChartGeometry& g = chart->Canvas->Geometry();
        const qreal ratio = picture.devicePixelRatio();
        const auto pixel = [&](double x, double y) {
            return picture.pixelColor(QPointF(x * ratio, y * ratio).toPoint());
        };
        // Near the bottom of a row, under the stroke names, in the middle of a colour run.
        int compared = 0;
        for (int index : {0, 3, 5}) {
            const chart::ChartRow& row = Data().rows[index];
            const chart::Rect bar = g.Row(index);
            for (const chart::ColourRun& run : row.colours) {
                if (run.angles.Length() < 8 ||
                    (run.angles.first <= 300 + 12 && run.angles.last >= 300 - 12)) {
                    continue; // too narrow to hit, or under the cursor
                }
                const double mid = (run.angles.first + run.angles.last + 1) / 2.0;
                const auto near = [&](int angle) { return std::abs(mid - angle) < 12; };
                const bool nearMark =
                    chart::InMark(row.ignition, int(mid)) || near(row.ignition.centre) ||
                    std::any_of(row.deadCentres.begin(), row.deadCentres.end(),
                                [&](const chart::DeadCentreMark& m) { return near(m.angle); });
                if (nearMark) {
                    continue;
                }
                const QColor expected(run.colour.red, run.colour.green, run.colour.blue);
                QCOMPARE(pixel(g.X(mid), bar.bottom() - 3), expected);
                ++compared;
            }
        }
        QVERIFY2(compared >= 10, qPrintable(QString::number(compared)));
        // The cursor: dark at its angle across every row, the band's colour a little beside it.
        const double x = g.X(300.5);
        for (int index = 0; index < int(Data().rows.size()); ++index) {
            const double y = g.Row(index).center().y;
            QVERIFY2(pixel(x, y).lightness() < 60, qPrintable(pixel(x, y).name()));
        }
    }

    // Off at first, so the chart keeps its size; ticked, the star follows the engine from the
    // same pose as the view and gives its room back when unticked.
    void crankStarFollowsTheEngineUnderTheChart() {
        CycleChartWindow* chart = OpenChart();
        QVERIFY(!chart->ShowStar->isChecked());
        QVERIFY(!chart->Star->isVisible());
        const QSize chartSize = chart->Canvas->size();
        chart->ShowStar->click();
        QVERIFY(RunLoopUntil([&] { return chart->Star->isVisible(); }));
        RunLoopUntil([&] { return chart->Canvas->size() == chartSize; }, 2000);
        QCOMPARE(chart->Canvas->size(), chartSize);
        const std::pair<int, int> states[] = {{4, 100}, {4, 460},  {6, 300},  {6, 540}, {8, 136},
                                              {8, 400}, {10, 200}, {10, 500}, {12, 50}, {12, 650}};
        for (auto [cylinders, angle] : states) {
            StandAt(cylinders, angle);
            RunLoop(50);
            const chart::CrankStar& star = chart->Star->Star();
            QCOMPARE(star.engine.CylinderCount, cylinders);
            QCOMPARE(star.crankAngle, w->View.CrankAngle);
            QCOMPARE(star.lastFired, w->Core.LastFired());
            QCOMPARE(int(star.throws.size()), cylinders / 2);
            SaveArtifact(chart->grab().toImage(),
                         QString("crank_star_v%1_at_%2").arg(cylinders).arg(angle));
        }
        chart->ShowStar->click();
        QVERIFY(RunLoopUntil([&] { return !chart->Star->isVisible(); }));
        RunLoopUntil([&] { return chart->Canvas->size() == chartSize; }, 2000);
        QCOMPARE(chart->Canvas->size(), chartSize);
    }
};

KURBELSCHAU_TEST_MAIN(CycleChartTest)
#include "cycle_chart_test.moc"
