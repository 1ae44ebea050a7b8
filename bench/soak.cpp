// SPDX-License-Identifier: MIT
// A long run of the animation in the real window, as a lesson would leave it running: every
// layout in every drawing style, one phase each, after a warm-up pass over all of them. Reports
// per phase the frames per second, the OpenGL errors and the resident memory, and at the end
// the peak and final memory and the growth since the warm-up.
//
// Usage: soak [steps]   (default 200000 steps in all, shared out over the phases)
// Ends with exit code 1 when memory grew by more than 1 MB after the warm-up or OpenGL
// reported an error.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "controls.h"
#include "main_window.h"
#include "process_usage.h"
#include "program.h"

using bench::CpuSeconds;
using bench::StatusKb;

namespace {

constexpr long DefaultSteps = 200000;
constexpr long WarmUpStepsPerPhase = 500;
constexpr long SampleEvery = 1000; // frames between two memory samples
constexpr long AllowedGrowthKb = 1024;
constexpr int PhaseTimeoutMs = 30 * 60 * 1000;
constexpr int ItemPoints = 2; // third item of the style group

struct Phase {
    const char* layout;
    QAction* action;
    const char* style;
    int item;
};

struct PhaseResult {
    bool finished = false;
    long frames = 0;
    long glErrors = 0;
    double seconds = 0;
    double cpuSeconds = 0;
    long peakRssKb = 0; // largest sample in the phase
    long endRssKb = 0;
};

// Switches to the phase as a user would (style, then layout) and runs `frames` frames, the
// engine making one step per frame. OpenGL's error flag is read after every frame, while the
// view's context is still current.
PhaseResult RunPhase(TOpenGL_box& window, const Phase& phase, long frames) {
    window.Darstellung1->SetItemIndex(phase.item);
    phase.action->trigger();
    window.Drehung1->SetItemIndex(TOpenGL_box::ItemClockwise); // the ignition stop is off

    PhaseResult r;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    const double cpuStart = CpuSeconds();
    QObject::connect(&window, &TOpenGL::FramePainted, &loop, [&] {
        while (glGetError() != GL_NO_ERROR) {
            ++r.glErrors;
        }
        ++r.frames;
        if (r.frames % SampleEvery == 0) {
            r.peakRssKb = std::max(r.peakRssKb, StatusKb("VmRSS"));
        }
        if (r.frames == frames) {
            r.finished = true;
            loop.quit();
        }
    });
    QTimer::singleShot(PhaseTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    r.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    r.cpuSeconds = CpuSeconds() - cpuStart;
    r.endRssKb = StatusKb("VmRSS");
    r.peakRssKb = std::max(r.peakRssKb, r.endRssKb);
    return r;
}

} // namespace

int main(int argc, char* argv[]) {
    PrepareProgram();
    QApplication application(argc, argv);
    StyleProgram(application);

    long steps = DefaultSteps;
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) {
        steps = args.at(1).toLong();
        if (steps <= 0) {
            std::fprintf(stderr, "usage: soak [steps]\n");
            return 2;
        }
    }

    auto window = std::make_unique<TOpenGL_box>();
    if (!window->GlAvailable()) {
        std::fprintf(stderr, "soak: no OpenGL context\n");
        return 1;
    }
    window->show();

    std::vector<Phase> phases;
    const std::pair<const char*, QAction*> layouts[] = {{"V4", window->V490Spreizwinkel1},
                                                        {"V6", window->V6120Spreizwinkel1},
                                                        {"V8", window->V890Spreizwinkel1},
                                                        {"V10", window->V1072Spreizwinkel1},
                                                        {"V12", window->V1260Spreizwinkel1}};
    const std::pair<const char*, int> styles[] = {{"faces", TOpenGL_box::ItemFaces},
                                                  {"lines", TOpenGL_box::ItemLines},
                                                  {"points", ItemPoints}};
    for (const auto& [layout, action] : layouts) {
        for (const auto& [style, item] : styles) {
            phases.push_back({layout, action, style, item});
        }
    }
    const long perPhase = (steps + long(phases.size()) - 1) / long(phases.size());

    long warmUpErrors = 0;
    for (const Phase& p : phases) {
        const PhaseResult r = RunPhase(*window, p, WarmUpStepsPerPhase);
        if (!r.finished) {
            std::printf("warm-up %s %s did not finish\n", p.layout, p.style);
            return 1;
        }
        warmUpErrors += r.glErrors;
    }
    const long baselineKb = StatusKb("VmRSS");

    window->MakeCurrent();
    std::printf("renderer: %s\n", glGetString(GL_RENDERER));
    std::printf("%zu phases of %ld steps after a warm-up of %ld steps each; window client %dx%d\n",
                phases.size(), perPhase, WarmUpStepsPerPhase, window->ClientAreaSize().width,
                window->ClientAreaSize().height);
    std::printf("resident after the warm-up: %ld kB (OpenGL errors in the warm-up: %ld)\n",
                baselineKb, warmUpErrors);
    std::printf("%-6s %-7s %8s %9s %8s %9s %8s %11s %11s\n", "layout", "style", "frames", "seconds",
                "fps", "cpu ms/f", "GL errs", "peak RSS kB", "end RSS kB");
    std::fflush(stdout);

    long glErrors = warmUpErrors;
    long peakKb = baselineKb;
    bool finished = true;
    QElapsedTimer total;
    total.start();
    for (const Phase& p : phases) {
        const PhaseResult r = RunPhase(*window, p, perPhase);
        glErrors += r.glErrors;
        peakKb = std::max(peakKb, r.peakRssKb);
        std::printf("%-6s %-7s %8ld %9.1f %8.1f %9.2f %8ld %11ld %11ld%s\n", p.layout, p.style,
                    r.frames, r.seconds, double(r.frames) / r.seconds,
                    1000.0 * r.cpuSeconds / double(std::max(1L, r.frames)), r.glErrors, r.peakRssKb,
                    r.endRssKb, r.finished ? "" : "  (did not finish)");
        std::fflush(stdout);
        finished = finished && r.finished;
        if (!r.finished) {
            break;
        }
    }

    const long finalKb = StatusKb("VmRSS");
    const long growthKb = finalKb - baselineKb;
    std::printf("total: %.0f s; peak resident (VmHWM) %ld kB, peak after the warm-up %ld kB, "
                "final %ld kB\n",
                static_cast<double>(total.elapsed()) / 1000.0, StatusKb("VmHWM"), peakKb, finalKb);
    std::printf("growth after the warm-up: final %+ld kB, peak %+ld kB (allowed %ld kB); "
                "OpenGL errors: %ld\n",
                growthKb, peakKb - baselineKb, AllowedGrowthKb, glErrors);
    window.reset();
    const bool ok = finished && growthKb <= AllowedGrowthKb && glErrors == 0;
    std::printf("%s\n", ok ? "soak: passed" : "soak: FAILED");
    return ok ? 0 : 1;
}
