#include "game/machine.h"

namespace tornel::game {

void Machine::tmrtick() {
    tornel_.setKeyPreview(true);
    ++s.ticks;
    if (++s.tickcount > 50) s.tickcount = 1;
    showjackpots();
    ui_.doevents();
}

void Machine::tmrshowbuttons() {
    // Undo the pressed look of a button whose MouseUp never came; visibility only.
    for (int i = 1; i <= 6; ++i) ctl("pplay", i).setVisible(true);
    for (const char* name : {"btnoptions", "autoplayon", "doublebutton"})
        ctl(name).setVisible(true);
    ui_.doevents();
}

}  // namespace tornel::game
