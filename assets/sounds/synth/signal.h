// Sample buffers of the synthesizer: voices are rendered on their own and then
// mixed into a bank sound of fixed length.
#pragma once

#include <cstddef>
#include <vector>

namespace tornel::synth {

inline constexpr double kSampleRate = 44100.0;
inline constexpr double kPi = 3.14159265358979323846;

// Mono samples at kSampleRate, nominally within -1..1.
using Signal = std::vector<double>;

std::size_t sampleCount(double seconds);

// A bank sound under construction. A looped mix wraps whatever runs past its end back
// onto its start, so a note ringing over the loop point continues seamlessly.
class Mix {
public:
    Mix(double seconds, bool looped);

    // Adds `voice` scaled by `gain`, starting `at` seconds (may be negative in a loop).
    void add(double at, const Signal& voice, double gain = 1.0);

    bool looped() const { return looped_; }
    double seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }
    Signal& samples() { return samples_; }
    const Signal& samples() const { return samples_; }

private:
    Signal samples_;
    bool looped_;
};

}  // namespace tornel::synth
