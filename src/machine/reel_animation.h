// The reel animation of a spin.
#pragma once

#include <array>
#include <cstdint>

#include "machine/context.h"

namespace tornel::machine {

class CreditAndBets;
class LineFlash;
class WildWave;

// Moves the window's reel strips through one spin: spinreels for a paid spin, and spinfreereels
// for a free spin, which ends by starting the line flash.
class ReelAnimation {
public:
    ReelAnimation(Context& c, CreditAndBets& credit, WildWave& wildwave, LineFlash& lineflash);
    void spinreels();
    void spinfreereels();

private:
    void tracereels(const std::array<toolkit::Control*, 6>& strips);
    Context& c_;
    CreditAndBets& credit_;
    WildWave& wildwave_;
    LineFlash& lineflash_;
};

}  // namespace tornel::machine
