#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "room.h"
#include "sounds/loudness.h"

namespace tornel::synth {
namespace {

constexpr double kFadeIn = 0.001;
constexpr double kFadeOut = 0.012;
// How far before the first beat a loop may start, in seconds.
constexpr double kLoopSearch = 0.01;
// Peaks stay half a decibel clear of -1 dBFS, so rounding to 16 bits cannot reach it.
const double kCeiling = std::pow(10.0, -1.5 / 20);
constexpr double kLookAhead = 0.0015;
constexpr double kRelease = 0.025;
// A ring-out falls this many nepers (about 40 dB) before its last fade to zero.
constexpr double kRingOutDepth = 4.6;

void fadeEdges(Signal& s) {
    const std::size_t in = std::min(sampleCount(kFadeIn), s.size());
    const std::size_t out = std::min(sampleCount(kFadeOut), s.size());
    // Raised-cosine ramps reaching exactly zero at the outermost samples.
    for (std::size_t i = 0; i < in; ++i) s[i] *= 0.5 - 0.5 * std::cos(kPi * i / in);
    for (std::size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * i / out);
}

// An exponential fade over the last `seconds`, the way a struck or blown note dies away,
// so whatever still sounds at the end of the fixed length decays instead of stopping.
void ringOut(Signal& s, double seconds) {
    const std::size_t count = std::min(sampleCount(seconds), s.size());
    if (count == 0) return;
    const double floor = std::exp(-kRingOutDepth);
    for (std::size_t i = 0; i < count; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(count);
        s[s.size() - count + i] *= (std::exp(-kRingOutDepth * u) - floor) / (1 - floor);
    }
}

// Brings every sample under kCeiling with a smooth gain: each reduction ramps in over the
// look-ahead before its peak and recovers over kRelease. A loop's gain runs round the
// wrap, so the limiter never puts a step where the loop joins.
void limit(Signal& s, bool looped) {
    const auto n = static_cast<long long>(s.size());
    const auto ahead = static_cast<long long>(sampleCount(kLookAhead));
    // A loop is worked on three turns long and its middle turn kept.
    const long long first = looped ? -n : 0, last = looped ? 2 * n : n;
    auto sample = [&](long long i) { return s[static_cast<std::size_t>(((i % n) + n) % n)]; };
    std::vector<double> hold(static_cast<std::size_t>(last - first), 1.0);
    for (long long i = first; i < last; ++i) {
        const double level = std::abs(sample(i));
        if (level <= kCeiling) continue;
        const double need = kCeiling / level;
        for (long long j = std::max(first, i - ahead); j <= i; ++j) {
            double& h = hold[static_cast<std::size_t>(j - first)];
            h = std::min(h, need);
        }
    }
    const double recover = 1 - std::exp(-1 / (kRelease * kSampleRate));
    double gain = 1.0;
    for (double& h : hold) {
        gain = std::min(h, gain + (1 - gain) * recover);
        h = gain;
    }
    // A moving average over the look-ahead rounds the corners of the gain curve.
    std::vector<double> smooth(hold.size());
    double sum = 0;
    for (std::size_t i = 0; i < hold.size(); ++i) {
        sum += hold[i];
        if (i > static_cast<std::size_t>(ahead))
            sum -= hold[i - static_cast<std::size_t>(ahead) - 1];
        smooth[i] = sum / static_cast<double>(
                              std::min<std::size_t>(i + 1, static_cast<std::size_t>(ahead) + 1));
    }
    for (long long i = 0; i < n; ++i) {
        double& x = s[static_cast<std::size_t>(i)];
        x = std::clamp(x * smooth[static_cast<std::size_t>(i - first)], -kCeiling, kCeiling);
    }
}

// Index of the quietest upward zero crossing in the last kLoopSearch seconds, or 0.
std::size_t loopStart(const Signal& s) {
    const std::size_t n = s.size();
    const std::size_t window = std::min(sampleCount(kLoopSearch), n - 1);
    std::size_t best = 0;
    double bestStep = std::abs(s[0]) + std::abs(s[n - 1]);
    for (std::size_t r = n - window; r < n; ++r) {
        if (!(s[r - 1] < 0.0 && s[r] >= 0.0)) continue;
        const double step = s[r] - s[r - 1];
        if (step < bestStep) {
            bestStep = step;
            best = r;
        }
    }
    return best;
}

}  // namespace

Signal master(const Mix& mix, const Finish& finish) {
    Signal s = mix.samples();
    if (s.size() < 2) return s;
    if (mix.looped()) {
        const double mean = std::accumulate(s.begin(), s.end(), 0.0) / s.size();
        for (double& x : s) x -= mean;
    }
    if (finish.room > 0) {
        const Signal wet = room(s, mix.looped());
        for (std::size_t i = 0; i < s.size(); ++i) s[i] += finish.room * wet[i];
    }
    if (!mix.looped()) {
        ringOut(s, finish.ringOut);
        fadeEdges(s);
    }

    // The limiter takes a little off the loudness, so the gain is found in a few rounds.
    Signal out;
    double gainDb = finish.loudness - assets::maxLoudness(s, mix.looped());
    for (int round = 0; round < 8; ++round) {
        const double gain = std::pow(10.0, gainDb / 20);
        out = s;
        for (double& x : out) x *= gain;
        limit(out, mix.looped());
        const double miss = finish.loudness - assets::maxLoudness(out, mix.looped());
        if (std::abs(miss) < 0.02) break;
        gainDb += miss;
    }
    if (mix.looped()) {
        std::rotate(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(loopStart(out)),
                    out.end());
    }
    return out;
}

}  // namespace tornel::synth
