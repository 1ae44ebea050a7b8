// SPDX-License-Identifier: MIT
// How close the GIF's 256 colours come to the drawn frames of a whole cycle, and how still the
// background stays from one frame to the next. The V6 cycle at 4 degrees a frame is drawn
// in-process without a display.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "gif_palette.h"
#include "headless_gl.h"
#include "picture_state.h"
#include "picture_view.h"

namespace {

using output::PictureState;

// Rows of the background above every part of the engine at the start's zoom.
constexpr int TopStripRows = 40;
// The first of two consecutive frames kept for a look (KURBELSCHAU_GIF_FRAMES).
constexpr int SavedPairFrame = 90;

// Measured for this cycle: mean 0.25 0.33 0.57 per channel (R G B), largest 19 18 22 (a few
// pixels of an ignition's flash); a palette made afresh per frame had 0.63 0.68 1.50, largest
// 12 12 13. The limits leave room for other drivers' rounding.
constexpr double MeanErrorLimit = 0.8;
constexpr int LargestErrorLimit = 40;
// Still colours keep fixed entries, so an unchanged pixel keeps its colour: no step at all (a
// palette made afresh per frame stepped by up to 6 levels here).
constexpr int TopStripChangeLimit = 0;

struct ChannelError {
    double mean[3] = {0, 0, 0};
    int largest[3] = {0, 0, 0};
};

int Channel(QRgb c, int channel) {
    return channel == 0 ? qRed(c) : channel == 1 ? qGreen(c) : qBlue(c);
}

QImage Decoded(const output::Palette& palette, const std::vector<std::uint8_t>& indices, int width,
               int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const output::PaletteColour& c =
                palette[indices[static_cast<std::size_t>(y) * width + x]];
            line[x] = qRgb(c.red, c.green, c.blue);
        }
    }
    return image;
}

// The exact frames of the cycle and the frames as the GIF holds them.
struct Cycle {
    std::vector<QImage> exact;
    std::vector<QImage> gif;
};

const Cycle& V6Cycle() {
    static const Cycle cycle = [] {
        Cycle c;
        QString error;
        const auto context = headless::Context::Create(error);
        EXPECT_TRUE(context) << error.toStdString();
        if (!context) {
            return c;
        }
        PictureState state;
        state.cylinders = 6;
        state.stepWidth = 4;
        const auto target =
            headless::Framebuffer::Create(state.PixelWidth(), state.PixelHeight(), error);
        output::PictureView view(state, *target);
        for (const int angle : state.CycleAngles()) {
            c.exact.push_back(view.Picture(angle).convertToFormat(QImage::Format_RGB32));
        }
        output::GifQuantizer quantizer;
        for (const QImage& sample : output::SampleFrames(c.exact)) {
            quantizer.AddSample(reinterpret_cast<const std::uint32_t*>(sample.constBits()),
                                sample.width(), sample.height());
        }
        for (const QImage& frame : c.exact) {
            const output::PalettedFrame paletted =
                quantizer.Map(reinterpret_cast<const std::uint32_t*>(frame.constBits()),
                              frame.width(), frame.height());
            c.gif.push_back(
                Decoded(paletted.palette, paletted.indices, frame.width(), frame.height()));
        }
        return c;
    }();
    return cycle;
}

ChannelError Error(const std::vector<QImage>& exact, const std::vector<QImage>& gif) {
    ChannelError e;
    double sums[3] = {0, 0, 0};
    long pixels = 0;
    for (std::size_t f = 0; f < exact.size(); ++f) {
        for (int y = 0; y < exact[f].height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(exact[f].constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(gif[f].constScanLine(y));
            for (int x = 0; x < exact[f].width(); ++x, ++pixels) {
                for (int ch = 0; ch < 3; ++ch) {
                    const int d = std::abs(Channel(a[x], ch) - Channel(b[x], ch));
                    sums[ch] += d;
                    e.largest[ch] = std::max(e.largest[ch], d);
                }
            }
        }
    }
    for (int ch = 0; ch < 3; ++ch) {
        e.mean[ch] = sums[ch] / static_cast<double>(pixels);
    }
    return e;
}

// The largest step of any channel of the top strip from one frame to the next.
int TopStripChange(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < TopStripRows; ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            for (int ch = 0; ch < 3; ++ch) {
                largest = std::max(largest, std::abs(Channel(p[x], ch) - Channel(q[x], ch)));
            }
        }
    }
    return largest;
}

TEST(GifQuality, CycleStaysCloseToTheDrawnFrames) {
    const Cycle& c = V6Cycle();
    ASSERT_EQ(c.exact.size(), 180u);
    const ChannelError e = Error(c.exact, c.gif);
    std::printf("GIF error, R G B: mean %.3f %.3f %.3f, largest %d %d %d\n", e.mean[0], e.mean[1],
                e.mean[2], e.largest[0], e.largest[1], e.largest[2]);
    for (int ch = 0; ch < 3; ++ch) {
        EXPECT_LE(e.mean[ch], MeanErrorLimit) << "channel " << ch;
        EXPECT_LE(e.largest[ch], LargestErrorLimit) << "channel " << ch;
    }
}

TEST(GifQuality, BackgroundStaysStillFromFrameToFrame) {
    const Cycle& c = V6Cycle();
    ASSERT_EQ(c.exact.size(), 180u);
    const int f = SavedPairFrame;
    // The drawn background above the engine does not change between the frames ...
    ASSERT_EQ(TopStripChange(c.exact[f], c.exact[f + 1]), 0);
    // ... and neither may the GIF's, here or anywhere in the loop.
    int largest = 0;
    for (std::size_t i = 0; i < c.gif.size(); ++i) {
        const int change = TopStripChange(c.gif[i], c.gif[(i + 1) % c.gif.size()]);
        largest = std::max(largest, change);
    }
    std::printf("top strip change: frames 90/91 %d, whole loop %d\n",
                TopStripChange(c.gif[f], c.gif[f + 1]), largest);
    EXPECT_LE(largest, TopStripChangeLimit);
    if (const char* folder = std::getenv("KURBELSCHAU_GIF_FRAMES")) {
        for (const int i : {f, f + 1}) {
            c.gif[static_cast<std::size_t>(i)].save(
                QString("%1/gif-frame-%2.png").arg(QString::fromLocal8Bit(folder)).arg(i));
        }
    }
}

} // namespace
