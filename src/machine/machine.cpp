#include "machine/machine.h"

#include <vector>

namespace tornel::machine {

Machine::Machine(toolkit::Ui& ui)
    : c(ui),
      meters(c),
      record(c),
      credit(c, record, lineflash, freespins),
      display(c),
      gamble(c, credit, record, presentation),
      jackpot(c, credit, meters, record, presentation, autoplay),
      takewin(c, credit, record, gamble, lineflash, wildwave, autoplay, freespins),
      exit(c, record, display, gamble, takewin, presentation),
      reels(c, credit, wildwave, lineflash),
      counter(c, credit, freespins),
      wildwave(c),
      scatters(c, credit, record, takewin, counter, autoplay),
      freespins(c, record, wildwave, scatters, lineflash, counter, autoplay),
      endofspin(c, reels, meters, record, freespins, scatters, jackpot, lineflash, wildwave,
                counter, autoplay),
      outcome(c, endofspin, presentation, meters, freespins, exit.endedFlag()),
      spinstart(c, credit, outcome, presentation, freespins, autoplay),
      lineflash(c, wildwave, freespins),
      viewer(c, presentation),
      autoplay(c, spinstart, gamble),
      presentation(lineflash, scatters, wildwave, counter, autoplay),
      menu(c, freespins) {
    // Each feature creates its own timers; of two due at the same moment, the first here ticks
    // first, as the game has always had them.
    c.ui.orderTimers({"tmrshowbuttons", "tmrcoins", "tmrtick", "tmrautospin", "Timerrespin",
                      "tmrlineflash", "Timerscatters", "tmrfrees", "Timerwincounter", "Timer4",
                      "tmrbell", "tmrdecidejackpot", "tmrshowjackpot"});
    autoplay.takewin = [this] { takewin.takewin(); };
    autoplay.offertakewin = [this] { takewin.offertakewin(); };
    takewin.showrecord = [this] { showrecord(); };
}

void Machine::showrecord() {
    c.w.tornel.setCaption("Current Player       " + c.s.currentplayer);
    credit.showcredit();
    meters.showjackpots();
}

void Machine::load() {
    auto& w = c.w;
    w.tornel.move(0, 0);
    c.ui.showWindow(w.tornel);
    spinstart.startbuttonrefresh();
    c.ui.doevents();  // the window is drawn before the sounds and the record are loaded

    c.sounds.loadsoundbank();
    const std::vector<Damage> damage = record.loadrecord();
    // The player sees the record behind any word on what of it could not be used.
    showrecord();
    record.reportloadproblems(damage);
    c.ui.setPointer(toolkit::Pointer::Default);

    c.s.bet.linesplayed = 25;
    c.s.bet.coinsperline = 1;

    // With all 25 lines played every marker is lit; the viewer enables them when it needs them.
    for (int line = 1; line <= 25; ++line) {
        auto& marker = w.lin(line);
        marker.setPicture({"linepics", line});
        marker.setEnabled(false);
    }
    w.lin(26).setPicture({"linepics", 1});

    if (c.s.reelspeed < 1) c.s.reelspeed = 1;
    c.sounds.play(Sound::greeting);

    outcome.clearoverlays();  // they are hidden already; only the plain-cell picture is new
    // A win a feature left waiting when the game was cut off is paid once the window is ready.
    takewin.paywaitingwin();
}

}  // namespace tornel::machine
