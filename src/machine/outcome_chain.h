// The outcome chain: the engine draws until an outcome stands; the window is reset for each.
#pragma once

#include <cstdint>

#include "machine/context.h"

namespace tornel::machine {

class EndOfSpin;

class OutcomeChain {
public:
    OutcomeChain(Context& c, EndOfSpin& end, const bool& ended);
    void choosereel1();
    void spinreset();
    // Every cell overlay back to the plain cell, hidden.
    void clearoverlays();

private:
    Context& c_;
    EndOfSpin& end_;
    const bool& ended_;
};

}  // namespace tornel::machine
