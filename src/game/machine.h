#pragma once

#include <string>

#include "game/game_state.h"
#include "toolkit/ui.h"

namespace tornel::game {

// The game: its state record, the main window `tornel` with its controls and timers, and the
// procedures that act on them. The procedures keep the game's own names and share state through
// the record; each area of behaviour lives in its own source file.
class Machine {
public:
    explicit Machine(toolkit::Ui& ui);
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    toolkit::Ui& ui() { return ui_; }
    toolkit::Window& tornel() { return tornel_; }
    toolkit::Control& ctl(const std::string& name, int index = 0) { return tornel_(name, index); }
    toolkit::Timer& timer(const std::string& name);

    // The main window's Load event: brings the machine to its idle state.
    void load();
    // True once the game has been closed by one of its exits.
    bool ended() const { return ended_; }

    // Sounds (main_window / sound_bank).
    void loadsoundbank();
    void playsound(const std::string& resource);

    // The player record and the settings store (player/record_store).
    std::string sectionof() const;
    void loadrecord();
    void switchslot(int n);
    void saverecord();
    void clearrecord();
    void showrecord();

    // Display mode (player/display_mode).
    void changescreen(float width, float height);
    void restorescreen();

    // Exit (player/shutdown): the exits call shutdown(); the window's close request calls
    // requestclose().
    void shutdown();
    void requestclose();

    // Button refresh: shows the pressed-look images again.
    void tmrshowbuttons();

    GameState s;

private:
    void buildMainWindow();

    toolkit::Ui& ui_;
    toolkit::Window& tornel_;
    bool ended_ = false;
    bool unloading_ = false;
    bool closeRequested_ = false;
};

}  // namespace tornel::game
