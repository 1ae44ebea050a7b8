// SPDX-License-Identifier: MIT
// One working cycle written as GIF, WebP and PNG frames decodes, with the same libraries,
// into one frame per step, each the single picture of its crank angle: lossless WebP and the
// PNG frames exactly, GIF within the error of its 256-colour palettes, lossy WebP within a
// stated mean error. Runs without a display.

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <webp/demux.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "picture_state.h"

namespace {

// The state of the cycle: V8, turning backwards, 27 degrees a frame from 100 degrees on.
constexpr int StartAngle = 100;
constexpr int Step = 27;
constexpr int Frames = 80; // 720 / gcd(720, 27): the loop closes on its start angle
constexpr int DelayMs = 60;
const std::string StateArguments =
    "--layout 8 --direction ccw --step 27 --angle 100 --size 257x217 --turn left";

// The palettes keep most colours within a step or two (measured: mean 0.56 per channel,
// largest 19 for this cycle); the limits leave room for other drivers' rounding.
constexpr double GifMeanErrorLimit = 1.5;
constexpr int GifLargestErrorLimit = 24;

// Lossy WebP at this quality blurs edges and colours a little (measured: mean error up to 3.7
// per channel for this cycle, from the halved colour resolution of its YUV frames).
constexpr int LossyQuality = 90;
constexpr double LossyMeanErrorLimit = 6.0;

int RunExporter(const std::string& arguments) {
    const std::string command = "env -u DISPLAY " EXPORTER " --quiet " + arguments;
    return std::system(command.c_str());
}

int AngleOf(int frame) {
    return ((StartAngle - frame * Step) % 720 + 720) % 720;
}

class CycleFiles : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new QTemporaryDir;
        ASSERT_TRUE(folder->isValid());
        QDir(folder->path()).mkdir("frames");
        const std::string path = folder->path().toStdString();
        ASSERT_EQ(RunExporter(StateArguments + " --delay " + std::to_string(DelayMs) + " --cycle " +
                              path + "/cycle.gif"),
                  0);
        ASSERT_EQ(RunExporter(StateArguments + " --delay " + std::to_string(DelayMs) + " --cycle " +
                              path + "/cycle.webp --frames " + path + "/frames"),
                  0);
        ASSERT_EQ(RunExporter(StateArguments + " --delay " + std::to_string(DelayMs) +
                              " --webp-quality " + std::to_string(LossyQuality) + " --cycle " +
                              path + "/lossy.webp"),
                  0);
        for (int i = 0; i < Frames; ++i) {
            const QString file = folder->filePath(QString("single-%1.png").arg(i));
            ASSERT_EQ(RunExporter(StateArguments + " --angle " + std::to_string(AngleOf(i)) +
                                  " --out " + file.toStdString()),
                      0);
            singles.push_back(QImage(file).convertToFormat(QImage::Format_RGB32));
        }
    }
    static void TearDownTestSuite() {
        delete folder;
        singles.clear();
    }

    static QTemporaryDir* folder;
    static std::vector<QImage> singles;
};

QTemporaryDir* CycleFiles::folder = nullptr;
std::vector<QImage> CycleFiles::singles;

struct Error {
    double mean = 0;
    int largest = 0;
};

Error Compare(const QImage& a, const QImage& b) {
    Error e;
    long sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                sum += std::abs(d);
                e.largest = std::max(e.largest, std::abs(d));
            }
        }
    }
    e.mean = static_cast<double>(sum) / (3.0 * a.width() * a.height());
    return e;
}

// Every step width gives a loop that closes: the step after the last frame is the first frame,
// and no angle comes twice.
TEST(CycleAngles, LoopsCloseOnTheStartAngle) {
    struct Case {
        int step, frames;
    };
    for (const Case c : {Case{4, 180}, Case{12, 60}, Case{18, 40}, Case{27, 80}}) {
        for (bool clockwise : {true, false}) {
            output::PictureState state;
            state.stepWidth = c.step;
            state.clockwise = clockwise;
            state.crankAngle = 100;
            const std::vector<int> angles = state.CycleAngles();
            ASSERT_EQ(static_cast<int>(angles.size()), c.frames) << "step " << c.step;
            const int next = ((angles.back() + (clockwise ? c.step : -c.step)) % 720 + 720) % 720;
            EXPECT_EQ(next, angles.front()) << "step " << c.step;
            std::vector<int> sorted = angles;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
        }
    }
}

TEST_F(CycleFiles, PngFramesAreTheSinglePictures) {
    const QDir frames(folder->filePath("frames"));
    ASSERT_EQ(frames.entryList(QDir::Files).size(), Frames);
    for (int i = 0; i < Frames; ++i) {
        const QImage frame(frames.filePath(QString("frame-%1.png").arg(i, 4, 10, QChar('0'))));
        ASSERT_EQ(frame.convertToFormat(QImage::Format_RGB32), singles[i]) << "frame " << i;
    }
}

// The frames of an animated WebP as the decoder composes them; checks the loop and the delays.
std::vector<QImage> DecodeWebp(const QString& path) {
    std::vector<QImage> frames;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const WebPData data{reinterpret_cast<const uint8_t*>(bytes.constData()),
                        static_cast<size_t>(bytes.size())};
    WebPAnimDecoderOptions options;
    EXPECT_TRUE(WebPAnimDecoderOptionsInit(&options));
    options.color_mode = MODE_RGBA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    EXPECT_NE(decoder, nullptr);
    if (decoder == nullptr) {
        return frames;
    }
    WebPAnimInfo info;
    EXPECT_TRUE(WebPAnimDecoderGetInfo(decoder, &info));
    EXPECT_EQ(info.loop_count, 0u); // forever
    while (WebPAnimDecoderHasMoreFrames(decoder)) {
        uint8_t* pixels = nullptr;
        int timestamp = 0;
        if (!WebPAnimDecoderGetNext(decoder, &pixels, &timestamp)) {
            ADD_FAILURE() << "frame " << frames.size() << " does not decode";
            break;
        }
        EXPECT_EQ(timestamp, static_cast<int>(frames.size() + 1) * DelayMs);
        const QImage frame(pixels, static_cast<int>(info.canvas_width),
                           static_cast<int>(info.canvas_height), QImage::Format_RGBA8888);
        frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
    }
    WebPAnimDecoderDelete(decoder);
    return frames;
}

TEST_F(CycleFiles, WebpDecodesExactlyToTheSinglePictures) {
    const std::vector<QImage> frames = DecodeWebp(folder->filePath("cycle.webp"));
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(Frames));
    for (int i = 0; i < Frames; ++i) {
        EXPECT_EQ(frames[i], singles[i]) << "frame " << i;
    }
}

TEST_F(CycleFiles, LossyWebpStaysWithinItsTolerance) {
    const std::vector<QImage> frames = DecodeWebp(folder->filePath("lossy.webp"));
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(Frames));
    double worstMean = 0;
    for (int i = 0; i < Frames; ++i) {
        worstMean = std::max(worstMean, Compare(frames[i], singles[i]).mean);
    }
    std::printf("lossy WebP at quality %d: mean error up to %.3f\n", LossyQuality, worstMean);
    EXPECT_LE(worstMean, LossyMeanErrorLimit);
}

TEST_F(CycleFiles, GifDecodesToTheSinglePicturesWithinItsPaletteError) {
    int code = 0;
    GifFileType* gif =
        DGifOpenFileName(folder->filePath("cycle.gif").toLocal8Bit().constData(), &code);
    ASSERT_NE(gif, nullptr) << GifErrorString(code);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
    ASSERT_EQ(gif->ImageCount, Frames);
    // The loop extension comes before the first frame, so giflib files it with that frame.
    bool loops = false;
    const SavedImage& first = gif->SavedImages[0];
    for (int i = 0; i < first.ExtensionBlockCount; ++i) {
        const ExtensionBlock& b = first.ExtensionBlocks[i];
        loops |= b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
                 std::string(reinterpret_cast<char*>(b.Bytes), 11) == "NETSCAPE2.0";
    }
    EXPECT_TRUE(loops);
    // Every image is drawn over what the ones before left, as a player shows them: its
    // rectangle, with the pixels of its transparent entry kept.
    QImage shown(singles[0].size(), QImage::Format_RGB32);
    std::vector<QImage> frames;
    for (int i = 0; i < Frames; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        GraphicsControlBlock control;
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, i, &control), GIF_OK);
        EXPECT_EQ(control.DelayTime * 10, DelayMs);
        EXPECT_EQ(control.DisposalMode, DISPOSE_DO_NOT);
        const ColorMapObject* map =
            image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
        ASSERT_NE(map, nullptr);
        const GifImageDesc& d = image.ImageDesc;
        ASSERT_TRUE(QRect(0, 0, gif->SWidth, gif->SHeight)
                        .contains(QRect(d.Left, d.Top, d.Width, d.Height)));
        if (i == 0) {
            // The loop starts again on it, so it must cover everything, opaque.
            ASSERT_EQ(QSize(d.Width, d.Height), singles[i].size());
            EXPECT_EQ(control.TransparentColor, NO_TRANSPARENT_COLOR);
        }
        for (int y = 0; y < d.Height; ++y) {
            for (int x = 0; x < d.Width; ++x) {
                const int index = image.RasterBits[y * d.Width + x];
                if (index != control.TransparentColor) {
                    const GifColorType c = map->Colors[index];
                    shown.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
                }
            }
        }
        frames.push_back(shown.copy());
    }
    double worstMean = 0;
    int worstLargest = 0;
    for (int i = 0; i < Frames; ++i) {
        const Error e = Compare(frames[i], singles[i]);
        worstMean = std::max(worstMean, e.mean);
        worstLargest = std::max(worstLargest, e.largest);
    }
    // A pixel that stands still in the drawn cycle keeps its colour in every frame.
    long stillPixels = 0;
    long flickering = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const auto still = [&](const std::vector<QImage>& cycle) {
                return std::all_of(cycle.begin(), cycle.end(), [&](const QImage& f) {
                    return f.pixel(x, y) == cycle.front().pixel(x, y);
                });
            };
            if (still(singles)) {
                ++stillPixels;
                flickering += still(frames) ? 0 : 1;
            }
        }
    }
    EXPECT_GT(stillPixels, 0);
    EXPECT_EQ(flickering, 0) << "of " << stillPixels << " still pixels";
    RecordProperty("worst_mean_error", std::to_string(worstMean));
    RecordProperty("worst_largest_error", std::to_string(worstLargest));
    std::printf("GIF palette error over %d frames: mean up to %.3f, largest %d\n", Frames,
                worstMean, worstLargest);
    EXPECT_LE(worstMean, GifMeanErrorLimit);
    EXPECT_LE(worstLargest, GifLargestErrorLimit);
    DGifCloseFile(gif, &code);
}

} // namespace
