// SPDX-License-Identifier: MIT
// Wall time of one working cycle at each slow pace of the real window, at the start size and a
// large size, each alone and beside a busy process, side by side in one run. A pace is kept by
// the elapsed time, not by the frames, so every row should read its pace's seconds whatever
// the size or the load; the frames per second show what the machine made of it.
//
// Usage: pace [WIDTHxHEIGHT]   (large size, 1920x1080 by default; the display must be larger)

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "controls.h"
#include "main_window.h"
#include "program.h"

namespace {

constexpr QSize DefaultLargeSize{1920, 1080};
constexpr int Cycle = 720;
// Longer than the slowest pace by far: a row that takes this long is reported as stuck.
constexpr int CaseTimeoutMs = 120000;

struct Measured {
    bool finished = false;
    double seconds = 0;
    long frames = 0;
};

// Runs the engine at the pace from a standing start until it has covered one working cycle.
Measured OneCycle(TOpenGL_box& window, QAction* pace) {
    window.Drehung1->SetItemIndex(TOpenGL_box::ItemNoTurn);
    window.Core.SetCrankAngle(0);
    pace->trigger();
    Measured m;
    QEventLoop loop;
    QElapsedTimer clock;
    int last = 0;
    int covered = 0;
    const long framesBefore = window.FramesDrawn();
    QObject::connect(&window, &TOpenGL_box::CycleShownChanged, &loop, [&] {
        covered += (window.View.CrankAngle - last + Cycle) % Cycle;
        last = window.View.CrankAngle;
        if (covered >= Cycle && !m.finished) {
            m.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
            m.frames = window.FramesDrawn() - framesBefore;
            m.finished = true;
            loop.quit();
        }
    });
    QTimer::singleShot(CaseTimeoutMs, &loop, &QEventLoop::quit);
    clock.start();
    window.Drehung1->SetItemIndex(TOpenGL_box::ItemClockwise);
    loop.exec();
    window.Drehung1->SetItemIndex(TOpenGL_box::ItemNoTurn);
    return m;
}

QSize ParseSize(const char* text) {
    const auto match = QRegularExpression("^(\\d+)x(\\d+)$").match(QString::fromLatin1(text));
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

} // namespace

int main(int argc, char* argv[]) {
    PrepareProgram();
    QApplication application(argc, argv);
    StyleProgram(application);
    const QSize large = argc > 1 ? ParseSize(argv[1]) : DefaultLargeSize;
    if (large.isEmpty()) {
        std::fprintf(stderr, "usage: pace [WIDTHxHEIGHT]\n");
        return 2;
    }
    std::printf("%-10s %-5s %-9s %8s %8s %7s %7s\n", "size", "load", "pace", "target s", "wall s",
                "ratio", "fps");
    for (const QSize size : {QSize(), large}) {
        for (const bool busy : {false, true}) {
            QProcess burner;
            if (busy) {
                burner.start("sh", {"-c", "while :; do :; done"});
                burner.waitForStarted();
            }
            auto window = std::make_unique<TOpenGL_box>();
            if (!size.isEmpty()) {
                window->resize(size);
            }
            window->show();
            if (!QTest::qWaitForWindowExposed(window.get())) {
                std::fprintf(stderr, "pace: the window was not shown\n");
                return 1;
            }
            const QString shown =
                QString("%1x%2").arg(window->ViewArea()->width()).arg(window->ViewArea()->height());
            for (QAction* pace : {window->TempoLangsam1, window->TempoSehrLangsam1}) {
                const double target = pace == window->TempoLangsam1 ? core::SlowCycleSeconds
                                                                    : core::SlowerCycleSeconds;
                const Measured m = OneCycle(*window, pace);
                if (!m.finished) {
                    std::printf("%-10s %-5s %6.0f s  did not finish\n", qPrintable(shown),
                                busy ? "busy" : "quiet", target);
                    continue;
                }
                std::printf("%-10s %-5s %6.0f s  %8.1f %8.3f %7.3f %7.1f\n", qPrintable(shown),
                            busy ? "busy" : "quiet", target, target, m.seconds, m.seconds / target,
                            static_cast<double>(m.frames) / m.seconds);
                std::fflush(stdout);
            }
            window.reset();
            if (busy) {
                burner.kill();
                burner.waitForFinished();
            }
        }
    }
    return 0;
}
