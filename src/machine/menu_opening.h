// The menu panel's opening when the mouse passes over its button, and its closing.
#pragma once

#include "machine/context.h"

namespace tornel::machine {

class MenuOpening {
public:
    explicit MenuOpening(Context& c);
    void btnopenmenumousemove();
    void tornelmousemove();

private:
    Context& c_;
};

}  // namespace tornel::machine
