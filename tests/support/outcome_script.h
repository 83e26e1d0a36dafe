// Scripts the draws of one outcome, in the game's draw order, onto a scripted random source.
#pragma once

#include <array>

#include "engine/random.h"

namespace tornel::testing {

// Reels 1 to 5.
using Stops = std::array<int, 5>;

// Queues the five stops with the logo toss before reel 3's stop, then the payout draw out of
// `level` (none when `payout` is 0: a void outcome draws nothing more). Reels that stand still
// in a free spin draw nothing: give 0 for them.
inline void scriptOutcome(engine::ScriptedRandom& r, Stops stops, int logotoss = 2, int payout = 1,
                          int level = 5) {
    for (int reel = 1; reel <= 5; ++reel) {
        if (stops[reel - 1] == 0) continue;
        if (reel == 3) r.pushDraw(logotoss, 2);
        r.pushDraw(stops[reel - 1], 22);
    }
    if (payout > 0) r.pushDraw(payout, level < 1 ? 5 : level);
}

}  // namespace tornel::testing
