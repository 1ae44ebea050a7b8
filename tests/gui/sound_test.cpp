// SPDX-License-Identifier: MIT
// "Ansicht → Zündungen hören" in the real window: off as the program starts, last in its menu;
// where there is no sound device (as under Xvfb here) switching it on stays silent, prints
// nothing and leaves the engine turning and firing as before.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include <memory>

#include "gui_support.h"
#include "library_messages.h"
#include "main_window.h"
#include "sound_output.h"

using namespace gui_support;

namespace {

// What would reach the terminal through the program's own filter while the item is used:
// nothing is expected (the sound library's complaint about a missing server is kept off).
QStringList messages;

void Collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtDebugMsg) {
        messages << QString("%1: %2").arg(context.category, text);
    }
}

} // namespace

class SoundTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TOpenGL_box> w;

private slots:
    void init() {
        w = std::make_unique<TOpenGL_box>();
        ShowAndActivate(*w);
    }
    void cleanup() { w.reset(); }

    void offAtTheStartAndLastInItsMenu() {
        QAction* item = w->ZuendungenHoeren1;
        QVERIFY(item->isCheckable());
        QVERIFY(!item->isChecked());
        QCOMPARE(w->Ansicht1->actions().last(), item);
        QCOMPARE(item->text(), QString("Zündungen &hören"));
        QVERIFY(!w->Sound()->Playing());
    }

    // On and off twice, turning through many ignitions: no message, no error, the engine fires
    // in its order as it would without the sound.
    void silentWithoutADevice() {
        if (!qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
            QSKIP("a sound server is named: this machine may have a device");
        }
        messages.clear();
        const QtMessageHandler before = qInstallMessageHandler(Collect);
        KeepLibraryMessagesOff();
        QList<int> fired;
        connect(w.get(), &TOpenGL_box::CycleShownChanged, this, [&] {
            if (fired.isEmpty() || fired.last() != w->Core.LastFired()) {
                fired << w->Core.LastFired();
            }
        });
        for (bool on : {true, false, true}) {
            w->ZuendungenHoeren1->setChecked(on);
            QCOMPARE(w->ZuendungenHoeren1->isChecked(), on);
            QVERIFY(RunLoopUntil([&] { return fired.size() >= 8; }));
            fired.clear();
        }
        QVERIFY(w->Running);
        QVERIFY(!w->Sound()->Playing());
        qInstallMessageHandler(before);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }
};

QTEST_MAIN(SoundTest)
#include "sound_test.moc"
