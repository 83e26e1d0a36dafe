#include "machine/machine.h"

#include <vector>

namespace tornel::machine {

Machine::Machine(toolkit::Ui& ui)
    : c(ui),
      meters(c),
      record(c),
      credit(c, record),
      display(c),
      gamble(c, credit, record),
      jackpot(c, credit, meters, record),
      takewin(c, credit, record, gamble),
      exit(c, record, display, gamble, takewin),
      reels(c, credit),
      counter(c, credit),
      scatters(c, credit, record, takewin),
      freespins(c, record),
      endofspin(c, reels, meters, record, freespins, scatters, jackpot),
      outcome(c, endofspin, exit.endedFlag()),
      spinstart(c, credit, outcome),
      lineflash(c),
      viewer(c),
      autoplay(c, spinstart),
      respin(c),
      menu(c) {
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
    w.tmrshowbuttons.start();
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
