// Encoding of a sound as a complete WAV file image.
#pragma once

#include <cstdint>
#include <vector>

#include "signal.h"

namespace tornel::synth {

// RIFF/WAVE, PCM 16-bit mono at kSampleRate; samples outside -1..1 are clamped.
std::vector<std::uint8_t> encodeWav(const Signal& samples);

}  // namespace tornel::synth
