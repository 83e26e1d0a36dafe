// The outcome chain: the engine draws until an outcome stands; before every draw the window
// is reset as for a fresh spin, so only the outcome that stands is ever shown.
#include "machine/outcome_chain.h"

#include "engine/features.h"
#include "engine/paylines.h"
#include "layout/layout.h"
#include "machine/end_of_spin.h"
#include "machine/free_spins.h"
#include "machine/jackpot_meters.h"
#include "machine/presentation.h"

namespace tornel::machine {

OutcomeChain::OutcomeChain(Context& c, EndOfSpin& end, Presentation& presentation,
                           JackpotMeters& meters, FreeSpins& freespins, const bool& ended)
    : c_(c),
      end_(end),
      presentation_(presentation),
      meters_(meters),
      freespins_(freespins),
      ended_(ended) {}

void OutcomeChain::choosereel1() {
    auto& s = c_.s;
    const engine::Bet bet{s.bet.linesplayed, s.bet.coinsperline};
    const engine::Spin spin = engine::spin(
        c_.random, bet, s.machinepay,
        engine::seriesDrawMode(s.free.freespins, freespins_.playing()),
        [this] {
            spinreset();
            c_.ui.doevents();
        },
        [this] { return !ended_; });

    // Reels that stood still keep their place.
    s.spin.outcome = spin.outcome;
    for (int reel = 1; reel <= 5; ++reel)
        if (int stop = spin.outcome.stops[reel]) {
            s.spin.reelstop[reel] = static_cast<std::int16_t>(stop);
            s.spin.reelpos[reel] = layout::restTop(stop);
        }
    if (spin.stands) end_.evaluatespin(spin);
}

void OutcomeChain::spinreset() {
    auto& w = c_.w;
    w.doublebutton->setEnabled(false);
    w.pannomoney->setVisible(false);
    presentation_.stoppresenting();
    meters_.stopticking();
    c_.s.scatter.morphframe = 0;
    for (int line = 1; line <= engine::kLines; ++line) w.lin(line).setVisible(true);
    for (int i = 1; i <= 6; ++i) w.Lineflash(i).setVisible(false);
    w.lin(26).setVisible(true);  // line 1's second marker, which its flash may have left hidden
    c_.ui.doevents();
    // During a series the overlays stay: the wild animation keeps reels 1 and 5 covered.
    if (c_.s.free.freespins < 1) clearoverlays();
    c_.ui.doevents();
}

void OutcomeChain::clearoverlays() {
    for (int cell = 1; cell <= 15; ++cell) {
        auto& f = c_.w.flasher(cell);
        f.setPicture({"ImageList1", 12});
        f.setVisible(false);
    }
}

}  // namespace tornel::machine
