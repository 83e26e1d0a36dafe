// Free spins: the award, a banner that blinks in, the series total gathered spin by spin, each
// next free spin pressed after the last one rested, and the end of the series, where the total
// waits for take win (or autoplay presses it).
#include "machine/free_spins.h"

#include <string>

#include "engine/bet_table.h"
#include "engine/ending.h"
#include "engine/features.h"
#include "layout/feature_layout.h"
#include "machine/autoplay.h"
#include "machine/line_flash.h"
#include "machine/money.h"
#include "machine/record_store.h"
#include "machine/scatters.h"
#include "machine/wild_wave.h"
#include "machine/win_counter.h"

namespace tornel::machine {

namespace {
constexpr int kTriggerPause = 1500, kAwardPause = 6000, kEndPause = 2000;
constexpr int kBannerTicks = 20;  // the award banner blinks for 2 s
constexpr int kBlinkCycle = 3;    // 200 ms on, 200 ms off
constexpr std::int16_t kSeriesEndPause = 40;
// Each free spin comes on the first beat of `Timerrespin` (200 ms) once the last one has rested
// 2.5 s from its settling: the 13th, 2.6 s after it.
constexpr std::int16_t kRestBeats = 13;
}  // namespace

FreeSpins::FreeSpins(Context& c, RecordStore& record, WildWave& wildwave, Scatters& scatters,
                     LineFlash& lineflash, WinCounter& counter, Autoplay& autoplay)
    : c_(c),
      record_(record),
      wildwave_(wildwave),
      scatters_(scatters),
      lineflash_(lineflash),
      counter_(counter),
      autoplay_(autoplay),
      tmrfrees_(c.ui.createTimer("tmrfrees", 100)),
      Timerrespin_(c.ui.createTimer("Timerrespin", 200)) {
    tmrfrees_.onTick = [this] { tmrfrees(); };
    Timerrespin_.onTick = [this] { timerrespin(); };
}

void FreeSpins::freespinstart() {
    auto& s = c_.s;
    auto& w = c_.w;
    auto& o = s.spin.outcome;
    c_.sounds.play(Sound::featureTriggered);
    c_.ui.pause(kTriggerPause);
    c_.ui.doevents();
    wildwave_.start();
    if (o.scattercount > 1) scatters_.startmaps();
    autoplay_.hold();
    c_.ui.doevents();
    c_.sounds.play(Sound::freeSpinsAwarded);
    c_.ui.pause(kAwardPause);

    o.scattercount = 0;
    s.free.freespins = engine::kFreeSpins;
    s.free.freespinmode = SeriesMode::playing;
    // The series starts at twice the entering win: the spin's own, and the series paying it a
    // second time. This spin's bookkeeping adds nothing more.
    s.free.freespintotal = engine::seriesStartTotal(s.spin.spinwin);
    c_.ledger().countSeries();
    c_.ledger().countWon(s.spin.spinwin);  // the second time
    c_.ui.doevents();
    counter_.stop();

    w.ctrlfreesleft1->setVisible(false);
    w.spinsleft->setVisible(false);
    w.panfreespin->setVisible(false);
    // The banner slides in from far left; nothing is drawn on the way, so it is seen in place.
    auto& banner = *w.ctlfrees1;
    banner.move(layout::kBannerStart, layout::kBannerTop);
    banner.setVisible(true);
    for (int x = 1; x < layout::kBannerLeft; ++x) banner.moveQuietly(x, layout::kBannerTop);
    banner.move(layout::kBannerLeft, layout::kBannerTop);

    tmrfrees_.start();
    lineflash_.start();
    autoplay_.hold();
    w.showthiswin(s.spin.spinwin);
    w.tornel.setKeyPreview(false);
    for (int cell = 4; cell <= 12; ++cell) {
        w.flasher(cell).setVisible(false);
        w.flasher(cell).setPicture({"ImageList1", 12});
    }
    c_.ui.doevents();
    c_.sounds.playLooped(Sound::freeSpinMusic);
}

void FreeSpins::tmrfrees() {
    auto& f = c_.s.free;
    auto& w = c_.w;
    ++f.bannerticks;
    if (++f.bannerblink > kBlinkCycle) f.bannerblink = 0;
    if (f.bannerticks >= kBannerTicks) {
        tmrfrees_.stop();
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
    // A free spin's win goes into the total; the entering spin's is in it already.
    if (f.freespinsplayed > 0) f.freespintotal = engine::addCapped(f.freespintotal, s.spin.spinwin);
    w.LABWIN->setCaption(std::to_string(f.freespintotal));
    w.lblwin->setCaption(moneytext(f.freespintotal));
    s.waitingwin = f.freespintotal;
    record_.saverecord();

    if (f.freespinsplayed > 0) {
        w.spinsleft->setCaption(std::to_string(f.freespins - f.freespinsplayed - 1));
        w.spinsleft->setVisible(true);
    }
    ++f.freespinsplayed;
    if (f.freespinsplayed == f.freespins) {
        seriesend();
        return;
    }
    // The rest before the next free spin counts from this settling.
    f.restbeats = 0;
    Timerrespin_.stop();
    Timerrespin_.start();
    counter_.start();
    s.play.ticks = 0;
}

void FreeSpins::timerrespin() {
    auto& f = c_.s.free;
    auto& w = c_.w;
    c_.ui.doevents();
    if (++f.restbeats < kRestBeats) return;
    w.spinsleft->setCaption(std::to_string(f.freespins - f.freespinsplayed - 1));
    w.Lblcurrentwin->setCaption("");
    // The spin plays within this tick; its settling starts the next rest.
    w.play(engine::betIndexOf(c_.s.bet.coinsperline)).click();
    w.tornel.setKeyPreview(false);
}

void FreeSpins::seriesend() {
    auto& s = c_.s;
    auto& f = s.free;
    auto& w = c_.w;
    Timerrespin_.stop();
    w.tornel.setKeyPreview(false);
    c_.sounds.play(Sound::ballStops);
    c_.ui.pause(kEndPause);
    c_.ui.doevents();
    wildwave_.start();

    f.freespins = 0;
    s.spin.outcome.scattercount = 0;
    w.ctrlfreesleft1->setVisible(false);
    w.freespinscompleted1->setVisible(true);
    w.spinsleft->setVisible(false);
    f.freespinmode = SeriesMode::none;
    s.spin.outcome.wildreels = 0;
    w.btnoptions->setEnabled(true);
    c_.ui.doevents();

    if (autoplay_.running()) {
        autoplay_.rest(kSeriesEndPause);
        counter_.start();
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
