// SPDX-License-Identifier: MIT
// Frames per second of the real window, started as the program starts it, for V6 and V12 in
// the faces and lines styles, and the V6 with and without the working-cycle chart open beside
// it; then the same window animating an empty scene list, the floor that
// Qt, the window system and OpenGL cost per frame whatever the engine draws; then a bare view
// window drawing only the background, the floor of the surface itself. All of it at the
// window's start size and again at a large size, ending with a table of each case against the
// bare floor of its size, the time from the start to the first visible frame and the peak
// resident memory of the process.
//
// Usage: frame_rate [steps] [WIDTHxHEIGHT]
//   (default 2000 timed steps per case after a short warm-up, large size 1920x1080; the
//   display must be at least that large)

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>

#include <sys/resource.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "application_events.h"
#include "bare_view.h"
#include "controls.h"
#include "crank_step.h"
#include "main_window.h"
#include "process_usage.h"
#include "program.h"

using bench::CpuSeconds;
using bench::StatusKb;

namespace {

constexpr long DefaultSteps = 2000;
constexpr QSize DefaultLargeSize{1920, 1080};
constexpr long WarmUpSteps = 100;
// A case that has not finished by then is reported as stuck and the run ends.
constexpr int CaseTimeoutMs = 300000;

// Stands in for the animation step with an empty scene list: the same idle moment, one step per
// drawn frame, and a list deleted, generated and compiled each time, only with nothing in it.
// The window's own step stays idle meanwhile (Running is false).
class EmptyScene {
public:
    explicit EmptyScene(TOpenGL_box& window) : window_(window) {
        QObject::connect(window.ApplicationEvents1, &ApplicationEvents::Idle,
                         window.ApplicationEvents1, [this] { Step(); });
    }
    void SetActive(bool active) { active_ = active; }
    long Builds() const { return builds_; }

private:
    void Step() {
        TOpenGL_box& w = window_;
        if (!active_ || w.Busy || w.FramePending() || !w.MakeCurrent()) {
            return;
        }
        w.Busy = true;
        w.View.CrankAngle =
            AdvanceCrankAngle(w.View.CrankAngle, w.Core.Engine.StepWidth, w.Clockwise);
        if (glIsList(w.SceneList())) {
            glDeleteLists(w.SceneList(), 1);
        }
        const GLuint list = glGenLists(1);
        glNewList(list, GL_COMPILE);
        glEndList();
        w.SetSceneList(list);
        ++builds_;
        w.RequestRepaint();
        w.Busy = false;
    }

    TOpenGL_box& window_;
    bool active_ = false;
    long builds_ = 0;
};

struct Timing {
    bool finished = false;
    long frames = 0;
    long steps = 0; // scene builds while the frames were timed
    double seconds = 0;
    double cpuSeconds = 0;
};

// Runs the event loop until `warmUp` + `frames` frames have been drawn by `source`; times the
// last `frames` and counts the scene builds among them.
template <class Source, class Signal>
Timing RunFrames(Source& source, Signal framePainted, long warmUp, long frames,
                 const std::function<long()>& builds) {
    Timing t;
    QEventLoop loop;
    QElapsedTimer clock;
    long seen = 0;
    QObject::connect(&source, framePainted, &loop, [&] {
        ++seen;
        if (seen == warmUp) {
            t.steps = -builds();
            t.cpuSeconds = -CpuSeconds();
            clock.start();
        } else if (seen == warmUp + frames) {
            t.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
            t.steps += builds();
            t.cpuSeconds += CpuSeconds();
            t.frames = frames;
            t.finished = true;
            loop.quit();
        }
    });
    QTimer::singleShot(CaseTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return t;
}

Timing RunFrames(TOpenGL_box& window, long warmUp, long frames,
                 const std::function<long()>& builds) {
    return RunFrames(window, &TOpenGL::FramePainted, warmUp, frames, builds);
}

bool Report(const char* layout, const char* style, const Timing& t) {
    if (!t.finished) {
        std::printf("%-6s %-6s did not finish within %d s\n", layout, style, CaseTimeoutMs / 1000);
        return false;
    }
    const auto frames = static_cast<double>(t.frames);
    std::printf("%-6s %-6s %7ld %7ld %9.3f %9.1f %9.3f %9.3f %10ld\n", layout, style, t.frames,
                t.steps, t.seconds, frames / t.seconds, 1000.0 * t.seconds / frames,
                1000.0 * t.cpuSeconds / frames, StatusKb("VmHWM"));
    std::fflush(stdout);
    return true;
}

// The V6 in the faces style with the working-cycle chart open at its default size beside the
// window (over it where the screen has no room beside), against the same case with the chart
// closed, alternately in one run so that the machine's load falls on both alike. Prints how
// much longer a frame takes with the chart.
bool CompareWithChart(TOpenGL_box& window, long steps) {
    constexpr int Rounds = 3;
    window.Darstellung1->SetItemIndex(TOpenGL_box::ItemFaces);
    window.V6120Spreizwinkel1->trigger();
    std::array<double, 2> seconds{};
    std::array<double, 2> cpu{};
    for (int round = 0; round < Rounds; ++round) {
        for (const bool open : {false, true}) {
            window.Taktdiagramm1->setChecked(open);
            const Timing t =
                RunFrames(window, WarmUpSteps, steps, [&] { return window.SceneBuilds(); });
            if (!Report("V6", open ? "chart" : "faces", t)) {
                return false;
            }
            seconds[open] += t.seconds;
            cpu[open] += t.cpuSeconds;
        }
    }
    window.Taktdiagramm1->setChecked(false);
    std::printf("chart open, window %dx%d: %+.1f %% wall time per frame, %+.1f %% processor time "
                "per frame\n",
                window.width(), window.height(), 100.0 * (seconds[1] / seconds[0] - 1.0),
                100.0 * (cpu[1] / cpu[0] - 1.0));
    return true;
}

// One line of the closing table.
struct Row {
    QString size;
    QString what;
    double fps;
};

// Runs every case of the program's window at `size` (the start size when empty) and appends
// their rows; returns the window's size, empty when a case did not finish.
QSize MeasureWindow(QSize size, long steps, std::vector<Row>& rows, const QElapsedTimer& sinceStart,
                    bool reportStartUp) {
    auto window = std::make_unique<TOpenGL_box>();
    if (!window->GlAvailable()) {
        std::fprintf(stderr, "frame_rate: no OpenGL context\n");
        return {};
    }
    EmptyScene empty(*window);
    if (!size.isEmpty()) {
        window->resize(size);
    }
    window->show();
    // Until the window is on the screen and animating.
    if (!RunFrames(*window, 1, 1, [] { return 0L; }).finished) {
        std::fprintf(stderr, "frame_rate: the window drew no frame\n");
        return {};
    }
    if (reportStartUp) {
        std::printf("start of main to the first visible frame: %lld ms\n", sinceStart.elapsed());
    }
    const QSize shown = window->size();
    const QString label = QString("%1x%2").arg(shown.width()).arg(shown.height());

    window->MakeCurrent();
    std::printf("renderer: %s\nversion:  %s\n", glGetString(GL_RENDERER), glGetString(GL_VERSION));
    std::printf("window %s, client %dx%d, view %dx%d, step %d degrees, %ld timed steps after %ld\n",
                qPrintable(label), window->ClientAreaSize().width, window->ClientAreaSize().height,
                window->View.ViewRect.Width, window->View.ViewRect.Height,
                window->Core.Engine.StepWidth, steps, WarmUpSteps);
    std::printf("%-6s %-6s %7s %7s %9s %9s %9s %9s %10s\n", "layout", "style", "frames", "steps",
                "seconds", "fps", "ms/frame", "cpu ms/f", "VmHWM kB");

    struct Case {
        const char* layout;
        QAction* action;
        const char* style;
        int item;
    };
    // V6 before V12: the V12 command enlarges the zoom for good, V6 is timed at the start zoom.
    const Case cases[] = {
        {"V6", window->V6120Spreizwinkel1, "faces", TOpenGL_box::ItemFaces},
        {"V6", window->V6120Spreizwinkel1, "lines", TOpenGL_box::ItemLines},
        {"V12", window->V1260Spreizwinkel1, "faces", TOpenGL_box::ItemFaces},
        {"V12", window->V1260Spreizwinkel1, "lines", TOpenGL_box::ItemLines},
    };
    for (const Case& c : cases) {
        // Style first: the layout command then compiles the part lists in that style, as when
        // a user picks the style and then the engine.
        window->Darstellung1->SetItemIndex(c.item);
        c.action->trigger();
        const Timing t =
            RunFrames(*window, WarmUpSteps, steps, [&] { return window->SceneBuilds(); });
        if (!Report(c.layout, c.style, t)) {
            return {};
        }
        rows.push_back({label, QString("%1 %2").arg(c.layout, c.style), t.frames / t.seconds});
    }

    // The chart at its default size beside the window, at either size.
    if (!CompareWithChart(*window, steps)) {
        return {};
    }

    window->Running = false;
    empty.SetActive(true);
    for (const auto& [style, item] :
         {std::pair{"faces", TOpenGL_box::ItemFaces}, std::pair{"lines", TOpenGL_box::ItemLines}}) {
        window->Darstellung1->SetItemIndex(item);
        const Timing t = RunFrames(*window, WarmUpSteps, steps, [&] { return empty.Builds(); });
        if (!Report("empty", style, t)) {
            return {};
        }
        rows.push_back({label, QString("empty %1").arg(style), t.frames / t.seconds});
    }
    empty.SetActive(false);
    return shown;
}

// The bare view window at the size the program's window had; appends its row.
bool MeasureBare(QSize size, long steps, std::vector<Row>& rows) {
    BareView bare(size);
    if (!bare.Show()) {
        std::fprintf(stderr, "frame_rate: no OpenGL context for the bare view\n");
        return false;
    }
    bare.SetActive(true);
    const Timing t =
        RunFrames(bare, &BareView::FramePainted, WarmUpSteps, steps, [&] { return bare.Frames(); });
    if (!Report("bare", "backgr", t)) {
        return false;
    }
    rows.push_back({QString("%1x%2").arg(size.width()).arg(size.height()), "bare background",
                    t.frames / t.seconds});
    return true;
}

void PrintTable(const std::vector<Row>& rows) {
    std::printf("\n%-10s %-16s %9s %9s\n", "window", "case", "fps", "x bare");
    for (const Row& r : rows) {
        double floor = 0;
        for (const Row& b : rows) {
            if (b.size == r.size && b.what == "bare background") {
                floor = b.fps;
            }
        }
        std::printf("%-10s %-16s %9.1f %9.2f\n", qPrintable(r.size), qPrintable(r.what), r.fps,
                    floor > 0 ? r.fps / floor : 0.0);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    PrepareProgram();
    QApplication application(argc, argv);
    StyleProgram(application);

    long steps = DefaultSteps;
    QSize large = DefaultLargeSize;
    const QStringList args = QCoreApplication::arguments();
    const QRegularExpression sizePattern("^(\\d+)x(\\d+)$");
    if (args.size() > 1) {
        steps = args.at(1).toLong();
    }
    if (args.size() > 2) {
        const QRegularExpressionMatch m = sizePattern.match(args.at(2));
        large = m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
    }
    if (steps <= 0 || large.isEmpty() || args.size() > 3) {
        std::fprintf(stderr, "usage: frame_rate [steps] [WIDTHxHEIGHT]\n");
        return 2;
    }

    std::vector<Row> rows;
    bool ok = true;
    bool first = true;
    for (const QSize& size : {QSize(), large}) {
        const QSize shown = MeasureWindow(size, steps, rows, sinceStart, first);
        first = false;
        ok = !shown.isEmpty() && MeasureBare(shown, steps, rows);
        if (!ok) {
            break;
        }
    }
    PrintTable(rows);

    std::printf("peak resident memory (VmHWM): %ld kB; resident now (VmRSS): %ld kB\n",
                StatusKb("VmHWM"), StatusKb("VmRSS"));
    return ok ? 0 : 1;
}
