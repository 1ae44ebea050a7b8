#pragma once
// One 256-colour palette for a whole animation, and each frame mapped onto it. Pure
// computation. A palette per frame would follow the moving engine and shift the still
// background from frame to frame; one fixed palette maps an unchanged colour to the same entry
// in every frame, so what stands still stays still.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

class QImage;

namespace exporter {

struct PaletteColour {
    std::uint8_t red, green, blue;
};

using Palette = std::array<PaletteColour, 256>;

// Pixels are width * height colours as 0xAARRGGBB, row by row (alpha ignored).
class GifQuantizer {
public:
    // Counts the colours of a frame that stands for the animation; before Build.
    void AddSample(const std::uint32_t* pixels, int width, int height);
    // The palette from the samples: their colours exactly when there are no more than 256,
    // else giflib's median cut refined by a few rounds of moving each entry to the mean of
    // the colours nearest to it.
    void Build();
    const Palette& Colours() const { return palette_; }

    // The frame as palette indices, one per pixel. Colours the palette lacks are dithered
    // with a fixed pattern, so the same colour at the same place gives the same index in
    // every frame.
    std::vector<std::uint8_t> Map(const std::uint32_t* pixels, int width, int height);

private:
    std::uint8_t Nearest(std::uint32_t colour);

    std::unordered_map<std::uint32_t, long> histogram_;
    std::vector<std::uint32_t> sampled_; // the samples' pixels for the median cut
    Palette palette_{};
    int used_ = 1;
    std::unordered_map<std::uint32_t, std::uint8_t> nearest_; // colour to index, as found
};

// The frames a palette is built from: up to a handful spread evenly over `frames`.
std::vector<QImage> SampleFrames(const std::vector<QImage>& frames);
// The indices of the frames SampleFrames picks from `count` frames.
std::vector<int> SampleIndices(int count);

} // namespace exporter
