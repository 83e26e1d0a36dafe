#include <array>
#include <limits>

#include "game/machine.h"
#include "game/money.h"

namespace tornel::game {

namespace {
struct MeterGrowth {
    std::int32_t PlayerRecord::*meter;
    std::int32_t base;
    std::int32_t step;
};
// Base and growth per paid spin, in cents, in the order grand, major, minor.
constexpr std::array<MeterGrowth, 3> kMeterGrowth{{
    {&PlayerRecord::grand, 2000000, 50},
    {&PlayerRecord::major, 200000, 30},
    {&PlayerRecord::minor, 2000, 20},
}};
}  // namespace

void Machine::growjackpots() {
    for (const auto& g : kMeterGrowth) {
        std::int32_t& m = s.*g.meter;
        if (m < g.base)
            m = g.base;
        else if (m <= std::numeric_limits<std::int32_t>::max() - g.step)
            m += g.step;  // a meter at the top of its range stays where it is
    }
}

void Machine::showjackpots() {
    ctl("lblgrand").setCaption(moneytext(s.grand));
    ctl("lblmajor").setCaption(moneytext(s.major));
    ctl("lblminor").setCaption(moneytext(s.minor));
}

}  // namespace tornel::game
