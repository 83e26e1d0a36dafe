// The game of the main window: its context and one object per feature, wired together.
#pragma once

#include "machine/autoplay.h"
#include "machine/context.h"
#include "machine/credit.h"
#include "machine/display_mode.h"
#include "machine/end_of_spin.h"
#include "machine/exit.h"
#include "machine/free_spins.h"
#include "machine/gamble.h"
#include "machine/jackpot.h"
#include "machine/jackpot_meters.h"
#include "machine/line_flash.h"
#include "machine/menu_opening.h"
#include "machine/outcome_chain.h"
#include "machine/payline_viewer.h"
#include "machine/presentation.h"
#include "machine/record_store.h"
#include "machine/reel_animation.h"
#include "machine/scatters.h"
#include "machine/spin_start.h"
#include "machine/take_win.h"
#include "machine/wild_wave.h"
#include "machine/win_counter.h"

namespace tornel::machine {

class Machine {
public:
    explicit Machine(toolkit::Ui& ui);
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // The main window's Load event: brings the machine to its idle state.
    void load();
    // The main window shows the current slot's record: its player in the caption, its credit
    // and the jackpots.
    void showrecord();
    // True once the game has been closed by one of its exits.
    bool ended() const { return exit.ended(); }

    toolkit::Ui& ui() { return c.ui; }
    toolkit::Window& tornel() { return c.w.tornel; }
    GameState& s() { return c.s; }

    Context c;
    JackpotMeters meters;
    RecordStore record;
    CreditAndBets credit;
    DisplayMode display;
    Gamble gamble;
    Jackpots jackpot;
    TakeWin takewin;
    Exit exit;
    ReelAnimation reels;
    WinCounter counter;
    WildWave wildwave;
    Scatters scatters;
    FreeSpins freespins;
    EndOfSpin endofspin;
    OutcomeChain outcome;
    SpinStart spinstart;
    LineFlash lineflash;
    PaylineViewer viewer;
    Autoplay autoplay;
    Presentation presentation;
    MenuOpening menu;
};

}  // namespace tornel::machine
