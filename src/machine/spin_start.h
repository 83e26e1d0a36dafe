// Spin start and keyboard.
#pragma once

#include <cstdint>

#include "machine/context.h"

namespace tornel::machine {

class CreditAndBets;
class OutcomeChain;

class SpinStart {
public:
    SpinStart(Context& c, CreditAndBets& credit, OutcomeChain& outcome);
    void pplaymousedown(int index);
    void play(int index);
    void keypress(int& key);
    void tmrshowbuttons();

private:
    Context& c_;
    CreditAndBets& credit_;
    OutcomeChain& outcome_;
};

}  // namespace tornel::machine
