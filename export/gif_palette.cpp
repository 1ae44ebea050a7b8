#include "gif_palette.h"

#include <gif_lib.h>

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace exporter {

namespace {

constexpr int PaletteSize = 256;
// Rounds of refinement; the error hardly falls after these.
constexpr int RefinementRounds = 4;

int Red(std::uint32_t c) {
    return static_cast<int>((c >> 16) & 0xff);
}
int Green(std::uint32_t c) {
    return static_cast<int>((c >> 8) & 0xff);
}
int Blue(std::uint32_t c) {
    return static_cast<int>(c & 0xff);
}

struct ColourCount {
    std::uint32_t colour;
    long count;
};

int Distance(std::uint32_t c, const PaletteColour& p) {
    const int r = Red(c) - p.red;
    const int g = Green(c) - p.green;
    const int b = Blue(c) - p.blue;
    return r * r + g * g + b * b;
}

std::uint8_t Nearest(std::uint32_t c, const std::array<PaletteColour, 256>& palette, int used) {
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

// giflib's median cut over the frame (on colours cut to five bits per channel).
int MedianCut(const std::uint32_t* pixels, std::size_t count, int width, int height,
              std::array<PaletteColour, 256>& palette) {
    std::vector<GifByteType> red(count), green(count), blue(count), indices(count);
    for (std::size_t i = 0; i < count; ++i) {
        red[i] = static_cast<GifByteType>(Red(pixels[i]));
        green[i] = static_cast<GifByteType>(Green(pixels[i]));
        blue[i] = static_cast<GifByteType>(Blue(pixels[i]));
    }
    int used = PaletteSize;
    GifColorType colours[PaletteSize] = {};
    if (GifQuantizeBuffer(static_cast<unsigned>(width), static_cast<unsigned>(height), &used,
                          red.data(), green.data(), blue.data(), indices.data(),
                          colours) != GIF_OK) {
        used = 1;
    }
    for (int i = 0; i < used; ++i) {
        palette[static_cast<std::size_t>(i)] = {colours[i].Red, colours[i].Green, colours[i].Blue};
    }
    return used;
}

} // namespace

PalettedFrame QuantizeFrame(const std::uint32_t* pixels, int width, int height) {
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    PalettedFrame frame;
    std::unordered_map<std::uint32_t, long> histogram;
    for (std::size_t i = 0; i < count; ++i) {
        ++histogram[pixels[i] & 0xffffff];
    }
    std::vector<ColourCount> colours;
    colours.reserve(histogram.size());
    for (const auto& [colour, n] : histogram) {
        colours.push_back({colour, n});
    }

    int used = 0;
    if (colours.size() <= PaletteSize) {
        // Few enough colours: the palette holds them exactly.
        for (const ColourCount& c : colours) {
            frame.palette[static_cast<std::size_t>(used++)] = {
                static_cast<std::uint8_t>(Red(c.colour)),
                static_cast<std::uint8_t>(Green(c.colour)),
                static_cast<std::uint8_t>(Blue(c.colour))};
        }
    } else {
        used = MedianCut(pixels, count, width, height, frame.palette);
        for (int round = 0; round < RefinementRounds; ++round) {
            std::array<std::array<long, 4>, PaletteSize> sums{};
            for (const ColourCount& c : colours) {
                auto& s = sums[Nearest(c.colour, frame.palette, used)];
                s[0] += Red(c.colour) * c.count;
                s[1] += Green(c.colour) * c.count;
                s[2] += Blue(c.colour) * c.count;
                s[3] += c.count;
            }
            for (int i = 0; i < used; ++i) {
                const auto& s = sums[static_cast<std::size_t>(i)];
                if (s[3] > 0) {
                    const auto mean = [&](long sum) {
                        return static_cast<std::uint8_t>((sum + s[3] / 2) / s[3]);
                    };
                    frame.palette[static_cast<std::size_t>(i)] = {mean(s[0]), mean(s[1]),
                                                                  mean(s[2])};
                }
            }
        }
    }

    std::unordered_map<std::uint32_t, std::uint8_t> mapping;
    mapping.reserve(colours.size());
    for (const ColourCount& c : colours) {
        mapping.emplace(c.colour, Nearest(c.colour, frame.palette, used));
    }
    frame.indices.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        frame.indices[i] = mapping.at(pixels[i] & 0xffffff);
    }
    return frame;
}

} // namespace exporter
