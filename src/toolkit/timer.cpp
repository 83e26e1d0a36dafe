/*
 * Keeps a timer's settings for Ui to fire, tracing only real changes of interval or enabled state.
 */
#include "toolkit/timer.h"

#include "toolkit/ui.h"

namespace tornel::toolkit {

Timer::Timer(Ui& ui, std::string name, int interval)
    : ui_(ui), name_(std::move(name)), interval_(interval) {}

void Timer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    traceState();
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) {
        due_ = ui_.now() + interval_;
        // Started again by its own handler: restarted_ makes the loop keep this due time rather
        // than compute one.
        restarted_ = running_;
    }
    traceState();
}

void Timer::holdNextTick(int ms) {
    if (ms <= 0) return;
    // Within a tick the loop adds held_ after it returns; otherwise the pending due_ moves at
    // once.
    if (running_)
        held_ += ms;
    else
        due_ += ms;
}

void Timer::traceState() {
    ui_.trace()
        .event("timer")
        .str("name", name_)
        .flag("enabled", enabled_)
        .num("interval", interval_);
}

}  // namespace tornel::toolkit
