// The machine's exact figures: every outcome enumerated through the engine's own draw and
// evaluation, weighted by its chance (plain functions; no state).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/evaluation.h"

namespace tornel::engine {

// Per unit bet, or per paid spin that stands where it is a chance.
struct Figures {
    int lines = 0, payout = 0;
    double returnWithoutJackpots = 0;
    double paidSpinReturn = 0;  // line and scatter pays of the paid spins that stand
    double freeSpinReturn = 0;  // what the series add: the entering win again, and nine spins
    double multiplyReturn = 0;  // the multipliers' pay above the scatter pay
    double hitFrequency = 0;    // paid spins that stand and pay anything
    double pFreeSpins = 0, pMultiply = 0, pJackpot = 0;
    double pMetersGrow = 0;  // paid spins that close the ordinary way and grow the meters
    double acceptance = 0;   // drawn outcomes that stand
};

// The figures at `lines` (coins do not change them) for each payout level given. One pass over
// every outcome serves all the levels; the work is shared among `threads` threads (0: as many as
// the machine has cores).
std::vector<Figures> exactFigures(int lines, const std::vector<int>& levels, int threads = 0);

// The jackpots' expected share per unit bet over a long play at this bet: each jackpot pays its
// base when it is won, and everything its meter grows by is paid out sooner or later.
double jackpotReturn(const Figures& f, const Bet& bet);

}  // namespace tornel::engine
