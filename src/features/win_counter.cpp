/*
 * Runs two timer-driven displays from the shared state. On each Timerwincounter tick the win
 * counter raises countershown by counterstep and looks up the next step from the amount now shown,
 * stopping once it reaches spinwin. In a free-spin series the counter shows the series total at
 * once and starts Timerrespin instead. The wild flash cycles wildframe through frames 13 to 20 on
 * the cells recorded as wild.
 */
#include <array>

#include "game/machine.h"
#include "game/money.h"

namespace tornel::game {

namespace {
// The step of the next tick, by the amount the meter shows now (cents): the first row whose
// limit is not below it.
struct CounterStep {
    std::int32_t upTo;
    std::int16_t step;
};
// For example, 130 shown falls in the row up to 150, so the next step is 30; anything above 1500
// takes kLargestStep.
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

constexpr int kFirstWildFrame = 13, kLastWildFrame = 20;
constexpr int kWildCells[] = {1, 2, 3, 13, 14, 15};
}  // namespace

std::int16_t counterstepof(std::int32_t shown) {
    for (const auto& row : kCounterSteps)
        if (shown <= row.upTo) return row.step;
    return kLargestStep;
}

void Machine::timerwincounter() {
    ui_.doevents();
    if (!s.freespinmode) {
        // With the counter off the meter starts at the win itself, so the check below ends the
        // count on this tick.
        if (s.winroll == 0) s.countershown = s.spinwin;
        s.countershown += s.counterstep;
        s.counterstep = counterstepof(s.countershown);
        if (s.countershown < s.spinwin) {
            ctl("LABWIN").setCaption(std::to_string(s.countershown));
            ctl("lblwin").setCaption(moneytext(s.countershown));
            return;
        }
        // The last step can overshoot the win, so the final captions show spinwin exactly.
        ctl("LABWIN").setCaption(std::to_string(s.spinwin));
        ctl("lblwin").setCaption(moneytext(s.spinwin));
        showcredit();
        timer("Timerwincounter").stop();
        s.countershown = 0;
        return;
    }
    // During a free-spin series the amounts show at once and the next free spin follows.
    ctl("LABWIN").setCaption(std::to_string(s.freespintotal));
    ctl("lblwin").setCaption(moneytext(s.freespintotal));
    timer("Timerwincounter").stop();
    ctl("Lblcurrentwin").setCaption(std::to_string(s.spinwin));
    s.countershown = 0;
    s.counterstep = 0;
    if (auto* take = tornel_.find("takewin")) take->setEnabled(false);
    ui_.doevents();
    timer("Timerrespin").start();
}

void Machine::timer4() {
    ++s.wildframe;
    // Frames outside 13 to 20, such as the 0 a new state starts with, restart at 13.
    if (s.wildframe > kLastWildFrame || s.wildframe < kFirstWildFrame)
        s.wildframe = kFirstWildFrame;
    if (s.freespins < 1) {
        if (int c = s.wildcell[1]; c >= 1 && c <= 3)
            ctl("flasher", c).setPicture({"ImageList1", s.wildframe});
        if (int c = s.wildcell[5]; c >= 13 && c <= 15)
            ctl("flasher", c).setPicture({"ImageList1", s.wildframe});
        return;
    }
    for (int c : kWildCells) {
        auto& f = ctl("flasher", c);
        f.setPicture({"ImageList1", s.wildframe});
        f.setVisible(true);
    }
}

}  // namespace tornel::game
