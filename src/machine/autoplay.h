// Autoplay: spins at the current bet by itself after each pause until turned off or refused.
#pragma once

#include <functional>
#include <string>

#include "machine/context.h"

namespace tornel::machine {

class SpinStart;

class Autoplay {
public:
    Autoplay(Context& c, SpinStart& spinstart);
    void autoplayonmousedown();
    void autoplayoffmousedown();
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
};

// The text of the notice shown at the first autoplay of an installation.
std::string autoplaynoticetext();

}  // namespace tornel::machine
