// The chance steps and sums of the reel features (plain functions; the only state is the random
// source they are given): the free-spin series and the multiply-your-bet feature.
#pragma once

#include <array>
#include <cstdint>

#include "engine/evaluation.h"
#include "engine/outcome.h"
#include "engine/random.h"

namespace tornel::engine {

// Spins of a free-spin series, the entering spin included.
inline constexpr int kFreeSpins = 10;

// How a spin draws while a series runs: a series started (`freespins` above 0) spins the free
// strips between the standing wild reels; jackpot symbols count only outside a series.
constexpr DrawMode seriesDrawMode(int freespins, bool freespinmode) {
    return DrawMode{freespins >= 1, !freespinmode};
}

// A map's multiplier: one draw out of 25 gives x10 for 1, x5 for 2 to 6, x2 for 7 to 25.
inline constexpr int kMultiplierDraw = 25;
int multiplierOf(int draw);
int drawMultiplier(Random& random);

// One multiplier per reel that shows a map, drawn reel by reel from the left; 0 elsewhere.
using Multipliers = std::array<std::int16_t, 6>;
Multipliers drawMultipliers(Random& random, const Outcome& o);

// What the feature pays on top of the spin: the total bet times the sum of the multipliers.
std::int32_t multiplierWin(const Bet& bet, int multiplierSum);

}  // namespace tornel::engine
