// Exit: the exit image, the menu's exit and the window's close request end the game here.
#include "machine/exit.h"

#include "machine/display_mode.h"
#include "machine/gamble.h"
#include "machine/presentation.h"
#include "machine/record_store.h"
#include "machine/take_win.h"

namespace tornel::machine {

Exit::Exit(Context& c, RecordStore& record, DisplayMode& display, Gamble& gamble, TakeWin& takewin,
           Presentation& presentation)
    : c_(c),
      record_(record),
      display_(display),
      gamble_(gamble),
      takewin_(takewin),
      presentation_(presentation) {
    c_.w.Image2->onClick = [this] { shutdown(); };
    // The door is heard at once, even in the middle of a pause or a sequence.
    c_.w.Image2->setClosesWindow(true);
    c_.w.tornel.onCloseRequest = [this] { requestclose(); };
}

void Exit::requestclose() {
    closeRequested_ = true;
    shutdown();
}

void Exit::shutdown() {
    c_.ui.ending();  // an exit whose save fails says so, even after a failure told before
    // The exit click is heard whatever the sound setting.
    c_.sounds.playWhateverTheSetting(Sound::click);
    // A round still open is settled as playing it to its end would have: its win, the rest of
    // its series with take win, its board and its jackpot. Its waiting win is part of that.
    if (c_.round.open()) {
        c_.round.settle();
        takewin_.forgetwaiting();
    }
    // Money won and shown is never left behind: an amount at risk is taken as cancelbet takes it.
    // A win left waiting outside a round (a record from before rounds were kept) is paid as take
    // win or the board would pay it.
    gamble_.takeatrisk();
    takewin_.paywaitingonexit();
    record_.saverecord();
    display_.restorescreen();
    presentation_.stoppresenting({.autoplay = true});
    c_.ui.doevents();
    if (unloading_) return;
    unloading_ = true;
    // Unloading the window from the exit image or the menu raises its close request, which runs
    // this sequence once more with the same values before the program ends.
    if (!closeRequested_) {
        closeRequested_ = true;
        shutdown();
    }
    ended_ = true;
    for (auto& t : c_.ui.timers()) t->stop();
    c_.ui.quit();
}

}  // namespace tornel::machine
