// SPDX-License-Identifier: MIT
// What the window tells a screen reader, and when: the digit's description changes once after
// a step, a jump, a stop, an angle chosen in the chart and the ignition stop's halt, in the
// core's words, and never while the engine runs; the exercise's question keeps its cylinder
// out of it; "Zustand ansagen" shows the whole state in a message.

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>

#include <functional>
#include <memory>
#include <vector>

#include "controls.h"
#include "cycle_chart_window.h"
#include "gui_support.h"
#include "main_window.h"

using namespace gui_support;

namespace {

constexpr int SettleMs = 100;
constexpr int RunningMs = 1000;
constexpr int BridgeMs = 10000;

// The descriptions the digit announced, as the platform's bridge would be told them.
std::vector<QString> announced;
QObject* digit = nullptr;

void Hear(QAccessibleEvent* event) {
    if (event->type() != QAccessible::DescriptionChanged || event->object() != digit) {
        return;
    }
    QAccessibleInterface* iface = event->accessibleInterface();
    announced.push_back(iface != nullptr ? iface->text(QAccessible::Description) : QString());
}

const QRegularExpression
    Moment(QString::fromUtf8("^Kurbelwinkel \\d+°, Zylinder \\d+ (im|beim) \\S+$"));

} // namespace

class AnnouncementTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TOpenGL_box> w;

    // What one command made the digit announce, once the loop has settled.
    std::vector<QString> After(const std::function<void()>& command) {
        RunLoop(SettleMs);
        announced.clear();
        command();
        RunLoop(SettleMs);
        return announced;
    }

private slots:
    void initTestCase() { QAccessible::installUpdateHandler(&Hear); }
    void init() {
        w = std::make_unique<TOpenGL_box>();
        digit = w->StaticText1;
        ShowAndActivate(*w);
        // The bridge comes up once the session's accessibility bus has answered.
        QVERIFY2(RunLoopUntil([] { return QAccessible::isActive(); }, BridgeMs),
                 "the accessibility bridge is not active");
    }
    void cleanup() {
        w.reset();
        digit = nullptr;
    }

    void everyMomentIsToldOnceAndTheRunningEngineNever() {
        announced.clear();
        RunLoop(RunningMs);
        QVERIFY(w->Running);
        QCOMPARE(announced.size(), std::size_t(0));

        w->Taktdiagramm1->trigger();
        QVERIFY(w->ChartWindow() != nullptr);
        struct Case {
            const char* moment;
            std::function<void()> command;
        };
        const Case cases[] = {
            {"a stop", [this] { w->Drehung1->SetItemIndex(TOpenGL_box::ItemNoTurn); }},
            {"a degree forward", [this] { w->GradVor1->trigger(); }},
            {"a degree back", [this] { w->GradZurueck1->trigger(); }},
            {"the next ignition", [this] { w->ZuendungVor1->trigger(); }},
            {"the previous ignition", [this] { w->ZuendungZurueck1->trigger(); }},
            {"an angle in the chart", [this] { emit w->ChartWindow()->AngleChosen(300); }},
            {"a step of a running engine",
             [this] {
                 w->Drehung1->SetItemIndex(TOpenGL_box::ItemClockwise);
                 w->GradVor1->trigger();
             }},
        };
        for (const Case& c : cases) {
            const std::vector<QString> said = After(c.command);
            QVERIFY2(said.size() == 1, c.moment);
            QVERIFY2(Moment.match(said.front()).hasMatch(), qPrintable(said.front()));
            QCOMPARE(said.front(), w->AnnouncementText());
        }
        QCOMPARE(w->Core.View.CrankAngle, 301);
    }

    // The ignition stop halts the engine at an ignition: told, with the cylinder at its
    // ignition TDC; while predicting, the question instead of the cylinder.
    void theIgnitionStopsHaltIsTold() {
        for (const bool predicting : {false, true}) {
            announced.clear();
            if (predicting) {
                w->Vorhersage1->trigger();
                w->Drehung1->SetItemIndex(TOpenGL_box::ItemClockwise);
            } else {
                w->CheckBox1->setChecked(true);
            }
            QVERIFY(RunLoopUntil([this] { return !w->Running; }));
            RunLoop(SettleMs);
            QCOMPARE(announced.size(), std::size_t(1));
            const QString said = announced.front();
            if (predicting) {
                QVERIFY2(said.startsWith(QString::fromUtf8("Kurbelwinkel %1°. Welcher Zylinder")
                                             .arg(w->Core.View.CrankAngle)),
                         qPrintable(said));
                QVERIFY(!said.contains(QString::fromUtf8("Zünd-OT")));
            } else {
                QCOMPARE(said, QString::fromUtf8("Kurbelwinkel %1°, Zylinder %2 im Zünd-OT")
                                   .arg(w->Core.View.CrankAngle)
                                   .arg(w->Core.LastFired()));
                w->CheckBox1->setChecked(false);
            }
        }
    }

    void describingShowsTheWholeStateInOneMessage() {
        w->Drehung1->SetItemIndex(TOpenGL_box::ItemNoTurn);
        w->ZustandAnsagen1->trigger();
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        QCOMPARE(box->text(), w->StateText());
        QVERIFY(
            box->text().startsWith(QString::fromUtf8("V6 mit 120° Spreizwinkel, Kurbelwinkel")));
        // Asked again while it is open: the same box tells the state anew.
        w->GradVor1->trigger();
        w->ZustandAnsagen1->trigger();
        QCOMPARE(QApplication::activeModalWidget(), box);
        QCOMPARE(box->text(), w->StateText());
        QCOMPARE(w->findChildren<QMessageBox*>().size(), 1);
        // Closed, it goes: the next request makes a new one.
        const QPointer<QMessageBox> held(box);
        box->accept();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(held.isNull());
    }
};

KURBELSCHAU_TEST_MAIN(AnnouncementTest)
#include "announcement_test.moc"
