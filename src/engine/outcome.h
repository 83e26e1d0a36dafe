// One spin's outcome drawn from the random source in the game's draw order, and the
// accumulators the line pays are read from (plain values; no state outside the outcome).
#pragma once

#include <array>
#include <cstdint>

#include "engine/random.h"

namespace tornel::engine {

// A value for each line, indexed as the game counts: 1 to 25. Element 0 is unused.
using Lines = std::array<std::int16_t, 26>;

inline constexpr int kWild = 11;  // the accumulator of the wild flag, after the ten symbols

// How a spin draws: a free spin holds reels 1 and 5 wild and spins the free-spin strips on
// reels 2 to 4; jackpot symbols count only outside a free-spin series.
struct DrawMode {
    bool freeSpin = false;
    bool jackpotsLive = true;
};

struct Outcome {
    std::array<std::int16_t, 6> stops{};  // reel 1 to 5, 1 to 22; 0 for a reel that stood still
    std::int16_t logotoss = 0;            // 1: the logo on reel 3 counts as a bell
    // Per symbol code (1 to 10, and kWild for the flag) and line: the sum of the weights of
    // the reels where the line shows that symbol or a wild.
    std::array<Lines, 12> sums{};
    std::int16_t wildreels = 0;
    std::array<std::int16_t, 6> wildcell{};  // per reel, the cell of its flag
    std::int16_t scattercount = 0;
    std::array<std::int16_t, 6> scattercell{};  // per reel, the cell of its map
    std::int16_t jackpotsymbols = 0;
    std::array<std::int16_t, 4> jackpotcell{};  // reels 1 to 3, the cell of a bell or the logo

    Lines& sum(int code) { return sums[code]; }
    const Lines& sum(int code) const { return sums[code]; }
    const Lines& flagsum() const { return sums[kWild]; }
};

// Draws one reel into the outcome: the toss comes before reel 3's stop.
void drawReel(Outcome& o, int reel, Random& random, DrawMode mode);
// Draws reels 1 to 5.
Outcome drawOutcome(Random& random, DrawMode mode);

}  // namespace tornel::engine
