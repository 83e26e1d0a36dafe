/*
 * Turns draws out of 25 into map multipliers, one per reel showing a map, and pays the feature as
 * the total bet times their sum.
 */
#include "engine/features.h"

namespace tornel::engine {

int multiplierOf(int draw) {
    // Draw 1 gives 10, draws 2 to 6 give 5, and 7 to 25 give 2, for a mean of 73/25.
    if (draw == 1) return 10;
    if (draw <= 6) return 5;
    return 2;
}

int drawMultiplier(Random& random) {
    return multiplierOf(random.draw(kMultiplierDraw));
}

Multipliers drawMultipliers(Random& random, const Outcome& o) {
    Multipliers m{};
    // Reels are visited left to right, so draws are taken in reel order; reels without a map draw
    // nothing and keep 0.
    for (int reel = 1; reel <= 5; ++reel)
        if (o.scattercell[reel] > 0) m[reel] = static_cast<std::int16_t>(drawMultiplier(random));
    return m;
}

std::int32_t multiplierWin(const Bet& bet, int multiplierSum) {
    // For example, 25 lines at 2 coins with multipliers summing to 7 pay 25 × 14 = 350.
    return bet.lines * (bet.coins * multiplierSum);
}

}  // namespace tornel::engine
