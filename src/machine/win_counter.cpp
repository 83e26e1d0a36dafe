// The win counter that rolls the win up on the meters.
#include "machine/win_counter.h"

#include <array>

#include "machine/credit.h"
#include "machine/free_spins.h"
#include "machine/money.h"

namespace tornel::machine {

namespace {
// The step of the next tick, by the amount the meter shows now (cents): the first row whose
// limit is not below it.
struct CounterStep {
    std::int32_t upTo;
    std::int16_t step;
};
constexpr std::array<CounterStep, 11> kCounterSteps{{
    {0, 0},
    {100, 10},
    {120, 20},
    {150, 30},
    {200, 40},
    {300, 50},
    {450, 80},
    {600, 60},
    {700, 100},
    {1000, 150},
    {1500, 200},
}};
constexpr std::int16_t kLargestStep = 500;
}  // namespace

std::int16_t counterstepof(std::int32_t shown) {
    for (const auto& row : kCounterSteps)
        if (shown <= row.upTo) return row.step;
    return kLargestStep;
}

WinCounter::WinCounter(Context& c, CreditAndBets& credit, FreeSpins& freespins)
    : c_(c),
      credit_(credit),
      freespins_(freespins),
      Timerwincounter_(c.ui.createTimer("Timerwincounter", 50)) {
    Timerwincounter_.onTick = [this] { timerwincounter(); };
}

void WinCounter::start() {
    Timerwincounter_.start();
}

void WinCounter::stop() {
    Timerwincounter_.stop();
}

void WinCounter::timerwincounter() {
    auto& w = c_.w;
    auto& n = c_.s.counter;
    const std::int32_t win = c_.s.spin.spinwin;
    c_.ui.doevents();
    if (freespins_.playing()) {
        // During a series nothing rolls: the total and this spin's win show at once.
        const std::int32_t total = c_.s.free.freespintotal;
        w.LABWIN->setCaption(std::to_string(total));
        w.lblwin->setCaption(moneytext(total));
        Timerwincounter_.stop();
        w.Lblcurrentwin->setCaption(std::to_string(win));
        n.countershown = 0;
        n.counterstep = 0;
        w.takewin->setEnabled(false);
        c_.ui.doevents();
        return;
    }
    if (c_.s.winroll == 0) n.countershown = win;
    n.countershown += n.counterstep;
    n.counterstep = counterstepof(n.countershown);
    if (n.countershown < win) {
        w.LABWIN->setCaption(std::to_string(n.countershown));
        w.lblwin->setCaption(moneytext(n.countershown));
        return;
    }
    w.LABWIN->setCaption(std::to_string(win));
    w.lblwin->setCaption(moneytext(win));
    credit_.showcredit();
    Timerwincounter_.stop();
    n.countershown = 0;
}

}  // namespace tornel::machine
