#include "sounds/loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace tornel::assets {
namespace {

struct Biquad {
    std::array<double, 3> b;
    std::array<double, 3> a;  // a[0] is 1
};

// The two stages of the K-weighting: a high shelf of about +4 dB above 1.5 kHz for the
// head, and a high-pass near 38 Hz for the ear's weak bass. The analogue prototypes of
// BS.1770, mapped to the bank's sample rate by the bilinear transform.
std::array<Biquad, 2> kWeighting() {
    const double rate = kBankSampleRate;
    double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    double q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    const Biquad shelf{
        {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0},
        {1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0}};
    k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    q = 0.5003270373238773;
    a0 = 1.0 + k / q + k * k;
    const Biquad highPass{{1.0, -2.0, 1.0},
                          {1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0}};
    return {shelf, highPass};
}

// A 4th-order Butterworth high-pass at `hz`: two biquads of Q 0.541 and 1.307.
std::array<Biquad, 2> butterworthHighPass(double hz) {
    std::array<Biquad, 2> stages{};
    const std::array<double, 2> qs{0.5411961001461970, 1.3065629648763766};
    const double w = 2 * std::numbers::pi * hz / kBankSampleRate;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const double alpha = std::sin(w) / (2 * qs[i]);
        const double c = std::cos(w);
        const double a0 = 1 + alpha;
        stages[i] = {{(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0},
                     {1.0, -2 * c / a0, (1 - alpha) / a0}};
    }
    return stages;
}

// The filtered samples. A looped sound is filtered twice round and the second turn kept,
// so the filters start in the state the loop leaves them in.
std::vector<double> filtered(std::span<const double> samples, std::span<const Biquad> stages,
                             bool looped) {
    std::vector<double> out(samples.begin(), samples.end());
    for (const Biquad& f : stages) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (int turn = looped ? 2 : 1; turn > 0; --turn) {
            for (double& s : out) {
                const double x = s;
                const double y = f.b[0] * x + f.b[1] * x1 + f.b[2] * x2 - f.a[1] * y1 - f.a[2] * y2;
                x2 = x1;
                x1 = x;
                y2 = y1;
                y1 = y;
                if (turn == 1) s = y;
            }
        }
    }
    return out;
}

// The largest mean square over any 400 ms window.
double loudestWindow(const std::vector<double>& s, bool looped) {
    const std::size_t n = s.size();
    const auto window = static_cast<std::size_t>(std::llround(kLoudnessWindow * kBankSampleRate));
    if (n == 0) return 0.0;
    if (n <= window) {
        // One window holds all of it: with silence around, or, for a loop, repeats of it.
        double sum = 0;
        for (double x : s) sum += x * x;
        return sum / static_cast<double>(looped ? n : window);
    }
    // Running sums over the samples, twice over for a loop so windows can wrap.
    const std::size_t span = looped ? 2 * n : n;
    std::vector<double> prefix(span + 1, 0.0);
    for (std::size_t i = 0; i < span; ++i) prefix[i + 1] = prefix[i] + s[i % n] * s[i % n];
    double best = 0;
    const std::size_t starts = looped ? n : n - window + 1;
    for (std::size_t i = 0; i < starts; ++i) {
        const std::size_t end = std::min(i + window, span);
        best = std::max(best, prefix[end] - prefix[i]);
    }
    return best / static_cast<double>(window);
}

double decibels(double meanSquare) {
    return meanSquare > 0 ? 10 * std::log10(meanSquare) : -std::numeric_limits<double>::infinity();
}

}  // namespace

double maxLoudness(std::span<const double> samples, bool looped) {
    static const auto stages = kWeighting();
    return -0.691 + decibels(loudestWindow(filtered(samples, stages, looped), looped));
}

double maxLevelAbove(std::span<const double> samples, double hz, bool looped) {
    return decibels(loudestWindow(filtered(samples, butterworthHighPass(hz), looped), looped));
}

double maxLoudnessAbove(std::span<const double> samples, double hz, bool looped) {
    const std::vector<double> small = filtered(samples, butterworthHighPass(hz), looped);
    return maxLoudness(small, looped);
}

double peakLevel(std::span<const double> samples) {
    double peak = 0;
    for (double x : samples) peak = std::max(peak, std::abs(x));
    return peak > 0 ? 20 * std::log10(peak) : -std::numeric_limits<double>::infinity();
}

}  // namespace tornel::assets
