// One paid spin played out as the machine plays it under autoplay: the spin that stands, its
// free-spin series or multiply feature, the meters and the jackpot, booked on the account in the
// machine's draw order (plain function; the state is the account and random source it is given).
#pragma once

#include <cstdint>

#include "engine/evaluation.h"
#include "engine/jackpot.h"
#include "engine/ledger.h"
#include "engine/random.h"
#include "engine/recall.h"

namespace tornel::engine {

// What one paid spin brought, in cents, by where the money came from.
struct RoundResult {
    std::int32_t bet = 0;
    std::int32_t lines = 0;      // line and scatter pays of the paid spin
    std::int32_t freeSpins = 0;  // what its series added: the entering win again, and nine spins
    std::int32_t multiply = 0;   // the multipliers' pay above the scatter pay
    std::int32_t jackpot = 0;
    bool series = false, board = false, jackpotWon = false;
    Jackpot jackpotKind = Jackpot::minor;  // the kind of tile the ball landed on
};

// Plays one paid spin at `level` (the payout check) and books it on `account`. Autoplay's way:
// every win is taken, a series total with take win, and no gamble. The draws come in the order
// the machine takes them: outcomes until one stands (a payout check after each), the ball's start
// when the jackpot begins, the series' free spins or the maps' multipliers, and last the ball's
// landing tile, after the meters grew. With `recall`, what each spin and feature paid is noted
// there too (its time, player and ending are the caller's).
RoundResult playPaidSpin(Random& random, Account& account, const Bet& bet, int level,
                         RecallRound* recall = nullptr);

}  // namespace tornel::engine
