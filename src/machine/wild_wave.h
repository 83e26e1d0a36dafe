// The wild flags' wave: the flag on reels 1 and 5 waves while its line shows, and during a
// free-spin series the whole of both reels waves as wild.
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
