#include "engine/ledger.h"

namespace tornel::engine {

void Ledger::bookSpin(std::int32_t bet, std::int32_t win) {
    a_.total = addCapped(a_.total, win);
    a_.wager = addCapped(a_.wager, bet);
    a_.games = addCapped(a_.games, 1);
    a_.bank -= bet;
}

void Ledger::payWin(std::int32_t win) {
    a_.bank = addCapped(a_.bank, win);
}

void Ledger::bookFreeSpin(std::int32_t win) {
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
        m = m < g.base ? g.base : addCapped(m, g.step);
    }
}

}  // namespace tornel::engine
