/*
 * Renders voices sample by sample at kSampleRate: additive sums sine partials, fm phase-modulates
 * one sine with another, and noise runs seeded white noise through a state-variable band-pass. All
 * three take their instantaneous frequency from glide, which bends pitch exponentially from start
 * to end and adds delayed vibrato, and scale each sample by Envelope::at. Phases accumulate a step
 * per sample and are wrapped with fmod, so a changing frequency never makes the phase jump.
 */
#include "oscillators.h"

#include <algorithm>
#include <cmath>

namespace tornel::synth {
namespace {

// Any partial whose ratio times the highest frequency the note can reach meets this is skipped.
constexpr double kHighestPartial = 18000.0;

// Frequency at time t of a glide from `from` to `to` over `seconds`, with vibrato.
double glide(double from, double to, double t, double seconds, const Vibrato& vibrato) {
    double freq = from;
    // Exponential interpolation: halfway through a glide from 400 to 800 Hz gives 400 × 2^0.5 ≈
    // 566 Hz, and any t past seconds holds at to.
    if (to != from && seconds > 0) freq = from * std::pow(to / from, std::min(t / seconds, 1.0));
    if (vibrato.depth > 0 && t > vibrato.delay) {
        // Ease the wobble in over a tenth of a second.
        const double ease = std::min((t - vibrato.delay) / 0.1, 1.0);
        freq *= 1.0 + ease * vibrato.depth * std::sin(2 * kPi * vibrato.rate * (t - vibrato.delay));
    }
    return freq;
}

// xorshift32: a tiny deterministic generator, so every build renders the same noise.
class NoiseSource {
public:
    // Xorshift started from zero stays at zero forever, so a zero seed is replaced by a fixed
    // nonzero one.
    explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Dividing by 2^31 and subtracting 1 maps the 32-bit state onto roughly −1..1.
        return state_ / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

}  // namespace

double Envelope::at(double t, double length) const {
    // Example with attack 0.004, decay 0.09, release 0.03 and length 0.16: at t = 0.002 the level
    // is 0.5; at t = 0.14 it is exp(−0.136/0.09) ≈ 0.22 times the release ramp 0.02/0.03, about
    // 0.15.
    if (t < 0 || t >= length) return 0.0;
    double level = attack > 0 ? std::min(t / attack, 1.0) : 1.0;
    if (decay > 0 && t > attack) level *= std::exp(-(t - attack) / decay);
    const double left = length - t;
    if (release > 0 && left < release) level *= left / release;
    return level;
}

Signal additive(double from, double to, double seconds, std::span<const Partial> partials,
                const Envelope& env, const Vibrato& vibrato) {
    const std::size_t count = sampleCount(seconds);
    Signal out(count, 0.0);
    // The highest frequency the glide can reach, counting the vibrato peak. Testing against it
    // means a partial is left out for the whole note rather than switching on and off partway
    // through.
    const double top = std::max(from, to) * (1.0 + vibrato.depth);
    std::vector<double> phases(partials.size(), 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double step = 2 * kPi * glide(from, to, t, seconds, vibrato) / kSampleRate;
        double sum = 0.0;
        for (std::size_t p = 0; p < partials.size(); ++p) {
            const Partial& partial = partials[p];
            if (partial.ratio * top >= kHighestPartial) continue;
            double gain = partial.gain;
            // Counted from the note's start and applied on top of the envelope, so this partial
            // fades faster than the rest.
            if (partial.decay > 0) gain *= std::exp(-t / partial.decay);
            sum += gain * std::sin(phases[p]);
            phases[p] = std::fmod(phases[p] + partial.ratio * step, 2 * kPi);
        }
        out[i] = sum * env.at(t, seconds);
    }
    return out;
}

Signal fm(double freq, double seconds, const FmPatch& patch, const Envelope& env,
          const Vibrato& vibrato) {
    const std::size_t count = sampleCount(seconds);
    Signal out(count, 0.0);
    double carrier = 0.0;
    double modulator = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double level = env.at(t, seconds);
        double index = patch.index;
        // With the index tied to the envelope, the attack brightens and the release darkens along
        // with the level.
        if (patch.indexFollowsEnvelope) index *= level;
        if (patch.indexDecay > 0) index *= std::exp(-t / patch.indexDecay);
        // Uses the phases from before this sample's step, so the first sample is sin(0) = 0.
        out[i] = level * std::sin(carrier + index * std::sin(modulator));
        // With from equal to to, glide returns a constant frequency, changed only by the vibrato.
        const double step = 2 * kPi * glide(freq, freq, t, seconds, vibrato) / kSampleRate;
        carrier = std::fmod(carrier + step, 2 * kPi);
        modulator = std::fmod(modulator + patch.ratio * step, 2 * kPi);
    }
    return out;
}

Signal noise(double seconds, std::uint32_t seed, double from, double to, double q,
             const Envelope& env) {
    const std::size_t count = sampleCount(seconds);
    Signal out(count, 0.0);
    NoiseSource source(seed);
    // Zero-delay-feedback state-variable filter: stable at any centre frequency.
    const double k = 1.0 / q;
    double ic1 = 0.0;
    double ic2 = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The centre is held below 0.45 of the sample rate so that tan stays finite; at Nyquist
        // the argument would reach π/2.
        const double centre = std::min(glide(from, to, t, seconds, {}), 0.45 * kSampleRate);
        const double g = std::tan(kPi * centre / kSampleRate);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = source.next() - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        // k × v1 is the band-pass output normalised to unity gain at its centre, so q changes the
        // width rather than the level.
        out[i] = k * v1 * env.at(t, seconds);
    }
    return out;
}

}  // namespace tornel::synth
