#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tornel::toolkit {

class Ui;

// An interval timer of the event loop. A tick never re-enters its own handler; an interval
// changed while the timer runs counts from the tick that follows. Ticks keep to the times they
// are due, not to when the previous handler returned (docs/clock.md).
class Timer {
public:
    Timer(Ui& ui, std::string name, int interval);
    const std::string& name() const { return name_; }
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }
    // Called from a tick: what this tick left on screen stays for `ms` more, as the next tick
    // comes that much later than the interval brings it. Unlike a pause, nothing else waits.
    void holdNextTick(int ms);

    std::function<void()> onTick;

private:
    friend class Ui;
    void traceState();
    Ui& ui_;
    std::string name_;
    int interval_;
    bool enabled_ = false;
    bool running_ = false;
    bool restarted_ = false;  // started again by its own handler
    std::int64_t due_ = 0;
    std::int64_t held_ = 0;  // ms the running tick holds the next one back
};

}  // namespace tornel::toolkit
