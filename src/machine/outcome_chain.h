// The outcome chain: the engine draws until an outcome stands; the window is reset for each.
#pragma once

#include <cstdint>

#include "machine/context.h"

namespace tornel::machine {

class EndOfSpin;
class FreeSpins;
class JackpotMeters;
class Presentation;

class OutcomeChain {
public:
    OutcomeChain(Context& c, EndOfSpin& end, Presentation& presentation, JackpotMeters& meters,
                 FreeSpins& freespins, const bool& ended);
    void choosereel1();
    void spinreset();
    // Every cell overlay back to the plain cell, hidden.
    void clearoverlays();

private:
    Context& c_;
    EndOfSpin& end_;
    Presentation& presentation_;
    JackpotMeters& meters_;
    FreeSpins& freespins_;
    const bool& ended_;
};

}  // namespace tornel::machine
