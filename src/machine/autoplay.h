// Autoplay: spins at the current bet by itself after each pause until turned off or refused.
#pragma once

#include <functional>
#include <string>

#include "machine/context.h"

namespace tornel::machine {

class Gamble;
class SpinStart;

class Autoplay {
public:
    Autoplay(Context& c, SpinStart& spinstart, Gamble& gamble);
    void autoplayonmousedown();
    void autoplayoffmousedown();
    // Autoplay is on: it spins by itself and the other functions wait.
    bool running() const { return c_.s.play.autoplaymode == AutoplayMode::running; }
    // A spin refused for want of credit turns autoplay off; its beat ticks on, idle, until
    // AUTO ON.
    void spinrefused() { c_.s.play.autoplaymode = AutoplayMode::off; }
    // Autoplay's beat (`tmrautospin`) waits while a feature has the reels, and beats again
    // when it gives them back, if autoplay runs.
    void hold();
    void resume();
    // The next automatic spin comes once the machine has rested `ticks` tenths from now.
    void rest(std::int16_t ticks);
    // A paid spin has settled: the beat that checks the rest counts from here, whether a tick,
    // AUTO ON or the space bar pressed the spin.
    void spinsettled();
    void tmrautospin();

    // Take win, pressed before every automatic spin to collect a waiting series total; the
    // take-win feature answers it.
    std::function<void()> takewin;
    // Shows take win when a series ended under autoplay is still waiting for it.
    std::function<void()> offertakewin;

private:
    void readnotice();
    void shownotice();
    Context& c_;
    SpinStart& spinstart_;
    Gamble& gamble_;
    toolkit::Timer& tmrautospin_;
};

// The text of the notice shown at the first autoplay of an installation.
std::string autoplaynoticetext();

}  // namespace tornel::machine
