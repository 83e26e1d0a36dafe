// The game's random source (a generator keeps its own state): one stream that decides every
// outcome, seeded once, or a script of draws for tests.
#pragma once

#include <cstdint>
#include <deque>

namespace tornel::engine {

// The game's random source: uniform draws r in [0, 1), taken as Int(r * n) + 1.
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
    // A whole number from 1 to n, each equally likely. Virtual so that the exact figures can
    // walk every value a draw can take.
    virtual int draw(int n);
};

// xoshiro256**, seeded once from the operating system's entropy.
class SystemRandom final : public Random {
public:
    SystemRandom();
    explicit SystemRandom(std::uint64_t seed);
    double next() override;
    // The generator's own 64-bit output, of which next() keeps the top 53 bits.
    std::uint64_t nextBits();

private:
    std::uint64_t s_[4];
};

// Answers from a script of values in [0, 1); once the script is used up it repeats 0.
class ScriptedRandom final : public Random {
public:
    void push(double r) { script_.push_back(r); }
    // Queues the value whose draw of n gives k.
    void pushDraw(int k, int n) { push((k - 0.5) / n); }
    double next() override;
    std::size_t remaining() const { return script_.size(); }

private:
    std::deque<double> script_;
};

}  // namespace tornel::engine
