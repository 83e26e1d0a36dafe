/*
 * Converts seconds to sample counts and sums voices into a Mix buffer sized once at construction.
 * add drops whatever falls outside the buffer, or in a looped mix wraps the start and any overflow
 * onto the beginning.
 */
#include "signal.h"

#include <cmath>

namespace tornel::synth {

std::size_t sampleCount(double seconds) {
    // Rounds to the nearest sample: 0.0015 s is 66.15 samples, so 66.
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

Mix::Mix(double seconds, bool looped) : samples_(sampleCount(seconds), 0.0), looped_(looped) {}

void Mix::add(double at, const Signal& voice, double gain) {
    const auto length = static_cast<long long>(samples_.size());
    if (length == 0) return;
    long long index = std::llround(at * kSampleRate);
    // Reduced modulo the length: at = −0.01 in a 1 s loop is −441, which starts at index 43659.
    if (looped_) index = ((index % length) + length) % length;
    for (double sample : voice) {
        // Resets each time the end is reached, so a voice longer than the loop wraps as many times
        // as it needs.
        if (looped_ && index == length) index = 0;
        if (index >= length) break;
        if (index >= 0) samples_[static_cast<std::size_t>(index)] += gain * sample;
        ++index;
    }
}

}  // namespace tornel::synth
