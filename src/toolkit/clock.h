#pragma once

#include <chrono>
#include <cstdint>

namespace tornel::toolkit {

// Time since the clock started. The game runs on the real clock; tests and headless runs on a
// virtual one that only moves when told to, so long sequences play in no time. Microseconds keep
// the reel animation's pauses of a few milliseconds exact.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMicros() const = 0;
    std::int64_t now() const { return nowMicros() / 1000; }
};

class RealClock final : public Clock {
public:
    std::int64_t nowMicros() const override {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now() - start_)
            .count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class VirtualClock final : public Clock {
public:
    std::int64_t nowMicros() const override { return now_; }
    void advanceToMicros(std::int64_t t) {
        if (t > now_) now_ = t;
    }
    void advanceTo(std::int64_t ms) { advanceToMicros(ms * 1000); }
    void advance(std::int64_t ms) { now_ += ms * 1000; }

private:
    std::int64_t now_ = 0;
};

}  // namespace tornel::toolkit
