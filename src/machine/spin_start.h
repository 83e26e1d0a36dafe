// Spin start and keyboard.
#pragma once

#include <cstdint>

#include "machine/context.h"

namespace tornel::machine {

class Autoplay;
class CreditAndBets;
class FreeSpins;
class OutcomeChain;
class Presentation;

class SpinStart {
public:
    SpinStart(Context& c, CreditAndBets& credit, OutcomeChain& outcome, Presentation& presentation,
              FreeSpins& freespins, Autoplay& autoplay);
    void pplaymousedown(int index);
    void play(int index);
    void keypress(int& key);
    // From the window's showing on, `tmrshowbuttons` undoes the pressed look of a button whose
    // release never came.
    void startbuttonrefresh();
    void tmrshowbuttons();
    // True while a spin started here runs: from the press until the spin is settled, or handed to
    // its board, series or jackpot.
    bool running() const { return running_; }

private:
    bool running_ = false;
    Context& c_;
    CreditAndBets& credit_;
    OutcomeChain& outcome_;
    Presentation& presentation_;
    FreeSpins& freespins_;
    Autoplay& autoplay_;
    toolkit::Timer& tmrshowbuttons_;
};

}  // namespace tornel::machine
