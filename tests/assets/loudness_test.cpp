// The bank's loudness meter: calibrated to the BS.1770 reference tone, weighted like the
// ear across the band, fair to short sounds and to loops, and its high band cut cleanly.
#include "sounds/loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using tornel::assets::kBankSampleRate;
using tornel::assets::maxLevelAbove;
using tornel::assets::maxLoudness;
using tornel::assets::maxLoudnessAbove;

std::vector<double> tone(double hz, double amplitude, double seconds) {
    std::vector<double> s(static_cast<std::size_t>(std::llround(seconds * kBankSampleRate)));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude *
               std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / kBankSampleRate);
    return s;
}

TEST(Loudness, ReadsTonesAsTheEarWeightsThem) {
    struct Case {
        double hz, amplitude, low, high;  // expected LUFS between low and high
    };
    // A full-scale 997 Hz sine reads -3.01 LUFS by definition; against it the K-weighting
    // adds over 3 dB in the treble, takes a little off the low mids and most of the deep bass.
    const Case cases[] = {
        {997, 1.0, -3.11, -2.91}, {997, 0.1, -23.11, -22.91}, {10000, 0.1, -19.9, -19.4},
        {200, 0.1, -24.2, -23.7}, {25, 0.1, -40.0, -30.0},
    };
    for (const Case& c : cases) {
        const double lufs = maxLoudness(tone(c.hz, c.amplitude, 1.0), false);
        EXPECT_GE(lufs, c.low) << c.hz << " Hz at " << c.amplitude;
        EXPECT_LE(lufs, c.high) << c.hz << " Hz at " << c.amplitude;
    }
}

TEST(Loudness, HearsAShortSoundInItsWindowAndALoopAcrossItsJoin) {
    const double held = maxLoudness(tone(997, 0.5, 1.0), false);
    // A tenth of a second fills a quarter of the window: 6 dB less.
    EXPECT_NEAR(maxLoudness(tone(997, 0.5, 0.1), false), held - 6.02, 0.1);

    // 200 ms of tone at each end of a second of silence: played once, no window holds more
    // than one burst; looped, the two meet across the join and fill a window.
    std::vector<double> ends(static_cast<std::size_t>(kBankSampleRate), 0.0);
    const auto burst = tone(1000, 0.5, 0.2);
    std::copy(burst.begin(), burst.end(), ends.begin());
    std::copy(burst.begin(), burst.end(), ends.end() - static_cast<std::ptrdiff_t>(burst.size()));
    EXPECT_NEAR(maxLoudness(ends, false), held - 3.01, 0.1);
    EXPECT_NEAR(maxLoudness(ends, true), held, 0.1);
}

TEST(Loudness, LevelAboveAFrequencyKeepsTheHighBandOnly) {
    EXPECT_NEAR(maxLevelAbove(tone(3000, 1.0, 1.0), 1000, false), -3.01, 0.2);
    EXPECT_NEAR(maxLevelAbove(tone(1000, 1.0, 1.0), 1000, false), -6.02, 0.2);  // the corner
    EXPECT_LT(maxLevelAbove(tone(200, 1.0, 1.0), 1000, false), -50.0);
}

TEST(Loudness, ThroughASmallSpeakerKeepsWhatLiesAboveItsCorner) {
    // A small speaker with its corner at 600 Hz: the treble as loud as before, the low mids
    // gone.
    const auto treble = tone(3000, 0.1, 1.0), low = tone(300, 0.1, 1.0);
    EXPECT_NEAR(maxLoudnessAbove(treble, 600, false), maxLoudness(treble, false), 0.1);
    EXPECT_LT(maxLoudnessAbove(low, 600, false), maxLoudness(low, false) - 20.0);
}

}  // namespace
