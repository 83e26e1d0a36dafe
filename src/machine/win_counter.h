// The win counter.
#pragma once

#include <cstdint>

#include "machine/context.h"

namespace tornel::machine {

class CreditAndBets;
class FreeSpins;

class WinCounter {
public:
    WinCounter(Context& c, CreditAndBets& credit, FreeSpins& freespins);
    // The win rolls up on the meters (during a series it shows at once).
    void start();
    void stop();
    void timerwincounter();

private:
    Context& c_;
    CreditAndBets& credit_;
    FreeSpins& freespins_;
    toolkit::Timer& Timerwincounter_;
};

// The win counter's next step for the amount it shows.
std::int16_t counterstepof(std::int32_t shown);

}  // namespace tornel::machine
