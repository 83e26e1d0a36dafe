// The reel animation of a spin.
#pragma once

#include <array>
#include <cstdint>

#include "machine/context.h"

namespace tornel::machine {

class CreditAndBets;

class ReelAnimation {
public:
    ReelAnimation(Context& c, CreditAndBets& credit);
    void spinreels();
    void spinfreereels();

private:
    void tracereels(const std::array<toolkit::Control*, 6>& strips);
    Context& c_;
    CreditAndBets& credit_;
};

}  // namespace tornel::machine
