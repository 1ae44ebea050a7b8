// SPDX-License-Identifier: MIT
// How far an animation's frames, as a player shows them, lie from the exact frames they were
// made from: the mean and the largest difference of a channel (0 to 255) over every pixel of
// every frame. The frames shown come either as raw RGB on standard input (a GIF decoded by
// ffmpeg, a decoder independent of the one that wrote it) or from a WebP file, composed by
// libwebp's own animation decoder.
//
// Usage: frame_error FOLDER (- | FILE.webp)
//   FOLDER holds the exact frames as frame-0000.png, frame-0001.png ...

#include <webp/demux.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int BytesPerPixel = 3;

struct Tally {
    double sum = 0;
    long values = 0;
    int largest = 0;
    int frames = 0;
};

// Adds the differences of one shown frame (RGB, row by row) to the exact one.
void Compare(const QImage& exact, const unsigned char* shown, Tally& tally) {
    for (int y = 0; y < exact.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(exact.constScanLine(y));
        const unsigned char* row =
            shown + static_cast<std::size_t>(y) * exact.width() * BytesPerPixel;
        for (int x = 0; x < exact.width(); ++x) {
            const int channels[] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
            for (int c = 0; c < BytesPerPixel; ++c) {
                const int d = std::abs(channels[c] - row[x * BytesPerPixel + c]);
                tally.sum += d;
                tally.largest = std::max(tally.largest, d);
            }
        }
    }
    tally.values += static_cast<long>(exact.width()) * exact.height() * BytesPerPixel;
    ++tally.frames;
}

std::vector<QString> ExactFrames(const QString& folder) {
    std::vector<QString> files;
    for (const QString& name : QDir(folder).entryList({"frame-*.png"}, QDir::Files, QDir::Name)) {
        files.push_back(QDir(folder).filePath(name));
    }
    return files;
}

QImage Exact(const QString& file) {
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

bool FromStandardInput(const std::vector<QString>& files, Tally& tally) {
    std::vector<unsigned char> shown;
    for (const QString& file : files) {
        const QImage exact = Exact(file);
        shown.resize(static_cast<std::size_t>(exact.width()) * exact.height() * BytesPerPixel);
        if (std::fread(shown.data(), 1, shown.size(), stdin) != shown.size()) {
            std::fprintf(stderr, "frame_error: standard input ends after %d frames\n",
                         tally.frames);
            return false;
        }
        Compare(exact, shown.data(), tally);
    }
    if (std::fgetc(stdin) != EOF) {
        std::fprintf(stderr, "frame_error: more frames shown than exact ones\n");
        return false;
    }
    return true;
}

bool FromWebp(const std::vector<QString>& files, const QString& path, Tally& tally) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "frame_error: cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    const WebPData data{reinterpret_cast<const uint8_t*>(bytes.constData()),
                        static_cast<size_t>(bytes.size())};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_RGBA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    if (decoder == nullptr) {
        std::fprintf(stderr, "frame_error: %s is no animated WebP\n", qPrintable(path));
        return false;
    }
    std::vector<unsigned char> shown;
    bool ok = true;
    for (const QString& name : files) {
        uint8_t* pixels = nullptr;
        int timestamp = 0;
        if (!WebPAnimDecoderHasMoreFrames(decoder) ||
            !WebPAnimDecoderGetNext(decoder, &pixels, &timestamp)) {
            std::fprintf(stderr, "frame_error: the WebP ends after %d frames\n", tally.frames);
            ok = false;
            break;
        }
        const QImage exact = Exact(name);
        shown.resize(static_cast<std::size_t>(exact.width()) * exact.height() * BytesPerPixel);
        for (std::size_t i = 0; i < shown.size() / BytesPerPixel; ++i) {
            for (int c = 0; c < BytesPerPixel; ++c) {
                shown[i * BytesPerPixel + c] = pixels[i * 4 + c];
            }
        }
        Compare(exact, shown.data(), tally);
    }
    WebPAnimDecoderDelete(decoder);
    return ok;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: frame_error FOLDER (- | FILE.webp)\n");
        return 2;
    }
    const std::vector<QString> files = ExactFrames(QString::fromLocal8Bit(argv[1]));
    if (files.empty()) {
        std::fprintf(stderr, "frame_error: no frame-*.png in %s\n", argv[1]);
        return 2;
    }
    Tally tally;
    const QString source = QString::fromLocal8Bit(argv[2]);
    if (!(source == QLatin1String("-") ? FromStandardInput(files, tally)
                                       : FromWebp(files, source, tally))) {
        return 1;
    }
    std::printf("%.4f %d\n", tally.sum / static_cast<double>(tally.values), tally.largest);
    return 0;
}
