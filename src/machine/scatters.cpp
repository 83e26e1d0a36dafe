// The maps: they hop while shown; three or more turn into multipliers of the bet, one reel
// after the other, and the board pays the bet times their sum on top of the spin's win.
#include "machine/scatters.h"

#include <array>

#include "engine/features.h"
#include "machine/autoplay.h"
#include "machine/credit.h"
#include "machine/money.h"
#include "machine/record_store.h"
#include "machine/take_win.h"
#include "machine/win_counter.h"

namespace tornel::machine {

namespace {
constexpr int kMapFrames = 7;  // ImageList1 pictures 1 to 7
// A reel's map turns into its multiplier once `ticks` passes its time, with its chime.
constexpr std::array<int, 6> kRevealTicks{0, 30, 40, 50, 60, 70};
constexpr std::array<Sound, 6> kRevealSound{Sound::mapReel1, Sound::mapReel1, Sound::mapReel2,
                                            Sound::mapReel3, Sound::mapReel4, Sound::mapReel5};
constexpr int kBoardTicks = 80;  // the board closes the feature after this many ticks
constexpr int kBoardPause = 6000;

// The ball picture of a multiplier.
int ballOf(int multiplier) {
    return multiplier == 10 ? 11 : multiplier == 5 ? 10 : 9;
}
}  // namespace

Scatters::Scatters(Context& c, CreditAndBets& credit, RecordStore& record, TakeWin& takewin,
                   WinCounter& counter, Autoplay& autoplay)
    : c_(c),
      credit_(credit),
      record_(record),
      takewin_(takewin),
      counter_(counter),
      autoplay_(autoplay),
      Timerscatters_(c.ui.createTimer("Timerscatters", 100)) {
    Timerscatters_.onTick = [this] { timerscatters(); };
}

void Scatters::startmaps() {
    Timerscatters_.start();
}

void Scatters::stopmaps() {
    Timerscatters_.stop();
}

void Scatters::multiplystart() {
    auto& s = c_.s;
    auto& w = c_.w;
    c_.sounds.play(Sound::featureTriggered);
    counter_.stop();
    w.ctrlfreesleft1->setVisible(false);
    w.spinsleft->setVisible(false);
    w.panfreespin->setVisible(false);
    autoplay_.hold();
    w.showthiswin(s.spin.spinwin);
    // The bet is taken and the win shown: both are on disk before the feature plays out.
    s.waitingwin = s.spin.spinwin;
    record_.saverecord();
}

void Scatters::timerscatters() {
    auto& s = c_.s;
    auto& o = s.spin.outcome;
    auto& f = s.scatter;
    const int ticks = s.play.ticks;
    if (ticks > kBoardTicks && f.multactive == 1) {
        featureend();
        return;
    }
    if (o.scattercount > 2) {
        f.reelmult = engine::drawMultipliers(c_.random, o);
        int sum = 0;
        for (int reel = 1; reel <= 5; ++reel)
            if (int cell = o.scattercell[reel]) {
                f.multpic[cell] = static_cast<std::int16_t>(ballOf(f.reelmult[reel]));
                sum += f.reelmult[reel];
            }
        o.scattercount = 0;
        f.multactive = 1;
        // Drawn is won: the multipliers' pay counts as won and waits on disk with the spin's
        // win.
        const engine::Bet bet{s.bet.linesplayed, s.bet.coinsperline};
        const std::int32_t multiplied = engine::multiplierWin(bet, sum);
        c_.ledger().countWon(multiplied);
        s.waitingwin = engine::addCapped(s.spin.spinwin, multiplied);
        record_.saverecord();
    }
    if (++f.morphframe > kMapFrames) f.morphframe = 1;
    for (int reel = 1; reel <= 5; ++reel) {
        const int cell = o.scattercell[reel];
        if (cell == 0) continue;
        auto& flasher = c_.w.flasher(cell);
        if (ticks > kRevealTicks[reel] && f.multactive == 1) {
            if (ticks == kRevealTicks[reel] + 1) c_.sounds.play(kRevealSound[reel]);
            flasher.setPicture({"ImageList1", f.multpic[cell]});
        } else {
            flasher.setPicture({"ImageList1", f.morphframe});
            flasher.setVisible(true);
        }
    }
}

void Scatters::featureend() {
    auto& s = c_.s;
    auto& w = c_.w;
    auto& f = s.scatter;
    Timerscatters_.stop();
    w.multiplyer->setVisible(true);
    c_.sounds.play(Sound::ballStops);
    for (const Ctl* l : {&w.lblbet, &w.lblmultiplyer, &w.lbltotalxby}) (*l)->setVisible(true);

    const engine::Bet bet{s.bet.linesplayed, s.bet.coinsperline};
    int sum = 0;
    for (int reel = 1; reel <= 5; ++reel) sum += f.reelmult[reel];
    f.multwin = engine::multiplierWin(bet, sum);
    w.lblbet->setCaption(std::to_string(bet.total()));
    w.lblmultiplyer->setCaption(std::to_string(sum));
    w.lbltotalxby->setCaption(std::to_string(f.multwin));
    c_.ui.pause(kBoardPause);

    const std::int32_t paid = engine::addCapped(s.spin.spinwin, f.multwin);
    c_.ledger().payWin(paid);
    s.waitingwin = 0;
    c_.round.playended();
    record_.saverecord();
    w.LABWIN->setCaption(std::to_string(paid));
    w.lblwin->setCaption(moneytext(paid));
    w.Lblcurrentwin->setCaption(std::to_string(paid));
    credit_.showcredit();

    c_.ui.doevents();
    w.panfreespin->setVisible(true);
    w.multiplyer->setVisible(false);
    for (const Ctl* l : {&w.lblbet, &w.lblmultiplyer, &w.lbltotalxby}) (*l)->setVisible(false);
    f.multactive = 0;
    f.reelmult.fill(0);
    c_.sounds.stop();
    c_.ui.doevents();
    takewin_.returntogame();
}

}  // namespace tornel::machine
