// The wild flags' wave: a wild flag on reel 1 or 5 that a paying line runs through waves from
// the spin's settling until its show is stopped; during a free-spin series the whole of both
// reels waves as wild.
#pragma once

#include "machine/context.h"

namespace tornel::machine {

class WildWave {
public:
    explicit WildWave(Context& c);
    void start();
    void stop();
    // Tick of `Timer4`: the next frame of the wave.
    void timer4();

private:
    Context& c_;
    toolkit::Timer& Timer4_;
};

}  // namespace tornel::machine
