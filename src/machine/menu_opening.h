// The menu panel's opening when the mouse passes over its button, and its closing.
#pragma once

#include "machine/context.h"

namespace tornel::machine {

class FreeSpins;

class MenuOpening {
public:
    MenuOpening(Context& c, FreeSpins& freespins);
    void btnopenmenumousemove();
    void tornelmousemove();

private:
    Context& c_;
    FreeSpins& freespins_;
};

}  // namespace tornel::machine
