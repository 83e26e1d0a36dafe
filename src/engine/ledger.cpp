/*
 * Applies every change to the account's money, counts and meters, holding only a reference to the
 * account. A paid spin goes through bookSpin and later payWin, a free spin through bookFreeSpin;
 * growMeters and payJackpot keep the meters; the gamble methods move the amount at risk inside the
 * credit. Sums and counts stop at kLargest or the 16-bit maximum instead of wrapping.
 */
#include "engine/ledger.h"

#include "engine/jackpot.h"

namespace tornel::engine {

void Ledger::bookSpin(std::int32_t bet, std::int32_t win) {
    a_.total = addCapped(a_.total, win);
    a_.wager = addCapped(a_.wager, bet);
    a_.games = addCapped(a_.games, 1);
    // The bet leaves the credit by a plain subtraction, not a capped one.
    a_.bank -= bet;
}

void Ledger::payWin(std::int32_t win) {
    a_.bank = addCapped(a_.bank, win);
}

void Ledger::bookFreeSpin(std::int32_t win) {
    a_.total = addCapped(a_.total, win);
}

void Ledger::countWon(std::int32_t win) {
    a_.total = addCapped(a_.total, win);
}

void Ledger::countSeries() {
    if (a_.howmanyspins < std::numeric_limits<std::int16_t>::max()) ++a_.howmanyspins;
}

bool Ledger::insert(std::int32_t cents) {
    if (!canInsert(cents)) return false;
    a_.bank += cents;
    a_.amountinvested = addCapped(a_.amountinvested, cents);
    return true;
}

void Ledger::growMeters() {
    for (const auto& g : kMeterGrowth) {
        std::int32_t& m = a_.*g.meter;
        // A meter below its base jumps to the base instead of growing; e.g. minor at 0 becomes
        // 2000, then 2020 on the next paid spin.
        m = m < g.base ? g.base : addCapped(m, g.step);
    }
}

void Ledger::payJackpot(Jackpot tile, const JackpotPrize& p) {
    a_.bank = addCapped(a_.bank, p.prize);
    a_.jackpotbank = addCapped(a_.jackpotbank, p.prize);
    // The won count follows the tile's kind, while the meter reset follows p.reset, so the two can
    // name different jackpots when meters tie.
    std::int16_t& won = tile == Jackpot::grand   ? a_.grandwon
                        : tile == Jackpot::major ? a_.majorwon
                                                 : a_.minorwon;
    if (won < std::numeric_limits<std::int16_t>::max()) ++won;
    // Only the meter the reset names goes back to its base.
    a_.*meterOf(p.reset) = baseOf(p.reset);
}

void Ledger::gambleRaised(std::int32_t from, std::int32_t to) {
    // Only the difference is added, since the amount before the raise already sits in the credit.
    a_.bank = addCapped(a_.bank, to - from);
}

void Ledger::gambleLost(std::int32_t stake, std::int32_t risk) {
    a_.bank -= risk;
    // The total drops by the stake but never below 0.
    a_.total = a_.total > stake ? a_.total - stake : 0;
}

void Ledger::gambleTaken(std::int32_t stake, std::int32_t risk) {
    // E.g. a stake of 100 taken at 400 counts 300 more as won.
    a_.total = addCapped(a_.total, risk - stake);
}

}  // namespace tornel::engine
