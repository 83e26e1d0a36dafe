// The embedded sound bank: every sound is a well-formed WAV of the right length that
// plays cleanly, the looped ones wrap without a click, and lookups fail safely.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "sounds/sound_resources.h"

namespace {

using tornel::assets::findResource;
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

TEST_P(EmbeddedSound, IsAWellFormedWavOfItsLength) {
    const SoundSpec& sound = GetParam();
    const ParsedWav wav = parseWav(findResource("WAVE", sound.name));
    ASSERT_EQ(wav.error, "");
    EXPECT_NEAR(wav.samples.size() / kSampleRate, sound.seconds, 0.010);
}

TEST_P(EmbeddedSound, IsAudibleWithoutClipping) {
    const auto samples = samplesOf(GetParam().name);
    ASSERT_FALSE(samples.empty());
    double peak = 0, energy = 0;
    for (std::int16_t s : samples) {
        peak = std::max(peak, std::abs(static_cast<double>(s)));
        energy += static_cast<double>(s) * s;
    }
    const double rms = std::sqrt(energy / samples.size());
    EXPECT_GT(peak, 0.25 * kFullScale);
    EXPECT_GT(rms, 0.01 * kFullScale);
    EXPECT_LT(peak, 0.9 * kFullScale);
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

TEST(SoundBankLookup, GivesNothingForUnknownNamesOrTypes) {
    EXPECT_TRUE(findResource("WAVE", "RESOURCE_ID_116").empty());
    EXPECT_TRUE(findResource("WAVE", "").empty());
    EXPECT_TRUE(findResource("WAVE", "resource_id_102").empty());
    EXPECT_TRUE(findResource("BITMAP", "RESOURCE_ID_102").empty());
    EXPECT_FALSE(findResource("WAVE", "RESOURCE_ID_102").empty());
}

}  // namespace
