// The end of a spin: the spin that stands is booked, animated and heard, then settled on disk.
#include "machine/end_of_spin.h"

#include <array>

#include "machine/autoplay.h"
#include "machine/free_spins.h"
#include "machine/jackpot.h"
#include "machine/jackpot_meters.h"
#include "machine/line_flash.h"
#include "machine/record_store.h"
#include "machine/reel_animation.h"
#include "machine/scatters.h"
#include "machine/wild_wave.h"
#include "machine/win_counter.h"

namespace tornel::machine {

namespace {

// The win sound of a paid spin, by the win in cents: the first row whose limit is not below it.
struct WinSound {
    std::int32_t upTo;
    Sound sound;
};
constexpr std::array<WinSound, 12> kWinSounds{{
    {10, Sound::winSmallest},
    {21, Sound::winSmall},
    {30, Sound::greeting},
    {40, Sound::winLively},
    {50, Sound::winCheer},
    {100, Sound::greeting},
    {120, Sound::winMedium},
    {150, Sound::winTaken},
    {200, Sound::winFanfare},
    {300, Sound::greeting},
    {600, Sound::winBig},
    {750, Sound::ballRunning},
}};
constexpr Sound kBiggestWinSound = Sound::winBiggest;

}  // namespace

std::optional<Sound> winsoundof(std::int32_t win) {
    if (win <= 0) return std::nullopt;
    for (const auto& w : kWinSounds)
        if (win <= w.upTo) return w.sound;
    return kBiggestWinSound;
}

EndOfSpin::EndOfSpin(Context& c, ReelAnimation& reels, JackpotMeters& meters, RecordStore& record,
                     FreeSpins& freespins, Scatters& scatters, Jackpots& jackpot,
                     LineFlash& lineflash, WildWave& wildwave, WinCounter& counter,
                     Autoplay& autoplay)
    : c_(c),
      reels_(reels),
      meters_(meters),
      record_(record),
      freespins_(freespins),
      scatters_(scatters),
      jackpot_(jackpot),
      lineflash_(lineflash),
      wildwave_(wildwave),
      counter_(counter),
      autoplay_(autoplay) {}

void EndOfSpin::evaluatespin(const engine::Spin& spin) {
    auto& s = c_.s;
    auto& w = c_.w;
    const bool freespin = freespins_.playing();
    // How a paid spin's round goes on, decided by the engine as the simulator decides it.
    const engine::PaidSpinEnding ending = engine::endingOf(spin.outcome);
    if (s.reelspeed == 0) s.reelspeed = 1;
    if (!freespin) s.free.freespintotal = 0;
    s.spin.spinwin = spin.evaluation.win;
    s.gamble.riskamount = 0;
    s.spin.linewon = spin.evaluation.linewon;
    s.spin.linekind = spin.evaluation.linekind;
    s.spin.linecursor = static_cast<std::int16_t>(s.bet.linesplayed + 1);
    if (s.spin.spinwin > 0) s.counter.counterstep = 1;
    if (freespin)
        c_.ledger().bookFreeSpin(s.spin.spinwin);
    else
        c_.ledger().bookSpin(engine::Bet{s.bet.linesplayed, s.bet.coinsperline}.total(),
                             s.spin.spinwin);
    // The paid spin is decided: the bet taken, and with the round's record what it brings (its
    // win, series, board and jackpot) is on disk before the reels move. A kill from here on is
    // settled as playing the round to its end would have.
    if (!freespin) {
        c_.round.decided(spin.outcome);
        record_.saverecord();
    }

    if (s.free.freespins > 1)
        reels_.spinfreereels();
    else
        reels_.spinreels();
    meters_.startticking();

    if (!freespin) {
        if (auto sound = winsoundof(s.spin.spinwin)) c_.sounds.play(*sound);

        c_.ui.doevents();
        // The logo on reel 3 lights up as a bell when its toss made it live.
        if (int cell = s.spin.outcome.jackpotcell[3]; cell >= 7 && cell <= 9) {
            auto& f = w.flasher(cell);
            f.setPicture({"morphing", s.spin.outcome.logotoss == 1 ? 1 : 8});
            f.setVisible(true);
        }
        // Three jackpot symbols on reels 1 to 3 start the jackpot sequence; the spin goes on.
        if (ending.jackpot) jackpot_.startjackpot();

        // The wild on reels 1 and 5: the series is awarded, and this spin is its first.
        if (ending.ending == engine::Ending::series) freespins_.freespinstart();

        meters_.startticking();
        s.play.autopause = 15;
        if (s.spin.spinwin > 0) lineflash_.start();
        if (s.spin.outcome.scattercount > 1) scatters_.startmaps();
        // Three maps or more: the multiply feature finishes the spin and settles its credit.
        if (ending.ending == engine::Ending::board) {
            scatters_.multiplystart();
            return;
        }
        for (int line = 1; line <= s.bet.linesplayed; ++line) {
            if (s.spin.linekind[line] >= 2) {
                lineflash_.start();
                if (s.spin.outcome.flagsum()[line] >= 1) wildwave_.start();
            }
        }
    }
    if (freespins_.playing())
        freespins_.freespinbookkeeping();
    else
        closepaidspin(ending);
}

void EndOfSpin::closepaidspin(const engine::PaidSpinEnding& ending) {
    auto& s = c_.s;
    auto& w = c_.w;
    if (ending.growMeters) meters_.growjackpots();
    c_.ledger().payWin(s.spin.spinwin);
    if (s.spin.spinwin > 0) {
        counter_.start();
    } else {
        w.LABWIN->setCaption("    No Win");
        w.lblwin->setCaption("");
    }
    // No gamble under autoplay or while a free-spin series waits to be taken.
    if (s.spin.spinwin > 0 && s.free.freespins < 1 && !autoplay_.running())
        w.doublebutton->setEnabled(true);
    w.tornel.setKeyPreview(true);
    s.play.ticks = 0;
    autoplay_.spinsettled();
    w.btnoptions->setEnabled(true);
    c_.round.playended();
    // The settled spin reaches the disk at once: a player cut off now keeps this credit.
    record_.saverecord();
}

}  // namespace tornel::machine
