// SPDX-License-Identifier: MIT
// "Ansicht → Zündungen hören" in the real window: off as the program starts, last in its menu;
// where there is no sound device (as under Xvfb on a server) switching it on stays silent,
// prints nothing and leaves the engine turning and firing as before; given a sound server
// (with_sound_server.sh names one in PULSE_SERVER) the device takes every click.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include <cmath>
#include <memory>

#include "gui_support.h"
#include "ignition_sound.h"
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

    bool withDevice_ = false;

private slots:
    void initTestCase() {
        withDevice_ = !qEnvironmentVariableIsEmpty("PULSE_SERVER");
        if (!withDevice_) {
            // No server is looked for or started on the developer's desktop either.
            qputenv("PULSE_SERVER", "unix:/nonexistent/kurbelschau-test-no-sound");
        }
    }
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
        if (withDevice_) {
            QSKIP("run with a sound device");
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

    // Three ignitions reached by hand: the device opens, takes all three clicks to their ends
    // and goes on taking silence; switched off, it is closed.
    void playsOnADevice() {
        if (!withDevice_) {
            QSKIP("run without a sound device");
        }
        w->ZuendungenHoeren1->setChecked(true);
        QVERIFY(w->Sound()->Playing());
        for (int i = 0; i < 3; ++i) {
            QTest::keySequence(w.get(), QKeySequence("Ctrl+Shift+Right"));
            QVERIFY(w->Sound()->Sounding());
            const long from = w->Sound()->SamplesPlayed();
            QVERIFY(RunLoopUntil([&] { return !w->Sound()->Sounding(); }));
            const long clickSamples =
                std::lround(core::ignition_sound::ClickSeconds * core::ignition_sound::SampleRate);
            QVERIFY(w->Sound()->SamplesPlayed() - from >= clickSamples);
        }
        const long played = w->Sound()->SamplesPlayed();
        QVERIFY(RunLoopUntil([&] { return w->Sound()->SamplesPlayed() > played; }));
        w->ZuendungenHoeren1->setChecked(false);
        QVERIFY(!w->Sound()->Playing());
    }
};

QTEST_MAIN(SoundTest)
#include "sound_test.moc"
