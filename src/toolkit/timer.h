#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tornel::toolkit {

class Ui;

// An interval timer of the event loop. A tick never re-enters its own handler; an interval
// changed while the timer runs counts from the tick that follows.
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

    std::function<void()> onTick;

private:
    friend class Ui;
    void traceState();
    Ui& ui_;
    std::string name_;
    int interval_;
    bool enabled_ = false;
    bool running_ = false;
    std::int64_t due_ = 0;
};

}  // namespace tornel::toolkit
