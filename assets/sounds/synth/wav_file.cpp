/*
 * Encodes a Signal in memory as a 16-bit mono PCM WAV at kSampleRate: a RIFF header, one fmt chunk
 * and one data chunk, with every field written little-endian by put, followed by the samples.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tornel::synth {
namespace {

// WAV fields are little-endian whatever the host.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    // Byte i is the value shifted right by 8 × i, so 16 written in 2 bytes becomes 0x10 followed
    // by 0x00.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void put(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const Signal& samples) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBits = 16;
    constexpr std::uint32_t kBlockAlign = kChannels * kBits / 8;
    const auto rate = static_cast<std::uint32_t>(kSampleRate);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    put(out, "RIFF");
    // The RIFF size counts everything after this field: 4 bytes for WAVE, 24 for the fmt chunk
    // with its header and 8 for the data header, which makes 36 plus the data.
    put(out, 36 + dataBytes, 4);
    put(out, "WAVE");
    put(out, "fmt ");
    put(out, 16, 4);  // size of the PCM format chunk
    put(out, 1, 2);   // PCM
    put(out, kChannels, 2);
    put(out, rate, 4);
    // 44100 × 2 = 88200 bytes a second.
    put(out, rate * kBlockAlign, 4);  // bytes a second
    put(out, kBlockAlign, 2);
    put(out, kBits, 2);
    put(out, "data");
    put(out, dataBytes, 4);
    for (double x : samples) {
        // Clamped to −1..1 and then scaled by 32767, so −1 becomes −32767 and 0.5 rounds half away
        // from zero to 16384.
        const auto value =
            static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767.0));
        put(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

}  // namespace tornel::synth
