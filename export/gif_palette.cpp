#include "gif_palette.h"

#include <QImage>

#include <gif_lib.h>

#include <algorithm>
#include <limits>

namespace exporter {

namespace {

constexpr int PaletteSize = 256;
// Rounds of refinement; the error hardly falls after these.
constexpr int RefinementRounds = 4;
// Frames a palette is built from; more add time and hardly a colour.
constexpr int MostSamples = 12;
// The median cut sees at most this many pixels of the samples, every n-th one beyond.
constexpr std::size_t MostCutPixels = std::size_t{4} << 20;

// A 4 x 4 ordered-dither pattern: thresholds 0 to 15, spread so that neighbours differ.
constexpr int BayerSize = 4;
constexpr int Bayer[BayerSize][BayerSize] = {
    {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
constexpr int BayerLevels = BayerSize * BayerSize;
// The dither's reach in levels per channel, about the distance between neighbouring entries of
// the background's ramp; measured against the drawn frames in gif_quality_test.
constexpr int DitherAmplitude = 6;

int Red(std::uint32_t c) {
    return static_cast<int>((c >> 16) & 0xff);
}
int Green(std::uint32_t c) {
    return static_cast<int>((c >> 8) & 0xff);
}
int Blue(std::uint32_t c) {
    return static_cast<int>(c & 0xff);
}

std::uint32_t Rgb(int r, int g, int b) {
    const auto clamp = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
    return (clamp(r) << 16) | (clamp(g) << 8) | clamp(b);
}

int Distance(std::uint32_t c, const PaletteColour& p) {
    const int r = Red(c) - p.red;
    const int g = Green(c) - p.green;
    const int b = Blue(c) - p.blue;
    return r * r + g * g + b * b;
}

std::uint8_t NearestIn(std::uint32_t c, const Palette& palette, int used) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < used && bestDistance > 0; ++i) {
        const int d = Distance(c, palette[static_cast<std::size_t>(i)]);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

// giflib's median cut (on colours cut to five bits per channel).
int MedianCut(const std::vector<std::uint32_t>& pixels, Palette& palette) {
    const std::size_t count = pixels.size();
    std::vector<GifByteType> red(count), green(count), blue(count), indices(count);
    for (std::size_t i = 0; i < count; ++i) {
        red[i] = static_cast<GifByteType>(Red(pixels[i]));
        green[i] = static_cast<GifByteType>(Green(pixels[i]));
        blue[i] = static_cast<GifByteType>(Blue(pixels[i]));
    }
    int used = PaletteSize;
    GifColorType colours[PaletteSize] = {};
    if (GifQuantizeBuffer(static_cast<unsigned>(count), 1, &used, red.data(), green.data(),
                          blue.data(), indices.data(), colours) != GIF_OK) {
        used = 1;
    }
    for (int i = 0; i < used; ++i) {
        palette[static_cast<std::size_t>(i)] = {colours[i].Red, colours[i].Green, colours[i].Blue};
    }
    return used;
}

// Moves each entry to the mean of the colours nearest to it, weighted by their pixel counts.
void Refine(const std::unordered_map<std::uint32_t, long>& histogram, Palette& palette, int used) {
    for (int round = 0; round < RefinementRounds; ++round) {
        std::array<std::array<long, 4>, PaletteSize> sums{};
        for (const auto& [colour, count] : histogram) {
            auto& s = sums[NearestIn(colour, palette, used)];
            s[0] += Red(colour) * count;
            s[1] += Green(colour) * count;
            s[2] += Blue(colour) * count;
            s[3] += count;
        }
        for (int i = 0; i < used; ++i) {
            const auto& s = sums[static_cast<std::size_t>(i)];
            if (s[3] > 0) {
                const auto mean = [&](long sum) {
                    return static_cast<std::uint8_t>((sum + s[3] / 2) / s[3]);
                };
                palette[static_cast<std::size_t>(i)] = {mean(s[0]), mean(s[1]), mean(s[2])};
            }
        }
    }
}

} // namespace

void GifQuantizer::AddSample(const std::uint32_t* pixels, int width, int height) {
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t colour = pixels[i] & 0xffffff;
        ++histogram_[colour];
        sampled_.push_back(colour);
    }
}

void GifQuantizer::Build() {
    if (histogram_.size() <= PaletteSize) {
        // Few enough colours: the palette holds them exactly.
        used_ = 0;
        for (const auto& entry : histogram_) {
            const std::uint32_t c = entry.first;
            palette_[static_cast<std::size_t>(used_++)] = {static_cast<std::uint8_t>(Red(c)),
                                                           static_cast<std::uint8_t>(Green(c)),
                                                           static_cast<std::uint8_t>(Blue(c))};
        }
        used_ = std::max(used_, 1);
    } else {
        if (sampled_.size() > MostCutPixels) {
            const std::size_t stride = (sampled_.size() + MostCutPixels - 1) / MostCutPixels;
            std::vector<std::uint32_t> thinned;
            for (std::size_t i = 0; i < sampled_.size(); i += stride) {
                thinned.push_back(sampled_[i]);
            }
            sampled_.swap(thinned);
        }
        used_ = MedianCut(sampled_, palette_);
        Refine(histogram_, palette_, used_);
    }
    sampled_ = {};
    // Every sampled colour maps to its exact nearest entry, undithered.
    for (const auto& entry : histogram_) {
        nearest_.emplace(entry.first, NearestIn(entry.first, palette_, used_));
    }
}

std::uint8_t GifQuantizer::Nearest(std::uint32_t colour) {
    const auto found = nearest_.find(colour);
    if (found != nearest_.end()) {
        return found->second;
    }
    const std::uint8_t index = NearestIn(colour, palette_, used_);
    nearest_.emplace(colour, index);
    return index;
}

std::vector<std::uint8_t> GifQuantizer::Map(const std::uint32_t* pixels, int width, int height) {
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(width) *
                                      static_cast<std::size_t>(height));
    std::size_t i = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++i) {
            const std::uint32_t colour = pixels[i] & 0xffffff;
            const std::uint8_t plain = Nearest(colour);
            if (Distance(colour, palette_[plain]) == 0 || DitherAmplitude == 0) {
                indices[i] = plain; // in the palette: nothing to dither
                continue;
            }
            const int offset = (2 * Bayer[y % BayerSize][x % BayerSize] + 1 - BayerLevels) *
                               DitherAmplitude / (2 * BayerLevels);
            indices[i] =
                Nearest(Rgb(Red(colour) + offset, Green(colour) + offset, Blue(colour) + offset));
        }
    }
    return indices;
}

std::vector<int> SampleIndices(int count) {
    std::vector<int> picked;
    const int samples = std::min(count, MostSamples);
    for (int i = 0; i < samples; ++i) {
        picked.push_back(static_cast<int>(static_cast<long>(i) * count / samples));
    }
    return picked;
}

std::vector<QImage> SampleFrames(const std::vector<QImage>& frames) {
    std::vector<QImage> samples;
    for (const int i : SampleIndices(static_cast<int>(frames.size()))) {
        samples.push_back(frames[static_cast<std::size_t>(i)]);
    }
    return samples;
}

} // namespace exporter
