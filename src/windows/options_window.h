// The options window `frmtorneloptions`: player slots, the name, the statistics, reel speed,
// sound, win counter, payout level, deleting a player's details and the screen size. Loaded
// afresh at every opening and destroyed at its close (holds the open window's handles).
#pragma once

#include <memory>

#include "machine/machine.h"
#include "windows/handles.h"
#include "windows/statistics.h"

namespace tornel::windows {

class OptionsWindow {
public:
    explicit OptionsWindow(machine::Machine& m);
    ~OptionsWindow();
    OptionsWindow(const OptionsWindow&) = delete;
    OptionsWindow& operator=(const OptionsWindow&) = delete;

    bool isopen() const { return f_ != nullptr; }
    // The open window; a fault of the program when it is closed.
    toolkit::Window& window() const;

    // The window's Load: shows it with the current slot's record.
    void load();
    void selectslot(int n);
    // Key presses in the name box: Enter accepts or refuses the name typed.
    void player1keypress(int& key);
    void okplayer();
    void deletedetails();
    void setspeed(int i);
    void setsound(int i);
    void setwincounter(int i);
    void setpayout(int i);
    void largescreen();
    void originalscreen();
    // The closing sequence, whatever closes the window; then it is unloaded.
    void unload();

private:
    struct Form;
    void build();
    void showstatistics(StatsMoment moment);
    void showonmain();
    void hideflashers();
    void selectwincounter();
    void selectpayoutandspeed();

    machine::Machine& m_;
    machine::Context& c_;
    machine::GameState& s;
    std::unique_ptr<Form> f_;
};

}  // namespace tornel::windows
