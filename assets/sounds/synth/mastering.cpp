#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tornel::synth {
namespace {

constexpr double kFadeIn = 0.001;
constexpr double kFadeOut = 0.012;
// How far before the first beat a loop may start, in seconds.
constexpr double kLoopSearch = 0.01;

void fadeEdges(Signal& s) {
    const std::size_t in = std::min(sampleCount(kFadeIn), s.size());
    const std::size_t out = std::min(sampleCount(kFadeOut), s.size());
    // Raised-cosine ramps reaching exactly zero at the outermost samples.
    for (std::size_t i = 0; i < in; ++i) s[i] *= 0.5 - 0.5 * std::cos(kPi * i / in);
    for (std::size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * i / out);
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

Signal master(const Mix& mix, double peak) {
    Signal s = mix.samples();
    if (s.size() < 2) return s;
    if (mix.looped()) {
        const double mean = std::accumulate(s.begin(), s.end(), 0.0) / s.size();
        for (double& x : s) x -= mean;
    }
    if (!mix.looped()) fadeEdges(s);
    double loudest = 0.0;
    for (double x : s) loudest = std::max(loudest, std::abs(x));
    if (loudest > 0) {
        for (double& x : s) x *= peak / loudest;
    }
    if (mix.looped()) {
        std::rotate(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(loopStart(s)), s.end());
    }
    return s;
}

}  // namespace tornel::synth
