// SPDX-License-Identifier: MIT
#include "gif_palette.h"

#include <QImage>

#include <algorithm>
#include <limits>

namespace output {

namespace {

constexpr int PaletteSize = 256;
// Rounds of refinement; the error hardly falls after these.
constexpr int RefinementRounds = 4;
// Outliers given an entry of their own after the refinement, and how far (squared, summed over
// the channels) a colour must lie from every entry to be one: 12 levels in each channel.
constexpr int RescueRounds = 8;
constexpr int OutlierDistance = 3 * 12 * 12;
// Frames that tell what stands still; more add drawing time and hardly a moving pixel.
constexpr int MostSamples = 12;
// Entries at most for the colours that stand still; the rest are each frame's own. The V6's
// background ramp of 350 colours comes within two levels in them.
constexpr int MostFixedEntries = 128;

// Marks a pixel whose colour differed between the samples (a colour has no alpha).
constexpr std::uint32_t Moving = 0xff000000;

int Red(std::uint32_t c) {
    return static_cast<int>((c >> 16) & 0xff);
}
int Green(std::uint32_t c) {
    return static_cast<int>((c >> 8) & 0xff);
}
int Blue(std::uint32_t c) {
    return static_cast<int>(c & 0xff);
}

} // namespace

int Distance(std::uint32_t c, const PaletteColour& p) {
    const int r = Red(c) - p.red;
    const int g = Green(c) - p.green;
    const int b = Blue(c) - p.blue;
    return r * r + g * g + b * b;
}

std::uint8_t NearestIn(std::uint32_t c, const Palette& palette, int first, int end) {
    int best = first;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = first; i < end && bestDistance > 0; ++i) {
        const int d = Distance(c, palette[static_cast<std::size_t>(i)]);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

namespace {

struct ColourCount {
    std::uint32_t colour;
    long count;
};

using Box = std::vector<ColourCount>;

int ChannelOf(std::uint32_t c, int channel) {
    return channel == 0 ? Red(c) : channel == 1 ? Green(c) : Blue(c);
}

// The channel a box spreads over most, and how far. The widest box is split first, however
// few its pixels: measured against the drawn frames, weighting by pixels lowers the mean error
// a little but doubles the largest, on the few pixels of an ignition's flash.
std::pair<int, double> Spread(const Box& box) {
    int best = 0;
    int widest = -1;
    for (int channel = 0; channel < 3; ++channel) {
        int low = 255;
        int high = 0;
        for (const ColourCount& c : box) {
            low = std::min(low, ChannelOf(c.colour, channel));
            high = std::max(high, ChannelOf(c.colour, channel));
        }
        if (high - low > widest) {
            widest = high - low;
            best = channel;
        }
    }
    return {best, widest};
}

// The channel along which a box's pixels lie farthest from their mean, and their summed squared
// distance along it: splitting the box of most such error first serves the mean error.
std::pair<int, double> Scatter(const Box& box) {
    double sums[3] = {0, 0, 0};
    double squares[3] = {0, 0, 0};
    double pixels = 0;
    for (const ColourCount& c : box) {
        for (int channel = 0; channel < 3; ++channel) {
            const double v = ChannelOf(c.colour, channel);
            sums[channel] += v * static_cast<double>(c.count);
            squares[channel] += v * v * static_cast<double>(c.count);
        }
        pixels += static_cast<double>(c.count);
    }
    int best = 0;
    double most = -1;
    for (int channel = 0; channel < 3; ++channel) {
        const double scatter = squares[channel] - sums[channel] * sums[channel] / pixels;
        if (scatter > most) {
            most = scatter;
            best = channel;
        }
    }
    return {best, most};
}

PaletteColour Mean(const Box& box) {
    long sums[4] = {0, 0, 0, 0};
    for (const ColourCount& c : box) {
        sums[0] += Red(c.colour) * c.count;
        sums[1] += Green(c.colour) * c.count;
        sums[2] += Blue(c.colour) * c.count;
        sums[3] += c.count;
    }
    const auto mean = [&](long sum) {
        return static_cast<std::uint8_t>((sum + sums[3] / 2) / sums[3]);
    };
    return {mean(sums[0]), mean(sums[1]), mean(sums[2])};
}

// Where a box sorted along a channel is split: at its pixels' median.
std::size_t MedianAt(const Box& box) {
    long total = 0;
    for (const ColourCount& c : box) {
        total += c.count;
    }
    long seen = 0;
    std::size_t at = 0;
    while (at + 1 < box.size() && seen + box[at].count <= total / 2) {
        seen += box[at++].count;
    }
    return std::max<std::size_t>(at, 1);
}

// Where a box sorted along a channel is split so that the two halves' pixels lie nearest to
// their means, over all three channels.
std::size_t LeastScatterAt(const Box& box) {
    struct Sums {
        double pixels = 0;
        double sum[3] = {0, 0, 0};
        double square[3] = {0, 0, 0};
        void Add(const ColourCount& c, double sign) {
            const double n = sign * static_cast<double>(c.count);
            pixels += n;
            for (int channel = 0; channel < 3; ++channel) {
                const double v = ChannelOf(c.colour, channel);
                sum[channel] += v * n;
                square[channel] += v * v * n;
            }
        }
        double Scatter() const {
            double total = 0;
            for (int channel = 0; channel < 3; ++channel) {
                total += square[channel] - sum[channel] * sum[channel] / pixels;
            }
            return total;
        }
    };
    Sums left;
    Sums right;
    for (const ColourCount& c : box) {
        right.Add(c, 1);
    }
    std::size_t best = 1;
    double least = std::numeric_limits<double>::max();
    for (std::size_t at = 1; at < box.size(); ++at) {
        left.Add(box[at - 1], 1);
        right.Add(box[at - 1], -1);
        const double scatter = left.Scatter() + right.Scatter();
        if (scatter < least) {
            least = scatter;
            best = at;
        }
    }
    return best;
}

// Median cut at the full eight bits per channel (giflib's cuts to five, which merged the
// background's 350 levels into 48 entries): the box that spreads most is split at its pixels'
// median along its widest channel, until there are `room` boxes or none can be split.
std::vector<PaletteColour> MedianCut(const Histogram& histogram, int room, Split split) {
    std::vector<Box> boxes(1);
    for (const auto& [colour, count] : histogram) {
        boxes.front().push_back({colour, count});
    }
    while (static_cast<int>(boxes.size()) < room) {
        std::size_t pick = 0;
        double most = 0;
        int channel = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const auto [along, score] =
                split == Split::Widest ? Spread(boxes[i]) : Scatter(boxes[i]);
            if (boxes[i].size() > 1 && score > most) {
                most = score;
                pick = i;
                channel = along;
            }
        }
        if (most <= 0) {
            break;
        }
        Box& box = boxes[pick];
        std::sort(box.begin(), box.end(), [channel](const ColourCount& a, const ColourCount& b) {
            return ChannelOf(a.colour, channel) < ChannelOf(b.colour, channel);
        });
        const std::size_t at = split == Split::Widest ? MedianAt(box) : LeastScatterAt(box);
        boxes.emplace_back(box.begin() + static_cast<std::ptrdiff_t>(at), box.end());
        boxes[pick].resize(at);
    }
    std::vector<PaletteColour> colours;
    for (const Box& box : boxes) {
        colours.push_back(Mean(box));
    }
    return colours;
}

// The means serve the many pixels; a colour of a few pixels far from every entry (the flash of
// an ignition) takes the entry that serves the fewest pixels, a few times over.
void RescueOutliers(const Histogram& histogram, Palette& palette, int first, int end) {
    for (int round = 0; round < RescueRounds && end - first > 1; ++round) {
        std::array<long, PaletteSize> served{};
        int worstDistance = 0;
        std::uint32_t worst = 0;
        for (const auto& [colour, count] : histogram) {
            const std::uint8_t index = NearestIn(colour, palette, first, end);
            served[index] += count;
            const int d = Distance(colour, palette[index]);
            if (d > worstDistance) {
                worstDistance = d;
                worst = colour;
            }
        }
        if (worstDistance <= OutlierDistance) {
            return;
        }
        int least = first;
        for (int i = first; i < end; ++i) {
            if (served[static_cast<std::size_t>(i)] < served[static_cast<std::size_t>(least)]) {
                least = i;
            }
        }
        palette[static_cast<std::size_t>(least)] = {static_cast<std::uint8_t>(Red(worst)),
                                                    static_cast<std::uint8_t>(Green(worst)),
                                                    static_cast<std::uint8_t>(Blue(worst))};
    }
}

} // namespace

// The refinement weighs the colours by their pixel counts.
int MakeEntries(const Histogram& histogram, Palette& palette, int first, int room, Split split) {
    if (histogram.empty()) {
        return first;
    }
    int end = first;
    if (histogram.size() <= static_cast<std::size_t>(room)) {
        for (const auto& entry : histogram) {
            const std::uint32_t c = entry.first;
            palette[static_cast<std::size_t>(end++)] = {static_cast<std::uint8_t>(Red(c)),
                                                        static_cast<std::uint8_t>(Green(c)),
                                                        static_cast<std::uint8_t>(Blue(c))};
        }
        return end;
    }
    for (const PaletteColour& c : MedianCut(histogram, room, split)) {
        palette[static_cast<std::size_t>(end++)] = c;
    }
    for (int round = 0; round < RefinementRounds; ++round) {
        std::array<std::array<long, 4>, PaletteSize> sums{};
        for (const auto& [colour, count] : histogram) {
            auto& s = sums[NearestIn(colour, palette, first, end)];
            s[0] += Red(colour) * count;
            s[1] += Green(colour) * count;
            s[2] += Blue(colour) * count;
            s[3] += count;
        }
        for (int i = first; i < end; ++i) {
            const auto& s = sums[static_cast<std::size_t>(i)];
            if (s[3] > 0) {
                const auto mean = [&](long sum) {
                    return static_cast<std::uint8_t>((sum + s[3] / 2) / s[3]);
                };
                palette[static_cast<std::size_t>(i)] = {mean(s[0]), mean(s[1]), mean(s[2])};
            }
        }
    }
    RescueOutliers(histogram, palette, first, end);
    return end;
}

void GifQuantizer::AddSample(const std::uint32_t* pixels, int width, int height) {
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (firstSample_.empty()) {
        firstSample_.assign(pixels, pixels + count);
        for (std::uint32_t& colour : firstSample_) {
            colour &= 0xffffff;
        }
        return;
    }
    for (std::size_t i = 0; i < count && i < firstSample_.size(); ++i) {
        if (firstSample_[i] != (pixels[i] & 0xffffff)) {
            firstSample_[i] = Moving;
        }
    }
}

void GifQuantizer::FixStillColours() {
    fixed_ = true;
    Histogram still;
    for (const std::uint32_t colour : firstSample_) {
        if (colour != Moving) {
            ++still[colour];
        }
    }
    firstSample_ = {};
    fixedUsed_ = MakeEntries(still, palette_, 0, MostFixedEntries, Split::Scatter);
    for (const auto& entry : still) {
        still_.emplace(entry.first, NearestIn(entry.first, palette_, 0, fixedUsed_));
    }
}

int GifQuantizer::FixedEntries() {
    if (!fixed_) {
        FixStillColours();
    }
    return fixedUsed_;
}

PalettedFrame GifQuantizer::Map(const std::uint32_t* pixels, int width, int height, Split split) {
    const int fixedEnd = FixedEntries();
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    PalettedFrame frame;
    frame.palette = palette_;
    // The frame's other colours get the other entries.
    Histogram moving;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t colour = pixels[i] & 0xffffff;
        if (still_.find(colour) == still_.end()) {
            ++moving[colour];
        }
    }
    const int end = MakeEntries(moving, frame.palette, fixedEnd, PaletteSize - fixedEnd, split);
    std::unordered_map<std::uint32_t, std::uint8_t> nearest = still_;
    for (const auto& entry : moving) {
        nearest.emplace(entry.first, NearestIn(entry.first, frame.palette, 0, std::max(end, 1)));
    }
    frame.indices.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        frame.indices[i] = nearest.at(pixels[i] & 0xffffff);
    }
    return frame;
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

} // namespace output
