// The free-spin respin: plays the next free spin of a series once the last one has rested.
#pragma once

#include "machine/context.h"

namespace tornel::machine {

class Respin {
public:
    explicit Respin(Context& c);
    void timerrespin();

private:
    Context& c_;
};

}  // namespace tornel::machine
