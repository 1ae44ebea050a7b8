// SPDX-License-Identifier: MIT
// The ignitions' sound as a listener hears it: the rendered samples are measured the way an
// ear would tell them apart, by when a click begins and by its pitch, and held against the
// firing facts of each engine as the textbooks give them.
#include "ignition_sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "design.h"
#include "pose.h"

namespace core::ignition_sound {
namespace {

constexpr int Rate = SampleRate;
// Quieter than a click's first sample, louder than rounding noise.
constexpr float Audible = 1e-4f;
// A click begins after at least this much silence.
constexpr long GapSamples = Rate / 200;
// The stretch of a click whose zero crossings give its pitch.
constexpr double PitchWindowSeconds = 0.03;

engine::EngineState EngineOf(std::string_view key) {
    int cylinders = 0;
    const int variant = engine::VariantOf(key, cylinders);
    engine::EngineState e;
    e.SetLayout(cylinders);
    e.SetDesign(variant);
    return e;
}

// The samples at which a click begins: the first audible one after a silence.
std::vector<long> DetectOnsets(const std::vector<float>& samples) {
    std::vector<long> onsets;
    long silent = GapSamples;
    for (long i = 0; i < static_cast<long>(samples.size()); ++i) {
        if (std::abs(samples[static_cast<std::size_t>(i)]) > Audible) {
            if (silent >= GapSamples) {
                onsets.push_back(i);
            }
            silent = 0;
        } else {
            ++silent;
        }
    }
    return onsets;
}

// The pitch of the sound from `start` on, counted by its zero crossings.
double PitchAt(const std::vector<float>& samples, long start) {
    const long length = std::lround(PitchWindowSeconds * Rate);
    int crossings = 0;
    for (long i = start + 1; i < start + length; ++i) {
        const auto at = [&](long k) { return samples[static_cast<std::size_t>(k)]; };
        crossings += (at(i - 1) < 0) != (at(i) < 0) ? 1 : 0;
    }
    return crossings / (2 * PitchWindowSeconds);
}

// The bank whose pitch a measured one is nearest.
int BankHeard(double pitch) {
    return std::abs(pitch - PitchOf(1)) < std::abs(pitch - PitchOf(2)) ? 1 : 2;
}

// Whether `got` is `pattern` begun at some place in it.
bool SameCycle(const std::vector<int>& got, const std::vector<int>& pattern) {
    if (got.size() != pattern.size()) {
        return false;
    }
    for (std::size_t shift = 0; shift < pattern.size(); ++shift) {
        bool same = true;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            same = same && got[i] == pattern[(i + shift) % pattern.size()];
        }
        if (same) {
            return true;
        }
    }
    return false;
}

// Crank degrees between samples at one working cycle in `cycleSeconds`.
int Degrees(long samples, double cycleSeconds) {
    return static_cast<int>(
        std::lround(static_cast<double>(samples) / Rate / cycleSeconds * engine::WorkingCycle));
}

struct FiringCase {
    const char* design;
    // The firing order from cylinder 1 where the textbooks give it, and the crank degrees from
    // one ignition to the next, from some ignition on; the cylinders are numbered bank by bank,
    // so 1 to n/2 are the first bank.
    std::vector<int> order;
    std::vector<int> intervals;
};

// Even and uneven firing: the 120° V6 and 90° V8 fire evenly, the 90° V6 and V10 on shared
// crank pins alternately after 90° and 150° or 54°, the cross-plane V8 every 90° overall.
const FiringCase FiringCases[] = {
    {"v8-crossplane", {1, 5, 4, 8, 6, 3, 7, 2}, {90, 90, 90, 90, 90, 90, 90, 90}},
    {"v6-90", {}, {90, 150, 90, 150, 90, 150}},
    {"v6", {}, {120, 120, 120, 120, 120, 120}},
    {"v8", {}, {90, 90, 90, 90, 90, 90, 90, 90}},
    {"v10-90", {}, {90, 54, 90, 54, 90, 54, 90, 54, 90, 54}},
    {"v12", {}, {60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60}},
};

// One onset per ignition at its sample, at its bank's pitch, over one working cycle from
// cylinder 1's ignition, at the slow pace and at a brisk one where the clicks come only a
// little apart.
TEST(IgnitionSound, OneOnsetPerIgnitionAtItsTimeAndBankPitch) {
    for (const FiringCase& c : FiringCases) {
        for (double cycleSeconds : {6.0, 1.0}) {
            SCOPED_TRACE(testing::Message() << c.design << " " << cycleSeconds << " s");
            const engine::EngineState e = EngineOf(c.design);
            const int start = engine::IgnitionAngle(e, 1);
            const std::vector<Onset> onsets = CycleOnsets(e, start, true, cycleSeconds);
            ASSERT_EQ(onsets.size(), static_cast<std::size_t>(e.CylinderCount));
            const std::vector<float> samples = Render(onsets, cycleSeconds + ClickSeconds, Rate);
            const std::vector<long> heard = DetectOnsets(samples);
            ASSERT_EQ(heard.size(), onsets.size());

            std::vector<int> order;
            std::vector<int> intervals;
            for (std::size_t i = 0; i < heard.size(); ++i) {
                const int cylinder = onsets[i].cylinder;
                order.push_back(cylinder);
                // Heard where that cylinder's phase is 360, to the sample.
                const int ahead = (engine::IgnitionAngle(e, cylinder) - start + 720) % 720;
                const long due = std::lround(ahead * cycleSeconds / engine::WorkingCycle * Rate);
                EXPECT_LE(std::abs(heard[i] - due), 1) << "cylinder " << cylinder;
                const long next =
                    i + 1 < heard.size() ? heard[i + 1] : std::lround(cycleSeconds * Rate);
                intervals.push_back(Degrees(next - heard[i], cycleSeconds));

                const int bank = cylinder <= e.CylinderCount / 2 ? 1 : 2;
                const double pitch = PitchAt(samples, heard[i]);
                EXPECT_NEAR(pitch, PitchOf(bank), PitchOf(bank) * 0.03) << "cylinder " << cylinder;
                EXPECT_EQ(BankHeard(pitch), bank) << "cylinder " << cylinder;
            }
            if (!c.order.empty()) {
                EXPECT_EQ(order, c.order);
            }
            EXPECT_TRUE(SameCycle(intervals, c.intervals)) << testing::PrintToString(intervals);
        }
    }
}

// The cross-plane V8's bank rhythm is heard: the high clicks alone come after 180°, 270°, 180°
// and 90°, the low ones likewise, from their own first.
TEST(IgnitionSound, CrossPlaneBankRhythmHeard) {
    const double cycleSeconds = 6.0;
    const engine::EngineState e = EngineOf("v8-crossplane");
    const std::vector<Onset> onsets = CycleOnsets(e, 0, true, cycleSeconds);
    // Two cycles, so that each bank's last interval is heard into the next.
    std::vector<Onset> twice = onsets;
    for (Onset o : onsets) {
        o.seconds += cycleSeconds;
        twice.push_back(o);
    }
    const std::vector<float> samples = Render(twice, 2 * cycleSeconds, Rate);
    const std::vector<long> heard = DetectOnsets(samples);
    ASSERT_EQ(heard.size(), twice.size());
    for (int bank : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "bank " << bank);
        std::vector<long> own;
        for (long at : heard) {
            if (BankHeard(PitchAt(samples, at)) == bank) {
                own.push_back(at);
            }
        }
        ASSERT_EQ(own.size(), 8u);
        std::vector<int> intervals;
        for (std::size_t i = 1; i < 5; ++i) {
            intervals.push_back(Degrees(own[i] - own[i - 1], cycleSeconds));
        }
        // The rhythm 180-270-180-90 from wherever the bank's first click falls in it.
        EXPECT_TRUE(SameCycle(intervals, {180, 270, 180, 90})) << testing::PrintToString(intervals);
    }
}

// Turning backwards, the cylinders fire in the reverse order; one standing at its ignition
// sounds at once.
TEST(IgnitionSound, OnsetsFollowTheDirectionAndStartAtOnce) {
    const engine::EngineState e = EngineOf("v8-crossplane");
    const int first = engine::IgnitionAngle(e, 1);
    const std::vector<Onset> back = CycleOnsets(e, first, false, 7.2);
    std::vector<int> order;
    for (const Onset& o : back) {
        order.push_back(o.cylinder);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 7, 3, 6, 8, 4, 5}));
    EXPECT_EQ(back[0].seconds, 0.0);
    EXPECT_DOUBLE_EQ(back[1].seconds, 0.9); // 90 of 720 degrees in 7.2 s
}

// The window plays the mixer block by block as the device asks: any block size gives the same
// samples, and clicks that overlap add up within full scale.
TEST(IgnitionSound, MixerBlocksAndOverlaps) {
    const std::vector<float> high = Click(1, Rate);
    const std::vector<float> low = Click(2, Rate);
    const long delay = 100;
    std::vector<float> expected(high.size() + delay, 0.0f);
    for (std::size_t i = 0; i < high.size(); ++i) {
        expected[i] += high[i];
        expected[i + delay] += low[i];
    }
    for (std::size_t block : {1u, 7u, 480u, 10000u}) {
        SCOPED_TRACE(testing::Message() << "block " << block);
        Mixer mixer(Rate);
        mixer.Start(1);
        mixer.Start(2, delay);
        std::vector<float> played;
        std::vector<float> buffer(block);
        while (played.size() < expected.size() + block) {
            mixer.Render(buffer);
            played.insert(played.end(), buffer.begin(), buffer.end());
        }
        EXPECT_FALSE(mixer.Sounding());
        for (std::size_t i = 0; i < played.size(); ++i) {
            const float want = i < expected.size() ? expected[i] : 0.0f;
            ASSERT_FLOAT_EQ(played[i], want) << i;
            ASSERT_LE(std::abs(played[i]), 1.0f);
        }
    }
    // Many at once are held within full scale.
    Mixer crowd(Rate);
    for (int i = 0; i < 8; ++i) {
        crowd.Start(1);
    }
    std::vector<float> loud(64);
    crowd.Render(loud);
    EXPECT_FLOAT_EQ(loud[50], 1.0f);
}

} // namespace
} // namespace core::ignition_sound
