#include "game/machine.h"

namespace tornel::game {

void Machine::requestclose() {
    closeRequested_ = true;
    shutdown();
}

void Machine::shutdown() {
    // The exit click plays whatever the sound setting.
    playsound("RESOURCE_ID_130");
    saverecord();
    restorescreen();
    for (const char* name : {"tmrlineflash", "Timerscatters", "tmrautospin", "Timerwincounter"})
        timer(name).stop();
    ui_.doevents();
    if (unloading_) return;
    unloading_ = true;
    // Unloading the window from the exit image or the menu raises its close request, which runs
    // this sequence once more with the same values before the program ends.
    if (!closeRequested_) {
        closeRequested_ = true;
        shutdown();
    }
    ended_ = true;
    for (auto& t : ui_.timers()) t->stop();
    ui_.quit();
}

}  // namespace tornel::game
