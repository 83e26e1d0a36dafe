/*
 * Turns a uniform double into a whole number from 1 to n. The seeded generator fills its four
 * state words from one seed and gives the double from the top of its 64-bit output; the scripted
 * source replays queued values for tests.
 */
#include "engine/random.h"

#include <cmath>
#include <random>

namespace tornel::engine {

int Random::draw(int n) {
    // For n below 1 there is no range: 1 is returned and no value is consumed.
    if (n < 1) return 1;
    double r = next();
    int k = static_cast<int>(std::floor(r * n)) + 1;
    // The clamp guards against rounding reaching n + 1; e.g. r = 0.5 and n = 22 give floor(11) + 1
    // = 12.
    return k > n ? n : k;
}

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

SystemRandom::SystemRandom() {
    std::random_device dev;
    std::uint64_t seed = (static_cast<std::uint64_t>(dev()) << 32) ^ dev();
    // Each state word comes from a further splitmix step, so one 64-bit seed fills the whole state
    // and the same seed gives the same stream.
    for (auto& s : s_) s = splitmix(seed);
}

SystemRandom::SystemRandom(std::uint64_t seed) {
    for (auto& s : s_) s = splitmix(seed);
}

std::uint64_t SystemRandom::nextBits() {
    // The output is taken from s_[1] before the state moves on.
    std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double SystemRandom::next() {
    // The top 53 bits give every double in [0, 1) with an equal step.
    return static_cast<double>(nextBits() >> 11) * 0x1.0p-53;
}

double ScriptedRandom::next() {
    // An empty script yields 0.0, which draw turns into 1.
    if (script_.empty()) return 0.0;
    double r = script_.front();
    script_.pop_front();
    return r;
}

}  // namespace tornel::engine
