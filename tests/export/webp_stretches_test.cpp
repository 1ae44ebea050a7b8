// SPDX-License-Identifier: MIT
// Lossless WebP encoded in stretches side by side and joined: the file decodes to every frame
// exactly and for exactly its time, also where frames that are the same as the one before are
// merged by the encoder across a seam between two stretches.

#include <gtest/gtest.h>
#include <webp/demux.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include "image_files.h"
#include "webp_stretches.h"

namespace {

constexpr int Side = 24;
constexpr int DelayMs = 40;
constexpr int Frames = 60;

// A square at `x`.
QImage Square(int x) {
    QImage frame(Side, Side, QImage::Format_RGB32);
    frame.fill(QColor(30, 60, 90));
    for (int y = 4; y < 12; ++y) {
        for (int dx = 0; dx < 6; ++dx) {
            frame.setPixel((x + dx) % Side, y, qRgb(250, 200, 10));
        }
    }
    return frame;
}

struct Case {
    const char* what;
    std::function<QImage(int)> frame;
};

// Each frame the file shows, one per delay.
std::vector<QImage> Shown(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const WebPData data{reinterpret_cast<const uint8_t*>(bytes.constData()),
                        static_cast<size_t>(bytes.size())};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_BGRA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    std::vector<QImage> shown;
    if (decoder == nullptr) {
        ADD_FAILURE() << "no animated WebP";
        return shown;
    }
    int previous = 0;
    while (WebPAnimDecoderHasMoreFrames(decoder)) {
        uint8_t* pixels = nullptr;
        int timestamp = 0;
        if (!WebPAnimDecoderGetNext(decoder, &pixels, &timestamp)) {
            ADD_FAILURE() << "a frame does not decode";
            break;
        }
        EXPECT_EQ((timestamp - previous) % DelayMs, 0);
        const QImage frame =
            QImage(pixels, Side, Side, QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32);
        for (int t = previous; t < timestamp; t += DelayMs) {
            shown.push_back(frame);
        }
        previous = timestamp;
    }
    WebPAnimDecoderDelete(decoder);
    return shown;
}

TEST(WebpStretches, JoinedFileShowsEveryFrameForItsTime) {
    ASSERT_GT(output::StretchCount(Frames), 1) << "needs a machine with two processors";
    const std::vector<int> seams = output::StretchStarts(Frames, output::StretchCount(Frames));
    const Case cases[] = {
        {"every frame moves", [](int i) { return Square(i); }},
        // The square stands from before the second stretch's start until after it, and from
        // there on to the end: the stretches from the third on come from their encoders as still
        // pictures. (Where nothing moves at all, libwebp's muxer writes one still picture, as
        // it does from one encoder.)
        {"standing across seams",
         [&](int i) { return Square(std::clamp(i, seams[1] - 3, seams[1] + 3)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString path = folder.filePath("cycle.webp");
        QString error;
        auto sink = output::OpenWebp(path, Side, Side, DelayMs, Frames, {}, error);
        ASSERT_NE(sink, nullptr) << error.toStdString();
        for (int i = 0; i < Frames; ++i) {
            ASSERT_TRUE(sink->Add(c.frame(i), error));
        }
        ASSERT_TRUE(sink->Finish(error)) << error.toStdString();
        ASSERT_TRUE(sink->Commit(error)) << error.toStdString();
        const std::vector<QImage> shown = Shown(path);
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(Frames));
        for (int i = 0; i < Frames; ++i) {
            EXPECT_EQ(shown[static_cast<std::size_t>(i)], c.frame(i)) << "frame " << i;
        }
    }
}

} // namespace
