#include "game/machine.h"

namespace tornel::game {

void Machine::load() {
    tornel_.move(0, 0);
    ui_.showWindow(tornel_);
    timer("tmrshowbuttons").start();
    ui_.doevents();  // the window is drawn before the sounds and the record are loaded

    loadsoundbank();
    loadrecord();
    ui_.setPointer(toolkit::Pointer::Default);

    s.linesplayed = 25;
    s.coinsperline = 1;

    // With all 25 lines played every marker is lit; the viewer enables them when it needs them.
    for (int line = 1; line <= 25; ++line) {
        auto& marker = ctl("lin", line);
        marker.setPicture({"linepics", line});
        marker.setEnabled(false);
    }
    ctl("lin", 26).setPicture({"linepics", 1});

    if (s.reelspeed < 1) s.reelspeed = 1;
    if (s.soundonoff == -1) playsound("RESOURCE_ID_117");

    clearoverlays();  // they are hidden already; only the plain-cell picture is new
}

}  // namespace tornel::game
