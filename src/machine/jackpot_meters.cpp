// The jackpot meters: their growth on every paid spin and their display.
#include "machine/jackpot_meters.h"

#include "machine/money.h"

namespace tornel::machine {

JackpotMeters::JackpotMeters(Context& c) : c_(c), tmrtick_(c.ui.createTimer("tmrtick", 100)) {
    tmrtick_.onTick = [this] { tmrtick(); };
}

void JackpotMeters::startticking() {
    tmrtick_.start();
}

void JackpotMeters::stopticking() {
    tmrtick_.stop();
}

void JackpotMeters::growjackpots() {
    c_.ledger().growMeters();
}

void JackpotMeters::showjackpots() {
    // During the jackpot show the meter won still reads the prize; it starts again at its base
    // when the show ends.
    const auto& j = c_.s.jackpot;
    auto shown = [&](engine::Jackpot which, std::int32_t value) {
        return moneytext(j.holdmeter && j.meterwon == which ? j.meterbefore : value);
    };
    c_.w.lblgrand->setCaption(shown(engine::Jackpot::grand, c_.s.grand));
    c_.w.lblmajor->setCaption(shown(engine::Jackpot::major, c_.s.major));
    c_.w.lblminor->setCaption(shown(engine::Jackpot::minor, c_.s.minor));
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
