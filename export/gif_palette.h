#pragma once
// A 256-colour palette for one frame and the frame mapped onto it. Pure computation.

#include <array>
#include <cstdint>
#include <vector>

namespace exporter {

struct PaletteColour {
    std::uint8_t red, green, blue;
};

struct PalettedFrame {
    std::array<PaletteColour, 256> palette{};
    std::vector<std::uint8_t> indices; // one per pixel, row by row
};

// `pixels` holds width * height colours as 0xAARRGGBB (alpha ignored). giflib's median cut
// gives the starting palette; a few rounds of moving each entry to the mean of the colours
// nearest to it (weighted by their pixel counts) and an exact nearest-colour mapping bring
// the error down to what 256 colours allow.
PalettedFrame QuantizeFrame(const std::uint32_t* pixels, int width, int height);

} // namespace exporter
