// The embedded sound bank: every sound is a well-formed WAV of its exact length that
// plays cleanly, the looped ones wrap without a click, and lookups fail safely. As a set
// the bank is balanced by role: each sound is as loud as its role allows and no louder,
// wins grow louder with the win, the reel stop carries on small speakers and the musical
// sounds ring out instead of stopping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "sounds/loudness.h"
#include "sounds/sound_resources.h"

namespace tornel::assets {
// Names a failing sound by its resource name rather than its bytes.
void PrintTo(const SoundSpec& sound, std::ostream* out) {
    *out << sound.name;
}
}  // namespace tornel::assets

namespace {

using tornel::assets::findResource;
using tornel::assets::maxLevelAbove;
using tornel::assets::maxLoudness;
using tornel::assets::maxLoudnessAbove;
using tornel::assets::peakLevel;
using tornel::assets::SoundRole;
using tornel::assets::SoundSpec;
using tornel::assets::soundTable;

constexpr double kFullScale = 32768.0;
constexpr double kSampleRate = 44100.0;

std::uint32_t readLE(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// The samples of a PCM 16-bit mono 44.1 kHz WAV, or the reason it is not one.
struct ParsedWav {
    std::vector<std::int16_t> samples;
    std::string error;
};

ParsedWav parseWav(std::span<const std::uint8_t> file) {
    auto tag = [&](std::size_t at) {
        return std::string(file.begin() + at, file.begin() + at + 4);
    };
    if (file.size() < 12 || tag(0) != "RIFF" || tag(8) != "WAVE") return {{}, "not RIFF/WAVE"};
    if (readLE(file, 4, 4) != file.size() - 8) return {{}, "RIFF size disagrees with the file"};
    bool sawFormat = false;
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::string id = tag(at);
        const std::size_t size = readLE(file, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > file.size()) return {{}, id + " chunk runs past the end"};
        if (id == "fmt ") {
            if (size < 16) return {{}, "short fmt chunk"};
            const auto format = readLE(file, body, 2), channels = readLE(file, body + 2, 2);
            const auto rate = readLE(file, body + 4, 4), byteRate = readLE(file, body + 8, 4);
            const auto align = readLE(file, body + 12, 2), bits = readLE(file, body + 14, 2);
            if (format != 1 || channels != 1 || rate != 44100 || bits != 16 || align != 2 ||
                byteRate != 88200) {
                return {{}, "not PCM 16-bit mono 44100 Hz"};
            }
            sawFormat = true;
        } else if (id == "data") {
            if (!sawFormat) return {{}, "data before fmt"};
            if (body + size != file.size()) return {{}, "data size disagrees with the file"};
            if (size % 2) return {{}, "odd data size"};
            ParsedWav wav;
            for (std::size_t i = body; i < body + size; i += 2) {
                wav.samples.push_back(static_cast<std::int16_t>(readLE(file, i, 2)));
            }
            return wav;
        }
        at = body + size + (size % 2);
    }
    return {{}, "no data chunk"};
}

// Strength of `freq` in the samples (Goertzel filter).
double power(const std::vector<std::int16_t>& samples, std::size_t count, double freq) {
    const double coeff = 2 * std::cos(2 * std::numbers::pi * freq / kSampleRate);
    double s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < count && i < samples.size(); ++i) {
        const double s0 = samples[i] + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - coeff * s1 * s2;
}

// The strongest semitone between C4 and C8 over the first 0.2 s, as a MIDI note.
int dominantNote(const std::vector<std::int16_t>& samples) {
    int best = 0;
    double bestPower = -1;
    for (int note = 60; note <= 108; ++note) {
        const double p = power(samples, 8820, 440.0 * std::pow(2.0, (note - 69) / 12.0));
        if (p > bestPower) {
            bestPower = p;
            best = note;
        }
    }
    return best;
}

std::vector<std::int16_t> samplesOf(std::string_view name) {
    ParsedWav wav = parseWav(findResource("WAVE", name));
    EXPECT_EQ(wav.error, "") << name;
    return wav.samples;
}

// The samples of a bank sound in -1..1, as the loudness meter takes them.
std::vector<double> levelsOf(std::string_view name) {
    const auto samples = samplesOf(name);
    std::vector<double> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(),
                   [](std::int16_t s) { return s / kFullScale; });
    return out;
}

const SoundSpec& specOf(std::string_view name) {
    const auto& table = soundTable();
    return *std::find_if(table.begin(), table.end(),
                         [&](const SoundSpec& s) { return s.name == name; });
}

double loudnessOf(std::string_view name) {
    return maxLoudness(levelsOf(name), specOf(name).looped);
}

// How loud each role may be, in LUFS of the loudest 400 ms: clicks small, the machine
// clear, wins above it, the jackpot bell and the features at the top, the music and the
// lost gamble under the wins.
struct Band {
    double low, high;
};
Band bandOf(SoundRole role) {
    switch (role) {
        case SoundRole::Feedback:
            return {-21.0, -18.5};
        case SoundRole::Machine:
            return {-19.0, -15.5};
        case SoundRole::MapChime:
            return {-16.5, -14.5};
        case SoundRole::Win:
            return {-16.0, -11.2};
        case SoundRole::Loss:
            return {-19.0, -16.5};
        case SoundRole::Fanfare:
            return {-11.5, -10.0};
        case SoundRole::Music:
            return {-17.0, -15.0};
    }
    return {0, 0};
}

TEST(SoundBankTable, HoldsTheBankInOrderWithTheLoopedSoundsMarked) {
    const auto& table = soundTable();
    ASSERT_EQ(table.size(), 28u);
    EXPECT_EQ(table.front().name, "RESOURCE_ID_102");
    EXPECT_EQ(table.back().name, "RESOURCE_ID_132");
    std::set<std::string_view> names;
    std::set<std::string_view> looped;
    for (const SoundSpec& sound : table) {
        names.insert(sound.name);
        if (sound.looped) looped.insert(sound.name);
    }
    EXPECT_EQ(names.size(), table.size()) << "names repeat";
    EXPECT_EQ(looped, (std::set<std::string_view>{"RESOURCE_ID_123", "RESOURCE_ID_127"}));
}

class EmbeddedSound : public testing::TestWithParam<SoundSpec> {};

TEST_P(EmbeddedSound, IsAWellFormedWavOfItsLengthToTheSample) {
    const SoundSpec& sound = GetParam();
    const ParsedWav wav = parseWav(findResource("WAVE", sound.name));
    ASSERT_EQ(wav.error, "");
    EXPECT_EQ(wav.samples.size(),
              static_cast<std::size_t>(std::llround(sound.seconds * kSampleRate)));
}

TEST_P(EmbeddedSound, IsAsLoudAsItsRoleWithPeaksUnderMinusOneDbfs) {
    const SoundSpec& sound = GetParam();
    const auto levels = levelsOf(sound.name);
    ASSERT_FALSE(levels.empty());
    const double loudness = maxLoudness(levels, sound.looped);
    const Band band = bandOf(sound.role);
    EXPECT_NEAR(loudness, sound.loudness, 0.25) << "mastered off its target";
    EXPECT_GE(loudness, band.low) << "too quiet for its role";
    EXPECT_LE(loudness, band.high) << "too loud for its role";
    EXPECT_LT(peakLevel(levels), -1.0);
}

TEST_P(EmbeddedSound, HasCleanEdges) {
    const SoundSpec& sound = GetParam();
    const auto samples = samplesOf(sound.name);
    ASSERT_GE(samples.size(), 2u);
    const double first = samples.front(), last = samples.back();
    if (sound.looped) {
        // The wrap from the last sample to the first must not jump.
        EXPECT_LT(std::abs(last - first), 0.02 * kFullScale);
        EXPECT_LT(std::abs(first), 0.02 * kFullScale);
    } else {
        // One-shot sounds start and end at rest, so starting or cutting them never clicks.
        EXPECT_LT(std::abs(first), 0.01 * kFullScale);
        EXPECT_LT(std::abs(last), 0.01 * kFullScale);
    }
}

INSTANTIATE_TEST_SUITE_P(Bank, EmbeddedSound, testing::ValuesIn(soundTable()),
                         [](const testing::TestParamInfo<SoundSpec>& info) {
                             return std::string(info.param.name);
                         });

TEST(SoundBankMapChimes, RiseInPitchFromReelOneToReelFive) {
    int previous = 0;
    for (std::string_view name : {"RESOURCE_ID_107", "RESOURCE_ID_108", "RESOURCE_ID_109",
                                  "RESOURCE_ID_110", "RESOURCE_ID_111"}) {
        const int note = dominantNote(samplesOf(name));
        EXPECT_GT(note, previous) << name;
        previous = note;
    }
}

// The win jingles in the order of the wins they pay, each tier played by a sound of its
// own. RESOURCE_ID_117 plays three tiers (22 to 30, 51 to 100 and 201 to 300 cents), so
// it cannot rise with them; it sits at the middle one, between 41 to 50 and 101 to 120.
TEST(SoundBankMix, WinJinglesGrowLouderWithTheWin) {
    const std::vector<std::string_view> tiers{
        "RESOURCE_ID_105", "RESOURCE_ID_112", "RESOURCE_ID_114", "RESOURCE_ID_115",
        "RESOURCE_ID_118", "RESOURCE_ID_119", "RESOURCE_ID_120", "RESOURCE_ID_122",
        "RESOURCE_ID_123", "RESOURCE_ID_126"};
    std::vector<double> loudness;
    for (std::string_view name : tiers) loudness.push_back(loudnessOf(name));
    for (std::size_t i = 1; i < tiers.size(); ++i) {
        EXPECT_GT(loudness[i], loudness[i - 1] + 0.2) << tiers[i] << " after " << tiers[i - 1];
    }
    const double rise = loudness.back() - loudness.front();
    EXPECT_GE(rise, 3.0);
    EXPECT_LE(rise, 5.0);
    const double shared = loudnessOf("RESOURCE_ID_117");
    EXPECT_GT(shared, loudnessOf("RESOURCE_ID_115"));
    EXPECT_LT(shared, loudnessOf("RESOURCE_ID_118"));
}

TEST(SoundBankMix, EveryRoleStaysBelowTheRolesAboveIt) {
    // Each role's quietest and loudest sound.
    std::map<SoundRole, std::pair<double, double>> range;
    for (const SoundSpec& sound : soundTable()) {
        const double loudness = loudnessOf(sound.name);
        auto [it, fresh] = range.try_emplace(sound.role, loudness, loudness);
        it->second.first = std::min(it->second.first, loudness);
        it->second.second = std::max(it->second.second, loudness);
    }
    const std::pair<SoundRole, SoundRole> quieterThan[] = {
        {SoundRole::Loss, SoundRole::Win},          {SoundRole::Feedback, SoundRole::Win},
        {SoundRole::Music, SoundRole::Win},         {SoundRole::Win, SoundRole::Fanfare},
        {SoundRole::Feedback, SoundRole::MapChime},
    };
    for (const auto& [low, high] : quieterThan) {
        EXPECT_LT(range.at(low).second, range.at(high).first + 0.05)
            << "the loudest " << tornel::assets::roleName(low) << " sound against the quietest "
            << tornel::assets::roleName(high) << " sound";
    }
}

// The reel stop is the game's most frequent sound. Laptop and monitor speakers give
// little below a few hundred hertz, so it needs a transient above 1 kHz within 12 dB of
// every win jingle's treble, over a low body that still carries the reel's weight.
TEST(SoundBankMix, ReelStopIsHeardOnSmallSpeakersAndKeepsItsBody) {
    const auto reelStop = levelsOf("RESOURCE_ID_104");
    const double treble = maxLevelAbove(reelStop, 1000, false);
    for (const SoundSpec& sound : soundTable()) {
        if (sound.role != SoundRole::Win) continue;
        EXPECT_GT(treble, maxLevelAbove(levelsOf(sound.name), 1000, sound.looped) - 12.0)
            << "more than 12 dB under the treble of " << sound.name;
    }
    // At least half of its energy lies below 300 Hz.
    EXPECT_GT(maxLevelAbove(reelStop, 20, false) - maxLevelAbove(reelStop, 300, false), 3.0);
}

// A small speaker gives nothing below about 600 Hz. The clicks of the interface and the reel
// stop, the sounds that answer the player's hand, lose at most 3 dB of loudness there: their
// edge is what is heard, not a low body the speaker drops. (The button click once lost 11 dB
// there, to -31 LUFS.)
TEST(SoundBankMix, ClicksAndTheReelStopCarryOnSmallSpeakers) {
    constexpr double kSmallSpeaker = 600;
    for (const SoundSpec& sound : soundTable()) {
        if (sound.role != SoundRole::Feedback && sound.name != "RESOURCE_ID_104") continue;
        const auto levels = levelsOf(sound.name);
        const double full = maxLoudness(levels, sound.looped);
        const double small = maxLoudnessAbove(levels, kSmallSpeaker, sound.looped);
        EXPECT_GT(small, full - 3.0) << sound.name << " through the small speaker";
    }
    // The button click in particular, and no louder than its role on full-range speakers.
    const auto click = levelsOf("RESOURCE_ID_130");
    EXPECT_GT(maxLoudnessAbove(click, kSmallSpeaker, false), -23.0);
    EXPECT_LE(maxLoudness(click, false), bandOf(SoundRole::Feedback).high);
}

// A musical one-shot dies away within its length instead of being cut off: it never
// drops more than 20 dB from one 20 ms to the next while still within 40 dB of its
// loudest, and its last 100 ms lie at least 30 dB under its loudest 20 ms.
TEST(SoundBankMix, MusicalSoundsRingOutWithinTheirLength) {
    constexpr std::size_t kBlock = 882;  // 20 ms
    for (const SoundSpec& sound : soundTable()) {
        if (sound.looped || sound.role == SoundRole::Feedback || sound.role == SoundRole::Machine)
            continue;
        const auto levels = levelsOf(sound.name);
        auto decibels = [&](std::size_t from, std::size_t to) {
            double sum = 1e-12;
            for (std::size_t i = from; i < to; ++i) sum += levels[i] * levels[i];
            return 10 * std::log10(sum / static_cast<double>(to - from));
        };
        std::vector<double> blocks;
        for (std::size_t at = 0; at + kBlock <= levels.size(); at += kBlock)
            blocks.push_back(decibels(at, at + kBlock));
        const double loudest = *std::max_element(blocks.begin(), blocks.end());
        for (std::size_t i = 1; i < blocks.size(); ++i) {
            if (blocks[i - 1] < loudest - 40) continue;
            EXPECT_LT(blocks[i - 1] - blocks[i], 20.0)
                << sound.name << " stops at " << i * 20 << " ms";
        }
        EXPECT_LT(decibels(levels.size() - 5 * kBlock, levels.size()) - loudest, -30.0)
            << sound.name;
    }
}

TEST(SoundBankLookup, GivesNothingForUnknownNamesOrTypes) {
    EXPECT_TRUE(findResource("WAVE", "RESOURCE_ID_116").empty());
    EXPECT_TRUE(findResource("WAVE", "").empty());
    EXPECT_TRUE(findResource("WAVE", "resource_id_102").empty());
    EXPECT_TRUE(findResource("BITMAP", "RESOURCE_ID_102").empty());
    EXPECT_FALSE(findResource("WAVE", "RESOURCE_ID_102").empty());
}

}  // namespace
