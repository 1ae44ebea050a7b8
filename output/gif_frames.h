// SPDX-License-Identifier: MIT
#pragma once
// The images of an animated GIF, one per frame, each drawn over what the frames before left.
// Pure computation. The first frame is whole, on the palette of GifQuantizer, whose fixed
// entries keep the still colours close; every later one is the rectangle around the pixels
// that changed since the frame before, on a palette made for those pixels alone, with a
// transparent entry that keeps the rest. So a frame's colours serve only what moved, and a
// pixel that does not change is never drawn again and cannot flicker; the loop's first frame
// draws the still ones exactly as they stood.

#include <cstdint>
#include <vector>

#include "gif_palette.h"

namespace output {

struct GifImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // 2, 4, ... 256 entries: the fewest that hold the colours and the transparent entry.
    std::vector<PaletteColour> palette;
    int transparent = -1;              // the entry that leaves the pixel as it was, or none
    std::vector<std::uint8_t> indices; // width * height, row by row
};

// Pixels are width * height colours as 0xAARRGGBB, row by row (alpha ignored); every frame of
// one animation has the same size.
class GifFrames {
public:
    // Notes a frame that stands for the animation; before the first Next.
    void AddSample(const std::uint32_t* pixels, int width, int height);
    // The image of the next frame.
    GifImage Next(const std::uint32_t* pixels, int width, int height);
    // What a player shows after the images so far, as 0xRRGGBB.
    const std::vector<std::uint32_t>& Shown() const { return shown_; }

private:
    GifImage First(const std::uint32_t* pixels, int width, int height);
    GifImage Change(const std::uint32_t* pixels, int width, int height);

    GifQuantizer quantizer_;
    std::vector<std::uint32_t> previous_; // the frame before, exact, as 0xRRGGBB
    std::vector<std::uint32_t> shown_;
};

} // namespace output
