#include "room.h"

#include <array>
#include <cmath>

namespace tornel::synth {
namespace {

constexpr double kPreDelay = 0.008;
constexpr double kDecay = 0.7;  // seconds for the tail to fall 60 dB
constexpr double kDamping = 0.35;
constexpr double kBassCut = 250.0;  // Hz
// Comb lengths of a small room, mutually prime so their echoes never pile up.
constexpr std::array<std::size_t, 4> kCombs{797, 907, 1031, 1151};
constexpr std::array<std::size_t, 2> kAllPasses{347, 113};

// A feedback comb with a low-pass in its loop: high echoes die sooner, as on real walls.
class Comb {
public:
    explicit Comb(std::size_t length)
        : line_(length, 0.0),
          feedback_(std::pow(10.0, -3.0 * static_cast<double>(length) / (kDecay * kSampleRate))) {}
    double step(double in) {
        const double out = line_[at_];
        held_ = out * (1 - kDamping) + held_ * kDamping;
        line_[at_] = in + feedback_ * held_;
        at_ = (at_ + 1) % line_.size();
        return out;
    }

private:
    Signal line_;
    double feedback_;
    double held_ = 0.0;
    std::size_t at_ = 0;
};

// An all-pass diffuser: smears the echoes into a smooth tail without colouring it.
class AllPass {
public:
    explicit AllPass(std::size_t length) : line_(length, 0.0) {}
    double step(double in) {
        const double delayed = line_[at_];
        const double out = delayed - 0.5 * in;
        line_[at_] = in + 0.5 * delayed;
        at_ = (at_ + 1) % line_.size();
        return out;
    }

private:
    Signal line_;
    std::size_t at_ = 0;
};

}  // namespace

Signal room(const Signal& dry, bool looped) {
    const std::size_t n = dry.size();
    Signal wet(n, 0.0);
    if (n == 0) return wet;
    std::array<Comb, 4> combs{Comb(kCombs[0]), Comb(kCombs[1]), Comb(kCombs[2]), Comb(kCombs[3])};
    std::array<AllPass, 2> allPasses{AllPass(kAllPasses[0]), AllPass(kAllPasses[1])};
    Signal preDelay(sampleCount(kPreDelay), 0.0);
    std::size_t preAt = 0;
    // One-pole high-pass on the room's output.
    const double pole = std::exp(-2 * kPi * kBassCut / kSampleRate);
    double lastIn = 0.0, lastOut = 0.0;
    for (int turn = looped ? 2 : 1; turn > 0; --turn) {
        for (std::size_t i = 0; i < n; ++i) {
            const double in = preDelay[preAt];
            preDelay[preAt] = dry[i];
            preAt = (preAt + 1) % preDelay.size();
            double sum = 0.0;
            for (Comb& comb : combs) sum += comb.step(in);
            double out = sum / static_cast<double>(combs.size());
            for (AllPass& pass : allPasses) out = pass.step(out);
            const double high = pole * (lastOut + out - lastIn);
            lastIn = out;
            lastOut = high;
            if (turn == 1) wet[i] = high;
        }
    }
    return wet;
}

}  // namespace tornel::synth
