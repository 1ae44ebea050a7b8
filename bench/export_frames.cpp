// SPDX-License-Identifier: MIT
// Frames per second of the exporter's drawing alone: the scene build, the frame and its read
// back, with no file written, for V6 and V12 in the faces and lines styles at the window's view
// size, one step of 4 degrees per frame as the window turns. Prints the same columns as
// frame_rate, so the two can be read side by side.
//
// Usage: export_frames [frames]   (default 720 timed frames per case, after a short warm-up)

#include <sys/resource.h>

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "headless_gl.h"
#include "picture_view.h"
#include "process_usage.h"

using bench::CpuSeconds;

namespace {

constexpr long DefaultFrames = 720;
constexpr long WarmUpFrames = 20;

double WallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct Case {
    const char* layout;
    int cylinders;
    const char* style;
    std::int32_t mode;
};

} // namespace

int main(int argc, char* argv[]) {
    long frames = DefaultFrames;
    if (argc > 1) {
        frames = std::strtol(argv[1], nullptr, 10);
        if (frames <= 0) {
            std::fprintf(stderr, "usage: export_frames [frames]\n");
            return 2;
        }
    }
    QString error;
    const auto context = headless::Context::Create(error);
    if (!context) {
        std::fprintf(stderr, "export_frames: no OpenGL: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("renderer: %s\n", qPrintable(context->Renderer()));
    const output::PictureState start;
    std::printf("view %dx%d, step %d degrees, %ld timed frames after %ld, each read back\n",
                start.size.width, start.size.height, start.stepWidth, frames, WarmUpFrames);
    std::printf("%-6s %-6s %7s %9s %9s %9s %9s\n", "layout", "style", "frames", "seconds", "fps",
                "ms/frame", "cpu ms/f");

    const Case cases[] = {
        {"V6", 6, "faces", DisplayFaces},
        {"V6", 6, "lines", DisplayLines},
        {"V12", 12, "faces", DisplayFaces},
        {"V12", 12, "lines", DisplayLines},
    };
    long checksum = 0; // keeps the read-back pictures in use
    for (const Case& c : cases) {
        output::PictureState state;
        state.cylinders = c.cylinders;
        state.displayMode = c.mode;
        const auto target =
            headless::Framebuffer::Create(state.PixelWidth(), state.PixelHeight(), error);
        if (!target) {
            std::fprintf(stderr, "export_frames: %s\n", qPrintable(error));
            return 1;
        }
        output::PictureView view(state, *target);
        const std::vector<int> cycle = state.CycleAngles();
        double wall = 0;
        double cpu = 0;
        for (long i = 0; i < WarmUpFrames + frames; ++i) {
            if (i == WarmUpFrames) {
                wall = -WallSeconds();
                cpu = -CpuSeconds();
            }
            const QImage picture = view.Picture(cycle[static_cast<std::size_t>(i) % cycle.size()]);
            checksum += picture.pixel(0, 0) & 1;
        }
        wall += WallSeconds();
        cpu += CpuSeconds();
        const auto n = static_cast<double>(frames);
        std::printf("%-6s %-6s %7ld %9.3f %9.1f %9.3f %9.3f\n", c.layout, c.style, frames, wall,
                    n / wall, 1000.0 * wall / n, 1000.0 * cpu / n);
        std::fflush(stdout);
    }
    return checksum < 0 ? 1 : 0;
}
