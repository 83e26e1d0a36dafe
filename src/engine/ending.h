// How a paid spin that stands closes, decided once from its outcome for the machine, the
// simulator and the exact figures alike (plain values; no state).
#pragma once

#include <cstdint>

#include "engine/ledger.h"
#include "engine/outcome.h"

namespace tornel::engine {

// What follows a paid spin: its win is paid at once (plain), the multiplier board adds to it
// (board), or a free-spin series starts with the spin as its first (series). A series comes
// before the board: its award takes the maps away.
enum class Ending { plain, board, series };

struct PaidSpinEnding {
    Ending ending = Ending::plain;
    // Only a plain ending grows the jackpot meters; a series or a board keeps them still.
    bool growMeters = true;
    // Three jackpot symbols on reels 1 to 3 start the jackpot sequence beside any ending.
    bool jackpot = false;
};

constexpr PaidSpinEnding endingOf(const Outcome& o) {
    PaidSpinEnding e;
    if (o.wildreels > 1)
        e.ending = Ending::series;
    else if (o.scattercount > 2)
        e.ending = Ending::board;
    e.growMeters = e.ending == Ending::plain;
    e.jackpot = o.jackpotsymbols > 2;
    return e;
}

// A series starts its total at twice the entering spin's win: the spin is paid as the series'
// first spin, and once more as the spin that won it.
constexpr std::int32_t seriesStartTotal(std::int32_t enteringWin) {
    return addCapped(enteringWin, enteringWin);
}

}  // namespace tornel::engine
