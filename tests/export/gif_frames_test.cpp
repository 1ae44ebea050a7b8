// SPDX-License-Identifier: MIT
// The images GifFrames makes of small frames: the first whole and opaque, each later one only
// the rectangle of what changed, with everything else transparent, and what a player shows
// after each always the frame within the palette's error.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gif_frames.h"

namespace {

constexpr int Width = 6;
constexpr int Height = 4;
constexpr std::uint32_t Grey = 0xff808080;
constexpr std::uint32_t Red = 0xffff0000;
constexpr std::uint32_t Blue = 0xff0000ff;
// Within two levels in every channel of grey: not worth drawing again.
constexpr std::uint32_t NearGrey = 0xff828282;

using Frame = std::vector<std::uint32_t>;

Frame Filled(std::uint32_t colour) {
    return Frame(Width * Height, colour);
}

Frame With(Frame frame, std::initializer_list<std::pair<int, std::uint32_t>> pixels) {
    for (const auto& [at, colour] : pixels) {
        frame[static_cast<std::size_t>(at)] = colour;
    }
    return frame;
}

struct Step {
    const char* what;
    Frame frame;
    int left, top, width, height; // the image's rectangle
    int drawn;                    // its pixels that are not transparent
};

TEST(GifFrames, LaterImagesHoldOnlyWhatChanged) {
    const Frame background = Filled(Grey);
    const Frame redAt8 = With(background, {{8, Red}});
    const Step steps[] = {
        {"the first frame, whole", background, 0, 0, Width, Height, Width * Height},
        {"one pixel turns red", redAt8, 2, 1, 1, 1, 1},
        {"nothing changes", redAt8, 0, 0, 1, 1, 0},
        {"red moves on, grey comes back", With(background, {{15, Red}}), 2, 1, 2, 2, 2},
        {"a change below what shows", With(background, {{15, Red}, {0, NearGrey}}), 0, 0, 1, 1, 0},
        {"two far apart", With(background, {{0, Blue}, {23, Blue}}), 0, 0, Width, Height, 3},
    };
    output::GifFrames frames;
    frames.AddSample(background.data(), Width, Height);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const output::GifImage image = frames.Next(step.frame.data(), Width, Height);
        EXPECT_EQ(image.left, step.left);
        EXPECT_EQ(image.top, step.top);
        EXPECT_EQ(image.width, step.width);
        EXPECT_EQ(image.height, step.height);
        ASSERT_EQ(image.indices.size(), static_cast<std::size_t>(image.width * image.height));
        int drawn = 0;
        for (const std::uint8_t index : image.indices) {
            ASSERT_LT(index, image.palette.size());
            drawn += index != image.transparent ? 1 : 0;
        }
        EXPECT_EQ(drawn, step.drawn);
        const std::size_t length = image.palette.size();
        EXPECT_TRUE(length >= 2 && length <= 256 && (length & (length - 1)) == 0) << length;
        // So few colours come exactly; what is not drawn again stays within the threshold.
        for (std::size_t i = 0; i < step.frame.size(); ++i) {
            const std::uint32_t want = step.frame[i] & 0xffffff;
            const std::uint32_t shown = frames.Shown()[i];
            EXPECT_TRUE(shown == want || (want == (NearGrey & 0xffffff) && shown == 0x808080))
                << "pixel " << i;
        }
    }
}

TEST(GifFrames, FirstImageIsOpaque) {
    const Frame frame = With(Filled(Grey), {{3, Red}});
    output::GifFrames frames;
    const output::GifImage image = frames.Next(frame.data(), Width, Height);
    EXPECT_EQ(image.transparent, -1);
    EXPECT_EQ(image.width, Width);
    EXPECT_EQ(image.height, Height);
}

} // namespace
