// The win counter and the wild animation.
#pragma once

#include <cstdint>

#include "machine/context.h"

namespace tornel::machine {

class CreditAndBets;

class WinCounter {
public:
    WinCounter(Context& c, CreditAndBets& credit);
    void timerwincounter();
    void timer4();

private:
    Context& c_;
    CreditAndBets& credit_;
};

// The win counter's next step for the amount it shows.
std::int16_t counterstepof(std::int32_t shown);

}  // namespace tornel::machine
