// SPDX-License-Identifier: MIT
#pragma once
// The 256-colour palettes of an animated GIF, and each frame mapped onto its own. Pure
// computation. A palette made afresh for every frame follows the moving engine and shifts the
// still background from frame to frame; so the colours of what stands still in every sample
// frame keep fixed entries (exact ones while they fit), and only the remaining entries are
// made for each frame.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

class QImage;

namespace output {

struct PaletteColour {
    std::uint8_t red, green, blue;
};

using Palette = std::array<PaletteColour, 256>;
// Pixels of each colour (0xRRGGBB).
using Histogram = std::unordered_map<std::uint32_t, long>;

// How a median cut splits: the box that spreads widest in a channel, however few its pixels, at
// their median (the largest error stays small), or the box whose pixels lie farthest from their
// mean, where its halves lie nearest to theirs (the mean error does).
enum class Split { Widest, Scatter };

// Entries from `first` on for the colours of `histogram`: the colours themselves when there
// are no more than `room`, else a median cut over them, refined by a few rounds of moving each
// entry to the mean of the colours nearest to it. Returns the end of the entries made.
int MakeEntries(const Histogram& histogram, Palette& palette, int first, int room, Split split);
// The nearest of the entries from `first` to before `end` to the colour 0xRRGGBB.
std::uint8_t NearestIn(std::uint32_t colour, const Palette& palette, int first, int end);
// Squared distance, summed over the channels.
int Distance(std::uint32_t colour, const PaletteColour& entry);

struct PalettedFrame {
    Palette palette{};
    std::vector<std::uint8_t> indices; // one per pixel, row by row
};

// Pixels are width * height colours as 0xAARRGGBB, row by row (alpha ignored); every frame of
// one animation has the same size.
class GifQuantizer {
public:
    // Notes a frame that stands for the animation; before the first Map.
    void AddSample(const std::uint32_t* pixels, int width, int height);
    // The frame on a palette of its own whose fixed entries are the same in every frame: a
    // colour that stood still in all samples maps to the same fixed entry wherever it comes.
    // The other entries are a median cut over the frame's remaining colours, refined by a few
    // rounds of moving each entry to the mean of the colours nearest to it; the samples' still
    // colours get their fixed entries the same way, once, split by Scatter. Widest suits frames
    // that are each shown whole; Scatter a frame that later ones only correct.
    PalettedFrame Map(const std::uint32_t* pixels, int width, int height,
                      Split split = Split::Widest);
    // Fixed entries in use: the leading ones of every palette.
    int FixedEntries();

private:
    void FixStillColours();

    std::vector<std::uint32_t> firstSample_; // a colour where all samples agree, else Moving
    bool fixed_ = false;
    Palette palette_{}; // the fixed entries at its start
    int fixedUsed_ = 0;
    // Colours that stood still, with their fixed entry.
    std::unordered_map<std::uint32_t, std::uint8_t> still_;
};

// The frames a palette is built from: up to a handful spread evenly over `frames`.
std::vector<QImage> SampleFrames(const std::vector<QImage>& frames);
// The indices of the frames SampleFrames picks from `count` frames.
std::vector<int> SampleIndices(int count);

} // namespace output
