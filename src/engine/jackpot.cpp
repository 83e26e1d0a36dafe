/*
 * Ties each jackpot to its meter and base, and reads the prize at a ring position from the
 * account's meters, deciding which jackpot the banner and the reset name when several meters hold
 * the same value.
 */
#include "engine/jackpot.h"

namespace tornel::engine {

int drawBallStart(Random& random) {
    return random.draw(kRingTiles);
}

int drawBallStop(Random& random) {
    return random.draw(kRingTiles);
}

std::int32_t Account::*meterOf(Jackpot j) {
    switch (j) {
        case Jackpot::grand:
            return &Account::grand;
        case Jackpot::major:
            return &Account::major;
        case Jackpot::minor:
            break;
    }
    // Minor is also where any value other than grand or major ends up.
    return &Account::minor;
}

std::int32_t baseOf(Jackpot j) {
    for (const auto& g : kMeterGrowth)
        if (g.meter == meterOf(j)) return g.base;
    return 0;
}

JackpotPrize prizeAt(const Account& a, int position) {
    JackpotPrize p;
    p.prize = a.*meterOf(ringTile(position).prize);
    // Returns the first jackpot in the given order whose meter equals the prize, falling back to
    // the tile's own kind; e.g. with minor and major both at 5000 on a minor tile, the banner says
    // minor and the reset says major.
    auto firstEqual = [&](std::initializer_list<Jackpot> order) {
        for (Jackpot j : order)
            if (a.*meterOf(j) == p.prize) return j;
        return ringTile(position).prize;
    };
    p.banner = firstEqual({Jackpot::minor, Jackpot::major, Jackpot::grand});
    p.reset = firstEqual({Jackpot::grand, Jackpot::major, Jackpot::minor});
    return p;
}

}  // namespace tornel::engine
