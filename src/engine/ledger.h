// The player's money and the jackpot meters, and the ledger through which every change of them
// goes (plain values; the ledger keeps no state of its own beyond the account it books on).
#pragma once

#include <cstdint>
#include <limits>

namespace tornel::engine {

enum class Jackpot;   // jackpot.h
struct JackpotPrize;  // jackpot.h

// Everything money in the player record, in cents, and the counts of play.
struct Account {
    std::int32_t bank = 0;            // credit
    std::int32_t games = 0;           // paid spins played
    std::int32_t wager = 0;           // total bet of paid spins
    std::int32_t total = 0;           // total won by lines, scatters and gambles
    std::int32_t amountinvested = 0;  // money put in by coins and notes
    std::int32_t jackpotbank = 0;     // money won from jackpots
    std::int16_t howmanyspins = 0;    // free-spin series won
    std::int16_t grandwon = 0, majorwon = 0, minorwon = 0;
    std::int32_t grand = 0, major = 0, minor = 0;  // jackpot meters
};

// The meters' base and growth per paid spin, in cents.
struct MeterGrowth {
    std::int32_t Account::*meter;
    std::int32_t base;
    std::int32_t step;
};
inline constexpr MeterGrowth kMeterGrowth[] = {
    {&Account::grand, 2000000, 50},
    {&Account::major, 200000, 30},
    {&Account::minor, 2000, 20},
};

// The largest amount or count the record holds. Nothing ever wraps past it: money put in that
// would take the credit beyond it is refused, and everything else stops there.
inline constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

// a + b for b >= 0, stopping at kLargest.
constexpr std::int32_t addCapped(std::int32_t a, std::int32_t b) {
    return a > kLargest - b ? kLargest : a + b;
}

class Ledger {
public:
    explicit Ledger(Account& account) : a_(account) {}

    // A paid spin that stands: the bet leaves the credit and the win counts as won; the win
    // reaches the credit with payWin once it is shown.
    void bookSpin(std::int32_t bet, std::int32_t win);
    void payWin(std::int32_t win);
    // A free spin that stands: nothing is bet, the win counts as won; it reaches the credit with
    // the series total.
    void bookFreeSpin(std::int32_t win);
    // Counts as won a pay that reaches the credit beside a spin's own win: the multipliers' pay
    // and the second share of the win that starts a free-spin series.
    void countWon(std::int32_t win);
    // A free-spin series won, counted up to the largest its 16-bit statistic holds.
    void countSeries();
    // Whether the credit can take this much money put in.
    bool canInsert(std::int32_t cents) const { return a_.bank <= kLargest - cents; }
    // Money put in by coins or a note; false, and nothing booked, when the credit cannot take
    // it.
    [[nodiscard]] bool insert(std::int32_t cents);
    // Every meter below its base rises to it; the others grow by their step up to kLargest.
    void growMeters();

    // A jackpot the ball decided: the prize reaches the credit and the jackpot money, the count
    // of the tile's kind grows (it stays put at the largest 16-bit count), and the meter the
    // prize is recognised by starts again from its base.
    void payJackpot(Jackpot tile, const JackpotPrize& p);

    // The gamble keeps the amount at risk in the credit until it is lost, so leaving the game
    // never loses it: a winning call adds what it raised the amount by, a loss takes the amount
    // and no longer counts the stake as won.
    void gambleRaised(std::int32_t from, std::int32_t to);
    void gambleLost(std::int32_t stake, std::int32_t risk);
    // Taking the amount at risk counts what the gamble added to the stake as won.
    void gambleTaken(std::int32_t stake, std::int32_t risk);

private:
    Account& a_;
};

}  // namespace tornel::engine
