// Free spins: the award, a banner that blinks in, the series total gathered spin by spin, and
// the end of the series, where the total waits for take win (or autoplay presses it).
#include "machine/free_spins.h"

#include "engine/features.h"
#include "layout/feature_layout.h"
#include "machine/money.h"
#include "machine/record_store.h"

namespace tornel::machine {

namespace {
constexpr int kTriggerPause = 1500, kAwardPause = 6000, kEndPause = 2000;
constexpr int kBannerTicks = 20;  // the award banner blinks for 2 s
constexpr int kBlinkCycle = 3;    // 200 ms on, 200 ms off
constexpr std::int16_t kSeriesEndPause = 40;
constexpr std::int16_t kAutoplayOn = 10;
}  // namespace

FreeSpins::FreeSpins(Context& c, RecordStore& record) : c_(c), record_(record) {
    c_.w.tmrfrees.onTick = [this] { tmrfrees(); };
}

void FreeSpins::freespinstart() {
    auto& s = c_.s;
    auto& w = c_.w;
    auto& o = s.spin.outcome;
    c_.sounds.play(Sound::featureTriggered);
    c_.ui.pause(kTriggerPause);
    c_.ui.doevents();
    w.Timer4.start();
    if (o.scattercount > 1) w.Timerscatters.start();
    w.tmrautospin.stop();
    c_.ui.doevents();
    w.Timerrespin.stop();
    c_.sounds.play(Sound::freeSpinsAwarded);
    c_.ui.pause(kAwardPause);

    o.scattercount = 0;
    s.free.freespins = engine::kFreeSpins;
    s.free.freespinmode = -1;
    s.free.freespintotal = engine::addCapped(s.free.freespintotal, s.spin.spinwin);
    c_.ledger().countSeries();
    c_.ledger().countWon(s.spin.spinwin);  // the series pays the entering win a second time
    c_.ui.doevents();
    w.Timerwincounter.stop();

    w.ctrlfreesleft1->setVisible(false);
    w.spinsleft->setVisible(false);
    w.panfreespin->setVisible(false);
    // The banner slides in from far left; nothing is drawn on the way, so it is seen in place.
    auto& banner = *w.ctlfrees1;
    banner.move(layout::kBannerStart, layout::kBannerTop);
    banner.setVisible(true);
    for (int x = 1; x < layout::kBannerLeft; ++x) banner.moveQuietly(x, layout::kBannerTop);
    banner.move(layout::kBannerLeft, layout::kBannerTop);

    w.tmrfrees.start();
    w.tmrlineflash.start();
    w.tmrautospin.stop();
    w.showthiswin(s.spin.spinwin);
    w.tornel.setKeyPreview(false);
    for (int cell = 4; cell <= 12; ++cell) {
        w.flasher(cell).setVisible(false);
        w.flasher(cell).setPicture({"ImageList1", 12});
    }
    c_.ui.doevents();
    w.Timerrespin.start();
    c_.sounds.playLooped(Sound::freeSpinMusic);
}

void FreeSpins::tmrfrees() {
    auto& f = c_.s.free;
    auto& w = c_.w;
    ++f.bannerticks;
    if (++f.bannerblink > kBlinkCycle) f.bannerblink = 0;
    if (f.bannerticks >= kBannerTicks) {
        w.tmrfrees.stop();
        w.ctlfrees1->setVisible(false);
        f.bannerticks = 0;
        f.bannerblink = 0;
        w.ctrlfreesleft1->setVisible(true);
        w.spinsleft->setCaption(std::to_string(f.freespins - f.freespinsplayed));
        w.spinsleft->setVisible(true);
    }
    w.ctlfrees1->setVisible(f.bannerblink > 1);
}

void FreeSpins::freespinbookkeeping() {
    auto& s = c_.s;
    auto& f = s.free;
    auto& w = c_.w;
    w.Lblcurrentwin->setCaption(std::to_string(s.spin.spinwin));
    // The entering spin's win goes in a second time here: the series starts at twice it.
    f.freespintotal = engine::addCapped(f.freespintotal, s.spin.spinwin);
    w.LABWIN->setCaption(std::to_string(f.freespintotal));
    w.lblwin->setCaption(moneytext(f.freespintotal));
    s.waitingwin = f.freespintotal;
    record_.saverecord();

    if (f.freespinsplayed > 0 && s.spin.outcome.wildreels < 2) {
        w.Timerrespin.start();
        w.spinsleft->setCaption(std::to_string(f.freespins - f.freespinsplayed - 1));
        w.spinsleft->setVisible(true);
    }
    ++f.freespinsplayed;
    if (f.freespinsplayed == f.freespins) {
        seriesend();
        return;
    }
    w.Timerwincounter.start();
    s.play.ticks = 0;
}

void FreeSpins::seriesend() {
    auto& s = c_.s;
    auto& f = s.free;
    auto& w = c_.w;
    w.Timerrespin.stop();
    w.tornel.setKeyPreview(false);
    c_.sounds.play(Sound::ballStops);
    c_.ui.pause(kEndPause);
    c_.ui.doevents();
    w.Timer4.start();

    f.freespins = 0;
    s.spin.outcome.scattercount = 0;
    w.ctrlfreesleft1->setVisible(false);
    w.freespinscompleted1->setVisible(true);
    w.spinsleft->setVisible(false);
    f.freespinmode = 0;
    s.spin.outcome.wildreels = 0;
    w.btnoptions->setEnabled(true);
    c_.ui.doevents();

    if (s.play.autoplaymode == kAutoplayOn) {
        s.play.autopause = kSeriesEndPause;
        s.play.ticks = 0;
        w.tmrautospin.start();
        w.Timerwincounter.start();
        c_.ui.doevents();
        return;
    }
    w.LABWIN->setCaption(std::to_string(f.freespintotal));
    w.lblwin->setCaption(moneytext(f.freespintotal));
    w.Lblcurrentwin->setCaption(std::to_string(s.spin.spinwin));
    w.takewin->setEnabled(true);
    w.takewin->setVisible(true);
    s.play.ticks = 0;
    s.spin.outcome.wildreels = 0;
    c_.ui.doevents();
}

}  // namespace tornel::machine
