// The free-spin respin: `Timerrespin` runs during a free-spin series and presses the spin command
// of the current bet 2.5 s after the previous free spin was settled.
#include "machine/respin.h"

#include <string>

#include "engine/bet_table.h"

namespace tornel::machine {

namespace {
constexpr std::int16_t kRestTicks = 25;  // tenths of a second between two free spins
}  // namespace

Respin::Respin(Context& c) : c_(c) {
    c_.w.Timerrespin.onTick = [this] { timerrespin(); };
}

void Respin::timerrespin() {
    auto& s = c_.s;
    auto& w = c_.w;
    c_.ui.doevents();
    const int index = engine::betIndexOf(s.bet.coinsperline);
    if (s.play.ticks < kRestTicks) return;
    w.spinsleft->setCaption(std::to_string(s.free.freespins - s.free.freespinsplayed - 1));
    w.Lblcurrentwin->setCaption("");
    s.play.ticks = 0;
    w.play(index).click();
    w.tornel.setKeyPreview(false);
}

}  // namespace tornel::machine
