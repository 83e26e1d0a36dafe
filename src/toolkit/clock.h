#pragma once

#include <chrono>
#include <cstdint>

namespace tornel::toolkit {

// Milliseconds since the clock started. The game runs on the real clock; tests and headless
// runs on a virtual one that only moves when told to, so long sequences play in no time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t now() const = 0;
};

class RealClock final : public Clock {
public:
    std::int64_t now() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - start_)
            .count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class VirtualClock final : public Clock {
public:
    std::int64_t now() const override { return now_; }
    void advanceTo(std::int64_t t) {
        if (t > now_) now_ = t;
    }
    void advance(std::int64_t ms) { now_ += ms; }

private:
    std::int64_t now_ = 0;
};

}  // namespace tornel::toolkit
