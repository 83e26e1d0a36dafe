#include "engine/ledger.h"

#include <limits>

namespace tornel::engine {

void Ledger::bookSpin(std::int32_t bet, std::int32_t win) {
    a_.total += win;
    a_.wager += bet;
    a_.games += 1;
    a_.bank -= bet;
}

void Ledger::payWin(std::int32_t win) {
    a_.bank += win;
}

void Ledger::insert(std::int32_t cents) {
    a_.bank += cents;
    a_.amountinvested += cents;
}

void Ledger::growMeters() {
    for (const auto& g : kMeterGrowth) {
        std::int32_t& m = a_.*g.meter;
        if (m < g.base)
            m = g.base;
        else if (m <= std::numeric_limits<std::int32_t>::max() - g.step)
            m += g.step;  // a meter at the top of its range stays where it is
    }
}

}  // namespace tornel::engine
