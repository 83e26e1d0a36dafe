// The jackpot meters: their growth on every paid spin and their display.
#include "machine/jackpot_meters.h"

#include "machine/money.h"

namespace tornel::machine {

JackpotMeters::JackpotMeters(Context& c) : c_(c) {
    c_.w.tmrtick.onTick = [this] { tmrtick(); };
}

void JackpotMeters::growjackpots() {
    c_.ledger().growMeters();
}

void JackpotMeters::showjackpots() {
    c_.w.lblgrand->setCaption(moneytext(c_.s.grand));
    c_.w.lblmajor->setCaption(moneytext(c_.s.major));
    c_.w.lblminor->setCaption(moneytext(c_.s.minor));
}

void JackpotMeters::tmrtick() {
    auto& p = c_.s.play;
    c_.w.tornel.setKeyPreview(true);
    ++p.ticks;
    if (++p.tickcount > 50) p.tickcount = 1;
    showjackpots();
    c_.ui.doevents();
}

}  // namespace tornel::machine
