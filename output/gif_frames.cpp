// SPDX-License-Identifier: MIT
#include "gif_frames.h"

#include <algorithm>
#include <unordered_map>

namespace output {

namespace {

constexpr int PaletteSize = 256;
// One entry stays free for the transparent one.
constexpr int MostColours = PaletteSize - 1;
constexpr std::uint32_t ColourMask = 0xffffff;
// A changed pixel that still shows its colour within two levels in every channel (the sum of
// the channels' squared errors) is not drawn again: measured on the V12 in lines at scale 2,
// such redraws cost 5 % of the file for a quarter of the mean error.
constexpr int CloseEnough = 3 * 2 * 2;

std::uint32_t Packed(const PaletteColour& c) {
    return (static_cast<std::uint32_t>(c.red) << 16) | (static_cast<std::uint32_t>(c.green) << 8) |
           c.blue;
}

PaletteColour Unpacked(std::uint32_t c) {
    return {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
            static_cast<std::uint8_t>(c)};
}

// The fewest entries a GIF palette may have (a power of two, at least 2) that hold `used`.
int PaletteLength(int used) {
    int length = 2;
    while (length < used) {
        length *= 2;
    }
    return length;
}

// A pixel to draw, at `at` in the frame, in its new `colour`.
struct Changed {
    std::size_t at;
    std::uint32_t colour;
};

struct Rectangle {
    int left, top, right, bottom; // right and bottom one past the last pixel
    bool Empty() const { return right <= left; }
};

} // namespace

void GifFrames::AddSample(const std::uint32_t* pixels, int width, int height) {
    quantizer_.AddSample(pixels, width, height);
}

GifImage GifFrames::Next(const std::uint32_t* pixels, int width, int height) {
    return shown_.empty() ? First(pixels, width, height) : Change(pixels, width, height);
}

GifImage GifFrames::First(const std::uint32_t* pixels, int width, int height) {
    const PalettedFrame frame = quantizer_.Map(pixels, width, height, Split::Scatter);
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    previous_.resize(count);
    shown_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        previous_[i] = pixels[i] & ColourMask;
        shown_[i] = Packed(frame.palette[frame.indices[i]]);
    }
    GifImage image;
    image.width = width;
    image.height = height;
    image.palette.assign(frame.palette.begin(), frame.palette.end());
    image.indices = frame.indices;
    return image;
}

GifImage GifFrames::Change(const std::uint32_t* pixels, int width, int height) {
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // What changed and shows farther from its colour than a player would let anyone see.
    std::vector<Changed> changes;
    Histogram wanted;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t colour = pixels[i] & ColourMask;
        if (colour == previous_[i]) {
            continue;
        }
        previous_[i] = colour;
        if (Distance(colour, Unpacked(shown_[i])) > CloseEnough) {
            changes.push_back({i, colour});
            ++wanted[colour];
        }
    }
    Palette palette{};
    const int end = MakeEntries(wanted, palette, 0, MostColours, Split::Scatter);
    std::unordered_map<std::uint32_t, std::uint8_t> index;
    for (const auto& entry : wanted) {
        index.emplace(entry.first, NearestIn(entry.first, palette, 0, std::max(end, 1)));
    }
    const auto transparent = static_cast<std::uint8_t>(end);
    // A colour the palette gives no closer than the pixel shows already stays as it is.
    std::vector<std::uint8_t> drawn(count, transparent);
    Rectangle box{width, height, 0, 0};
    for (const Changed& change : changes) {
        const std::uint8_t i = index.at(change.colour);
        if (Distance(change.colour, Unpacked(shown_[change.at])) <=
            Distance(change.colour, palette[i])) {
            continue;
        }
        drawn[change.at] = i;
        shown_[change.at] = Packed(palette[i]);
        const int x = static_cast<int>(change.at % static_cast<std::size_t>(width));
        const int y = static_cast<int>(change.at / static_cast<std::size_t>(width));
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
               std::max(box.bottom, y + 1)};
    }
    if (box.Empty()) {
        box = {0, 0, 1, 1}; // nothing to draw: one transparent pixel keeps the frame's time
    }
    GifImage image;
    image.left = box.left;
    image.top = box.top;
    image.width = box.right - box.left;
    image.height = box.bottom - box.top;
    image.palette.assign(palette.begin(), palette.begin() + PaletteLength(end + 1));
    image.transparent = transparent;
    image.indices.reserve(static_cast<std::size_t>(image.width) *
                          static_cast<std::size_t>(image.height));
    for (int y = box.top; y < box.bottom; ++y) {
        const auto row = drawn.begin() + static_cast<std::ptrdiff_t>(y) * width;
        image.indices.insert(image.indices.end(), row + box.left, row + box.right);
    }
    return image;
}

} // namespace output
