#pragma once

#include <array>
#include <cstdint>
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

    // Credit and bets (game/credit).
    void showcredit();
    void coinsinmousedown();
    void tmrcoins();
    void notesmousedown();
    void paylinemousedown(int index);

    // Spin start and keyboard (game/spin_start).
    void pplaymousedown(int index);
    void play(int index);
    void keypress(int& key);
    std::int32_t totalbet() const;

    // Outcome (game/outcome): the chain draws the stops and fills the line accumulators.
    void choosereel1();
    void choosereel2();
    void choosereel3();
    void choosereel4();
    void choosereel5();
    void spinreset();
    // Every cell overlay back to the plain cell, hidden.
    void clearoverlays();
    void reelstep(int reel);

    // Reel animation (game/reel_animation).
    void spinreels();
    void spinfreereels();

    // Evaluation (evaluation/line_pays, evaluation/end_of_spin).
    void evaluatelines();
    void evaluatespin();
    void closepaidspin();

    // Meters (features/jackpot_meters, features/win_counter).
    void growjackpots();
    void showjackpots();
    void timerwincounter();
    void timer4();

    // Small timers (game/small_timers).
    void tmrtick();
    void tmrshowbuttons();

    GameState s;

private:
    struct Settler;
    void buildMainWindow();
    void buildButtonPanel();
    void tracereels(const std::array<toolkit::Control*, 6>& strips);

    toolkit::Ui& ui_;
    toolkit::Window& tornel_;
    bool ended_ = false;
    bool unloading_ = false;
    bool closeRequested_ = false;
    bool regenerate_ = false;  // the outcome was voided and is drawn again
};

// The win sound of a paid spin's win in cents, or nullptr for none.
const char* winsoundof(std::int32_t win);
// The win counter's next step for the amount it shows.
std::int16_t counterstepof(std::int32_t shown);

}  // namespace tornel::game
