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
    void tmrtick();

private:
    Context& c_;
};

}  // namespace tornel::machine
