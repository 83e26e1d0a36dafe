// The jackpot meters: their growth on every paid spin and their display.
#pragma once

#include <cstdint>

#include "machine/context.h"

namespace tornel::machine {

class JackpotMeters {
public:
    explicit JackpotMeters(Context& c);
    void growjackpots();
    void showjackpots();
    // The machine's tenths of a second (`ticks`), counted by `tmrtick` from the start of a
    // spin's evaluation; the meters are shown on every tick.
    void startticking();
    void stopticking();
    void tmrtick();

private:
    Context& c_;
    toolkit::Timer& tmrtick_;
};

}  // namespace tornel::machine
