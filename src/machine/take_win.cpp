// Take win and return to game: the series total reaches the credit and the window goes back
// to ordinary play.
#include "machine/take_win.h"

#include <cstdio>

#include "engine/paylines.h"
#include "machine/autoplay.h"
#include "machine/credit.h"
#include "machine/free_spins.h"
#include "machine/gamble.h"
#include "machine/line_flash.h"
#include "machine/money.h"
#include "machine/record_store.h"
#include "machine/wild_wave.h"

namespace tornel::machine {

TakeWin::TakeWin(Context& c, CreditAndBets& credit, RecordStore& record, Gamble& gamble,
                 LineFlash& lineflash, WildWave& wildwave, Autoplay& autoplay, FreeSpins& freespins)
    : c_(c),
      credit_(credit),
      record_(record),
      gamble_(gamble),
      lineflash_(lineflash),
      wildwave_(wildwave),
      autoplay_(autoplay),
      freespins_(freespins) {
    c_.w.takewin->onClick = [this] { takewin(); };
    c_.w.Btnreturn2game->onClick = [this] { returntogame(); };
}

void TakeWin::takewin() {
    auto& s = c_.s;
    auto& w = c_.w;
    c_.sounds.play(Sound::winTaken);
    // Taking a series' total ends the round that won the series.
    const bool seriestaken = s.free.freespinsplayed != 0 && c_.round.open();
    s.play.keycount = 0;
    s.free.freespinsplayed = 0;
    s.free.freespins = 0;
    s.free.freespinmode = SeriesMode::none;
    s.counter.countershown = 0;
    s.counter.counterstep = 0;
    s.play.ticks = 0;

    const std::int32_t total = s.free.freespintotal;
    w.LABWIN->setCaption(std::to_string(total));
    w.lblwin->setCaption(moneytext(total));
    c_.ledger().payWin(total);
    credit_.showcredit();
    gamble_.carrywin(total);  // the next opening of the gamble stakes the series total
    s.free.freespintotal = 0;
    // Autoplay presses take win before every spin: only a total that was waiting is saved.
    if (seriestaken) c_.round.playended();
    if (total != 0 || s.waitingwin != 0 || seriestaken) {
        s.waitingwin = 0;
        record_.saverecord();
    }

    w.spinsleft->setVisible(false);
    for (int cell = 1; cell <= 15; ++cell) {
        w.flasher(cell).setPicture({"ImageList1", 12});
        w.flasher(cell).setVisible(false);
    }
    lineflash_.stop();
    // The reels keep showing the last free spin: its free strips stay until the next paid spin
    // puts the normal ones back, so the lines of that spin still flash over their symbols.
    c_.ui.doevents();

    w.freespinscompleted1->setVisible(false);
    w.panfreespin->setVisible(true);
    w.autoplayoff->setVisible(true);
    w.LABLASTBET->setVisible(true);
    w.lbllast->setVisible(true);
    w.LABTHISWIN->setVisible(false);
    w.Lblcurrentwin->setVisible(false);
    w.givebuttonsback({.spincommands = true});
    w.doublebutton->setEnabled(true);
    w.takewin->setEnabled(false);
    w.takewin->setVisible(false);
    wildwave_.stop();

    if (autoplay_.running()) {
        w.btnoptions->setEnabled(false);
        w.autoplayoff->setEnabled(true);
        return;
    }
    w.btnoptions->setEnabled(true);
    w.autoplayon->setEnabled(true);
    w.coinsin->setVisible(true);
    autoplay_.hold();
    w.doublebutton->setVisible(true);
    w.doublebutton->setEnabled(true);
    w.tornel.setKeyPreview(true);
}

void TakeWin::returntogame() {
    auto& w = c_.w;
    lineflash_.start();
    autoplay_.resume();
    for (int i = 1; i <= 6; ++i) w.Lineflash(i).setVisible(false);
    // The reel windows come back with the strips they held: the free strips after a free spin.
    for (const Ctl* p : {&w.Picture1, &w.Picture2, &w.Picture3, &w.Picture4, &w.Picture5})
        (*p)->setVisible(true);
    for (int cell = 1; cell <= 15; ++cell) w.flasher(cell).setVisible(false);
    w.tornel.setKeyPreview(true);
    w.panfreespin->setVisible(true);
    w.Btnreturn2game->setVisible(false);
    w.LABLASTBET->setVisible(true);
    w.lbllast->setVisible(true);
    w.LABTHISWIN->setVisible(false);
    w.Lblcurrentwin->setVisible(false);
    for (int line = 1; line <= engine::kLines; ++line) {
        w.lin(line).setEnabled(false);
        w.lin(line).setVisible(true);
    }
    w.lin(26).setVisible(true);

    // The payline view hides take win: a series still waiting gets it back.
    offertakewin();
}

bool TakeWin::offertakewin() {
    if (!freespins_.totalwaiting()) return false;
    c_.w.panfreespin->setVisible(false);
    c_.w.takewin->setVisible(true);
    c_.w.takewin->setEnabled(true);
    return true;
}

void TakeWin::paywaitingwin() {
    // A round left open is settled as its end would have, and told in one message. A card of
    // the gamble was booked as it was drawn: nothing of it is left to tell.
    if (const auto settled = record_.settlestoredround()) {
        record_.saverecord();
        if (showrecord) showrecord();
        if (settled->gamble) return;
        const std::string won =
            settled->win > 0 ? "it won " + moneytext(settled->win) + ", which is in your credit"
                             : "it won nothing";
        std::fprintf(stderr,
                     "tornelslots: the spin under way when the game last stopped is settled: %s\n",
                     won.c_str());
        c_.ui.messageBox(
            "The game stopped before the spin under way had ended. The spin has been "
            "settled as if played to its end: " +
                won + ".",
            "tornelslots", toolkit::MsgIcon::Information, toolkit::MsgButtons::Ok);
        return;
    }
    const std::int32_t waiting = record_.storedwaitingwin();
    if (waiting == 0) return;
    // The credit stops at its largest value: the message tells what really went in.
    const std::int32_t before = c_.s.bank;
    c_.ledger().payWin(waiting);
    const std::int32_t added = c_.s.bank - before;
    c_.s.waitingwin = 0;
    record_.saverecord();
    credit_.showcredit();
    std::string text =
        "The win of " + moneytext(waiting) +
        " that was waiting when the game last stopped has been added to your credit.";
    if (added != waiting)
        text = "The win of " + moneytext(waiting) +
               " was waiting when the game last stopped.\nYour credit cannot hold more than " +
               moneytext(engine::kLargest) + ", so " + moneytext(added) + " of it has been added.";
    std::fprintf(stderr,
                 "tornelslots: %s won before the game last stopped: %s is added to the credit\n",
                 moneytext(waiting).c_str(), moneytext(added).c_str());
    c_.ui.messageBox(text, "tornelslots", toolkit::MsgIcon::Information, toolkit::MsgButtons::Ok);
}

void TakeWin::paywaitingonexit() {
    auto& s = c_.s;
    if (s.waitingwin == 0) return;
    c_.ledger().payWin(s.waitingwin);
    forgetwaiting();
}

void TakeWin::forgetwaiting() {
    auto& s = c_.s;
    s.waitingwin = 0;
    s.free.freespintotal = 0;
    s.scatter.multactive = 0;
}

}  // namespace tornel::machine
