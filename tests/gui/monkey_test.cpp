// SPDX-License-Identifier: MIT
// A seeded random user ("monkey") drives the real window with everything a user can do: clicks
// anywhere on the panel, the menu bar and the view, every shortcut and accelerator, Tab and
// arrow keys, the scroll bars, resizes from the minimum to very large, minimise and restore,
// the menus, the about box, mouse tracking with moves over the view, the ignition stop. After
// every event the window's state must hold together (see CheckInvariants).
//
// KURBELSCHAU_MONKEY_SEED   the seed; unset or "fresh" takes a new one. Every run prints its
//                           seed; the same seed gives the same events in the same order.
// KURBELSCHAU_MONKEY_EVENTS how many events (default 2000).
//
// The exit command is the one thing the monkey never does: it would end the run (the process
// tests cover it).

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <numeric>
#include <random>

#include "controls.h"
#include "design.h"
#include "gui_support.h"
#include "main_window.h"
#include "view_window.h"

using namespace gui_support;

namespace {

constexpr long DefaultEvents = 1500;
constexpr int ProgressEvery = 500;
constexpr int AnswerTimeoutMs = 5000;
constexpr int StepTimeoutMs = 5000;
constexpr int SettleTimeoutMs = 1000;
constexpr int MaxStepsBetweenEvents = 3;
constexpr int MaxStepsBehindBox = 8;
constexpr std::size_t RecentEventsKept = 25;
constexpr char BoxState[] = "monkeyBoxState";

// Window sizes the monkey asks for; the window keeps its own minimum.
constexpr int MaxWindowWidth = 3000;
constexpr int MaxWindowHeight = 2000;
constexpr int ScreenWidth = 1280; // the test display's
constexpr int ScreenHeight = 1024;
constexpr int MaxEventsLarge = 4;

std::uint64_t SeedFromEnvironment() {
    const QByteArray text = qgetenv("KURBELSCHAU_MONKEY_SEED");
    bool ok = false;
    const std::uint64_t seed = text.toULongLong(&ok);
    if (ok) {
        return seed;
    }
    std::random_device fresh;
    return (std::uint64_t(fresh()) << 32) ^ fresh();
}

long EventsFromEnvironment() {
    bool ok = false;
    const long events = qEnvironmentVariable("KURBELSCHAU_MONKEY_EVENTS").toLong(&ok);
    return ok && events > 0 ? events : DefaultEvents;
}

// A call queued behind everything else comes back within the time.
bool ProcessAnswers() {
    bool answered = false;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        answered = true;
        loop.quit();
    });
    QTimer::singleShot(AnswerTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return answered;
}

// The engine turns only when the monkey lets it: a given number of steps between two events
// (or behind the about box), each with its frame drawn. Steps then fall between the same
// events on every run, and a seed replays the same run. The program sees nothing else: a
// user's input is always handled between two steps. Busy is the window's own flag that keeps
// a step from starting.
class Stepper {
public:
    explicit Stepper(TOpenGL_box& window) : w_(window) {
        w_.Busy = true;
        QObject::connect(&w_, &TOpenGL::FramePainted, &w_, [this] {
            if (active_ && Reached()) {
                w_.Busy = true; // before the loop goes idle again: not one step more
                active_ = false;
            }
        });
    }
    // Lets `steps` steps happen and their frames be drawn; false when the engine turns and
    // they did not come in time.
    bool Run(int steps) {
        Begin(steps);
        if (active_) {
            RunLoopUntil([this] { return !active_; }, StepTimeoutMs);
        }
        return End();
    }
    // The same, without a loop of its own (inside the about box's loop).
    void Begin(int steps) {
        target_ = w_.SceneBuilds() + steps;
        active_ = steps > 0 && w_.Running;
        w_.Busy = !active_;
    }
    bool Active() const { return active_; }
    // Ends a stretch of steps early; false when the engine turned and they did not come.
    bool End() {
        // Frames come only to a window the X server shows: without a window manager, a resize
        // below the minimum size can leave it unexposed until the next input, and a step waits
        // for its frame, as it should.
        const bool late = active_ && w_.Running && w_.ViewSurface()->isExposed();
        active_ = false;
        w_.Busy = true;
        return !late;
    }

private:
    // Stopped (the ignition stop, "keine") or all steps made; the frame of the last is drawn.
    bool Reached() const { return !w_.Running || w_.SceneBuilds() >= target_; }

    TOpenGL_box& w_;
    long target_ = 0;
    bool active_ = false;
};

class Monkey {
public:
    Monkey(TOpenGL_box& window, std::uint64_t seed) : w_(window), stepper_(window), random_(seed) {
        lastSceneList_ = w_.SceneList();
        NoteDigit();
        // The about box runs a loop of its own inside the event that opened it; this closes
        // it once the engine has drawn a few frames behind it.
        boxCloser_.setInterval(5);
        QObject::connect(&boxCloser_, &QTimer::timeout, [this] { TendAboutBox(); });
        boxCloser_.start();
    }

    // One random event and the loop run after it, as a user's next input comes a little later.
    void Act() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            ActOnPopup(qobject_cast<QMenu*>(popup));
        } else {
            ActOnWindow();
        }
        SettleButtons();
        SettleActivation();
        stepsCame_ = stepper_.Run(Pick(0, MaxStepsBetweenEvents));
    }

    // Empty when all holds, else what does not.
    QString CheckInvariants() {
        QStringList broken;
        const auto expect = [&broken](bool holds, const QString& what) {
            if (!holds) {
                broken << what;
            }
        };
        const engine::EngineState& e = w_.Core.Engine;
        const ViewState& v = w_.View;
        expect(v.CrankAngle >= 0 && v.CrankAngle < engine::WorkingCycle,
               QString("CrankAngle %1").arg(v.CrankAngle));
        const int stepIndex = w_.ScrollBar1->value();
        expect(stepIndex >= 0 && stepIndex < int(engine::StepTable.size()) &&
                   e.StepWidth == engine::StepTable.at(stepIndex),
               QString("StepWidth %1, step bar at %2").arg(e.StepWidth).arg(stepIndex));
        // A layout's bank angle is its firing interval, 720/z; a further design has its own.
        expect(e.CylinderCount >= 4 && e.CylinderCount <= engine::MaxCylinders &&
                   e.CylinderCount % 2 == 0 && engine::DesignOf(e).cylinders == e.CylinderCount &&
                   e.BankAngle == engine::DesignOf(e).bankAngle &&
                   e.FiringInterval == engine::WorkingCycle / e.CylinderCount,
               QString("CylinderCount %1, BankAngle %2, FiringInterval %3")
                   .arg(e.CylinderCount)
                   .arg(e.BankAngle)
                   .arg(e.FiringInterval));
        expect(v.Zoom == float(w_.Maszstab1->value()),
               QString("Zoom %1, zoom bar %2").arg(v.Zoom).arg(w_.Maszstab1->value()));
        expect(v.DisplayMode == w_.Darstellung1->ItemIndex() + 1,
               QString("DisplayMode %1, style item %2")
                   .arg(v.DisplayMode)
                   .arg(w_.Darstellung1->ItemIndex()));
        const int turn = w_.Drehung1->ItemIndex();
        const bool runningAgrees = w_.Running == (turn != TOpenGL_box::ItemNoTurn);
        const bool directionAgrees =
            turn == TOpenGL_box::ItemNoTurn || w_.Clockwise == (turn == TOpenGL_box::ItemClockwise);
        expect(runningAgrees && directionAgrees, QString("Running %1, Clockwise %2, turn item %3")
                                                     .arg(w_.Running)
                                                     .arg(w_.Clockwise)
                                                     .arg(turn));
        CheckDigit(expect);
        CheckSceneList(expect);
        const unsigned error = ViewGlError(w_);
        expect(error == GL_NO_ERROR, QString("OpenGL error 0x%1").arg(error, 0, 16));
        expect(ProcessAnswers(), "the event loop did not answer");
        expect(stepsCame_,
               QString("the engine turns, but its steps did not come (scene builds %1, "
                       "frame pending %2, pace %3, popup %4, modal %5, exposed %6/%7, size %8x%9)")
                   .arg(w_.SceneBuilds())
                   .arg(w_.FramePending())
                   .arg(w_.Core.Pace().value_or(0))
                   .arg(QApplication::activePopupWidget() != nullptr)
                   .arg(QApplication::activeModalWidget() != nullptr)
                   .arg(w_.windowHandle()->isExposed())
                   .arg(w_.ViewSurface()->isExposed())
                   .arg(w_.width())
                   .arg(w_.height()));
        return broken.join("; ");
    }

    QString Recent() const {
        QStringList lines;
        for (const QString& e : recent_) {
            lines << "    " + e;
        }
        return lines.join('\n');
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    template <typename T> const T& PickOf(std::initializer_list<T> items) {
        return items.begin()[Pick(0, int(items.size()) - 1)];
    }
    // A point within a widget or the view's window.
    template <typename Surface> QPoint PointIn(const Surface* surface) {
        return {Pick(0, std::max(0, surface->width() - 1)),
                Pick(0, std::max(0, surface->height() - 1))};
    }
    void Note(const QString& event) {
        recent_.push_back(event);
        if (recent_.size() > RecentEventsKept) {
            recent_.pop_front();
        }
    }

    enum Kind {
        PanelClick,
        MenuBarClick,
        ViewClick,
        ViewMoves,
        Shortcut,
        NavigationKey,
        BarWork,
        Resize,
        MinimiseRestore,
        AboutBox,
        KindCount
    };

    void ActOnWindow() {
        if (largeEventsLeft_ > 0 && --largeEventsLeft_ == 0) {
            Note("resize back into the screen");
            ResizeAndSettle({Pick(1, ScreenWidth), Pick(1, ScreenHeight)});
            return;
        }
        // Weights: the common inputs often, the slow ones (large windows) now and then.
        static constexpr int Weights[KindCount] = {20, 4, 6, 8, 20, 16, 10, 4, 2, 1};
        int roll = Pick(0, std::accumulate(std::begin(Weights), std::end(Weights), 0) - 1);
        int kind = 0;
        while (roll >= Weights[kind]) {
            roll -= Weights[kind++];
        }
        switch (Kind(kind)) {
        case PanelClick:
            return ClickIn(w_.Panel1);
        case MenuBarClick:
            return ClickIn(w_.MainMenu1);
        case ViewClick:
            return ClickView();
        case ViewMoves:
            return MoveOverView();
        case Shortcut:
            return PressShortcut();
        case NavigationKey:
            return PressNavigationKey();
        case BarWork:
            return WorkBar(Pick(0, 1) ? w_.Maszstab1 : w_.ScrollBar1);
        case Resize:
            return ResizeWindow();
        case MinimiseRestore:
            return MinimiseAndRestore();
        case AboutBox:
            Note("Alt+R (about box)");
            return QTest::keyClick(&w_, Qt::Key_R, Qt::AltModifier);
        case KindCount:
            break;
        }
    }

    // A click on whatever control lies at a random point of the panel or the menu bar.
    void ClickIn(QWidget* area) {
        const QPoint p = PointIn(area);
        QWidget* target = area->childAt(p);
        if (target == nullptr) {
            target = area;
        }
        const QPoint local = target->mapFrom(area, p);
        Note(QString("click %1 at %2,%3").arg(target->objectName()).arg(local.x()).arg(local.y()));
        QTest::mouseClick(target, Qt::LeftButton, {}, local);
    }

    void ClickView() {
        auto* view = w_.ViewSurface();
        const QPoint p = PointIn(view);
        const Qt::MouseButton button = PickOf({Qt::LeftButton, Qt::RightButton, Qt::MiddleButton});
        Note(QString("click view (button %1) at %2,%3").arg(int(button)).arg(p.x()).arg(p.y()));
        QTest::mouseClick(view, button, {}, p);
    }

    void MoveOverView() {
        auto* view = w_.ViewSurface();
        const int moves = Pick(1, 10);
        Note(
            QString("%1 mouse moves over the view (tracking %2)").arg(moves).arg(w_.MouseTracking));
        for (int i = 0; i < moves; ++i) {
            const QPoint p = PointIn(view);
            QMouseEvent move(QEvent::MouseMove, p, view->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(view, &move);
        }
    }

    void PressShortcut() {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        };
        // Every shortcut and accelerator of the window but Alt+B (the exit command); Alt+R,
        // the about box, has its own weight. Alt+D, Alt+Z and Alt+H open the menus.
        static const Key keys[] = {
            {Qt::Key_4, Qt::AltModifier, "Alt+4"},      {Qt::Key_6, Qt::AltModifier, "Alt+6"},
            {Qt::Key_8, Qt::AltModifier, "Alt+8"},      {Qt::Key_0, Qt::AltModifier, "Alt+0"},
            {Qt::Key_2, Qt::AltModifier, "Alt+2"},      {Qt::Key_F, Qt::AltModifier, "Alt+F"},
            {Qt::Key_L, Qt::AltModifier, "Alt+L"},      {Qt::Key_P, Qt::AltModifier, "Alt+P"},
            {Qt::Key_O, Qt::AltModifier, "Alt+O"},      {Qt::Key_M, Qt::AltModifier, "Alt+M"},
            {Qt::Key_K, Qt::AltModifier, "Alt+K"},      {Qt::Key_U, Qt::AltModifier, "Alt+U"},
            {Qt::Key_S, Qt::AltModifier, "Alt+S"},      {Qt::Key_W, Qt::AltModifier, "Alt+W"},
            {Qt::Key_T, Qt::AltModifier, "Alt+T"},      {Qt::Key_D, Qt::AltModifier, "Alt+D"},
            {Qt::Key_Z, Qt::AltModifier, "Alt+Z"},      {Qt::Key_H, Qt::AltModifier, "Alt+H"},
            {Qt::Key_1, Qt::AltModifier, "Alt+1"},      {Qt::Key_D, Qt::ControlModifier, "Ctrl+D"},
            {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"}, {Qt::Key_H, Qt::ControlModifier, "Ctrl+H"},
        };
        const Key& k = keys[Pick(0, int(std::size(keys)) - 1)];
        Note(k.name);
        QTest::keyClick(&w_, k.key, k.modifiers);
    }

    void PressNavigationKey() {
        const Qt::Key key =
            PickOf({Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                    Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown,
                    Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape});
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) {
            target = &w_;
        }
        Note(QString("key %1 to %2").arg(QKeySequence(key).toString(), target->objectName()));
        QTest::keyClick(target, key);
    }

    void WorkBar(QScrollBar* bar) {
        const int y = bar->height() / 2;
        switch (Pick(0, 2)) {
        case 0: {
            const QPoint p(Pick(0, bar->width() - 1), y);
            Note(QString("click %1 at x %2").arg(bar->objectName()).arg(p.x()));
            QTest::mouseClick(bar, Qt::LeftButton, {}, p);
            break;
        }
        case 1: {
            const QPoint from(Pick(0, bar->width() - 1), y);
            const QPoint to(Pick(-20, bar->width() + 20), y);
            Note(QString("drag on %1 from x %2 to %3")
                     .arg(bar->objectName())
                     .arg(from.x())
                     .arg(to.x()));
            QTest::mousePress(bar, Qt::LeftButton, {}, from);
            QTest::mouseMove(bar, to);
            QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
            break;
        }
        default: {
            const int notches = Pick(-3, 3);
            Note(QString("wheel %1 notches on %2").arg(notches).arg(bar->objectName()));
            const QPoint p(bar->width() / 2, y);
            QWheelEvent wheel(p, bar->mapToGlobal(p), {},
                              {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(bar, &wheel);
            break;
        }
        }
    }

    // Sizes up to the screen's are where the monkey lives; beyond it (up to 3000 x 2000,
    // drawn slowly) it stays for a few events only and then drags the window back.
    void ResizeWindow() {
        QSize size;
        const int roll = Pick(0, 9);
        if (roll < 3) {
            size = {1, 1}; // the window keeps its minimum
        } else if (roll < 4) {
            size = {MaxWindowWidth, MaxWindowHeight};
        } else if (roll < 6) {
            size = {Pick(1, MaxWindowWidth), Pick(1, MaxWindowHeight)};
        } else {
            size = {Pick(1, ScreenWidth), Pick(1, ScreenHeight)};
        }
        const bool large = size.width() > ScreenWidth || size.height() > ScreenHeight;
        largeEventsLeft_ = large ? Pick(1, MaxEventsLarge) : 0;
        Note(QString("resize to %1 x %2").arg(size.width()).arg(size.height()));
        ResizeAndSettle(size);
    }

    // A button's accelerator presses it for a moment and clicks it when a timer runs out: the
    // click belongs to the event that pressed it.
    void SettleButtons() {
        const QList<QAbstractButton*> buttons = w_.findChildren<QAbstractButton*>();
        RunLoopUntil(
            [&] {
                return std::none_of(buttons.begin(), buttons.end(),
                                    [](const QAbstractButton* b) { return b->isDown(); });
            },
            SettleTimeoutMs);
    }

    // When the about box or a minimised state ends, the X server gives the main window back the
    // keyboard a moment later (without a window manager, only when asked): a user would click
    // into it. Keys of the next event then reach the same control on every run.
    void SettleActivation() {
        if (QApplication::activePopupWidget() != nullptr || QApplication::activeWindow() == &w_) {
            return;
        }
        w_.activateWindow();
        QApplication::setActiveWindow(&w_);
        RunLoopUntil([&] { return QApplication::activeWindow() == &w_; }, SettleTimeoutMs);
    }

    // The X server applies a size a moment later; the next event's points are taken in the
    // new geometry, so that a seed replays the same clicks.
    void ResizeAndSettle(QSize size) {
        w_.resize(size);
        const QSize expected = size.expandedTo(w_.minimumSize());
        RunLoopUntil([&] { return w_.size() == expected; }, SettleTimeoutMs);
    }

    void MinimiseAndRestore() {
        Note("minimise, then restore");
        w_.showMinimized();
        w_.showNormal();
        w_.activateWindow();
        QApplication::setActiveWindow(&w_);
    }

    // What a user can do while a menu is open: move in it, pick an item, leave it.
    void ActOnPopup(QMenu* menu) {
        if (menu == nullptr) {
            Note("close an unknown popup");
            QApplication::activePopupWidget()->close();
            return;
        }
        const bool onExit = menu->activeAction() == w_.Beenden1;
        switch (Pick(0, 4)) {
        case 0:
        case 1: {
            const Qt::Key key = PickOf({Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right,
                                        Qt::Key_Escape, Qt::Key_Return});
            if (key == Qt::Key_Return && onExit) {
                return ActOnPopup(menu); // anything but the exit
            }
            Note(
                QString("key %1 in menu %2").arg(QKeySequence(key).toString(), menu->objectName()));
            return QTest::keyClick(menu, key);
        }
        case 2: {
            // An item's own letter; "b" in the file menu would be the exit.
            const Qt::Key key = PickOf({Qt::Key_4, Qt::Key_6, Qt::Key_8, Qt::Key_1, Qt::Key_0,
                                        Qt::Key_2, Qt::Key_R, Qt::Key_X});
            Note(QString("letter %1 in menu %2")
                     .arg(QKeySequence(key).toString(), menu->objectName()));
            return QTest::keyClick(menu, key);
        }
        case 3: {
            const QList<QAction*> actions = menu->actions();
            QAction* item = actions.at(Pick(0, int(actions.size()) - 1));
            if (item == w_.Beenden1) {
                return ActOnPopup(menu);
            }
            Note(QString("click item %1").arg(item->objectName()));
            return QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        }
        default: {
            // Outside the menu: it closes, as with a click elsewhere on the screen.
            const QPoint outside(menu->width() + Pick(1, 200), menu->height() + Pick(1, 200));
            Note(QString("click beside menu %1").arg(menu->objectName()));
            return QTest::mouseClick(menu, Qt::LeftButton, {}, outside);
        }
        }
    }

    // Each box is marked when first seen and when its close is sent, so that a timer tick
    // that comes again before it is gone draws nothing more from the random sequence.
    void TendAboutBox() {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            // Any other dialog (saving a picture asks for a file): cancelled, as a user who
            // changed their mind would.
            if (auto* dialog = qobject_cast<QDialog*>(modal); dialog != nullptr) {
                Note(QString("  %1 cancelled").arg(dialog->metaObject()->className()));
                dialog->reject();
            }
            return;
        }
        const QString state = box->property(BoxState).toString();
        if (state.isEmpty()) {
            box->setProperty(BoxState, "open");
            Note("  about box open");
            stepper_.Begin(Pick(0, MaxStepsBehindBox)); // the engine turns on behind it
        }
        if (stepper_.Active()) {
            return;
        }
        stepper_.End();
        if (state == "closing") {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        box->setProperty(BoxState, "closing");
        switch (Pick(0, 2)) {
        case 0:
            Note("  about box: OK clicked");
            QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
            break;
        case 1:
            Note("  about box: Return");
            QTest::keyClick(box, Qt::Key_Return);
            break;
        default:
            Note("  about box: Escape");
            QTest::keyClick(box, Qt::Key_Escape);
        }
    }

    // The digit shows the cylinder that fired last, in the layout it fired in: after a change
    // to fewer cylinders the old digit stands until the next ignition.
    void NoteDigit() {
        digit_ = w_.StaticText1->text();
        digitLayout_ = w_.Core.Engine.CylinderCount;
    }
    template <typename Expect> void CheckDigit(Expect& expect) {
        if (w_.StaticText1->text() != digit_) {
            NoteDigit();
        }
        // Predicting the firing order, the digit is hidden until the question is answered.
        if (w_.PredictionNow().Pending()) {
            expect(digit_ == "?", QString("digit \"%1\" while a question is open").arg(digit_));
            return;
        }
        bool number = false;
        const int cylinder = digit_.toInt(&number);
        expect(number && cylinder >= 1 && cylinder <= digitLayout_,
               QString("digit \"%1\" in a V%2").arg(digit_).arg(digitLayout_));
    }

    // One scene list: the current name is a list, and no name the scene held since the last
    // check still is one (the part lists have fixed names of their own).
    template <typename Expect> void CheckSceneList(Expect& expect) {
        const GLuint current = w_.SceneList();
        expect(w_.HasContext() && w_.MakeCurrent(), "no OpenGL context");
        expect(glIsList(current), QString("SceneList %1 is no list").arg(current));
        const GLuint low = std::min(lastSceneList_, current);
        const GLuint high = std::max(lastSceneList_, current);
        for (GLuint name = low; name <= high; ++name) {
            const bool partList = name == GLuint(engine::PistonList) ||
                                  name == GLuint(engine::RodList) ||
                                  name == GLuint(engine::CrankshaftList);
            if (name != current && !partList && name != 0 && glIsList(name)) {
                expect(false,
                       QString("list %1 left over beside SceneList %2").arg(name).arg(current));
                break;
            }
        }
        lastSceneList_ = current;
    }

    TOpenGL_box& w_;
    Stepper stepper_;
    std::mt19937_64 random_;
    QTimer boxCloser_;
    bool stepsCame_ = true;
    GLuint lastSceneList_ = 0;
    int largeEventsLeft_ = 0;
    QString digit_;
    int digitLayout_ = 0;
    std::deque<QString> recent_;
};

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomUserKeepsTheWindowWhole() {
        const std::uint64_t seed = SeedFromEnvironment();
        const long events = EventsFromEnvironment();
        std::printf("monkey: seed %llu, %ld events; replay with KURBELSCHAU_MONKEY_SEED=%llu\n",
                    static_cast<unsigned long long>(seed), events,
                    static_cast<unsigned long long>(seed));
        std::fflush(stdout);

        QCursor::setPos(0, 0);
        auto window = std::make_unique<TOpenGL_box>();
        ShowAndActivate(*window);
        Monkey monkey(*window, seed);
        QString broken = monkey.CheckInvariants();
        QVERIFY2(broken.isEmpty(), qPrintable("at start: " + broken));
        for (long i = 1; i <= events; ++i) {
            monkey.Act();

            broken = monkey.CheckInvariants();
            QVERIFY2(broken.isEmpty(),
                     qPrintable(QString("seed %1, after event %2: %3\nlast events:\n%4")
                                    .arg(seed)
                                    .arg(i)
                                    .arg(broken, monkey.Recent())));
            if (i % ProgressEvery == 0) {
                std::printf("monkey: %ld events, %ld frames, V%d\n", i, window->FramesDrawn(),
                            window->Core.Engine.CylinderCount);
                std::fflush(stdout);
            }
        }
    }
};

KURBELSCHAU_TEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
