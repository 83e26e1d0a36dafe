// The machine's features, one class per area of behaviour. Each keeps the game's procedure
// names, holds the timers it ticks, and calls another feature through that feature's object.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/evaluation.h"
#include "machine/context.h"

namespace tornel::machine {

class RecordStore;
class OutcomeChain;
class JackpotMeters;

// Credit and bets: the credit meters, coins, notes and the choice of lines.
class CreditAndBets {
public:
    CreditAndBets(Context& c, RecordStore& record);
    void showcredit();
    void coinsinmousedown();
    void tmrcoins();
    void notesmousedown();
    void paylinemousedown(int index);
    std::int32_t totalbet() const;

private:
    Context& c_;
    RecordStore& record_;
};

// The jackpot meters: their growth on every paid spin and their display.
class JackpotMeters {
public:
    explicit JackpotMeters(Context& c);
    void growjackpots();
    void showjackpots();
    void tmrtick();

private:
    Context& c_;
};

// The player record in the settings store.
class RecordStore {
public:
    RecordStore(Context& c, CreditAndBets& credit, JackpotMeters& meters);
    std::string sectionof() const;
    void loadrecord();
    void switchslot(int n);
    void saverecord();
    void clearrecord();
    void showrecord();

private:
    void showcredit();
    void showjackpots();
    Context& c_;
    CreditAndBets& credit_;
    JackpotMeters& meters_;
    GameState& s;
    toolkit::Ui& ui_;
    toolkit::Window& tornel_;
};

// The reel animation of a spin.
class ReelAnimation {
public:
    ReelAnimation(Context& c, CreditAndBets& credit);
    void spinreels();
    void spinfreereels();

private:
    void tracereels(const std::array<toolkit::Control*, 6>& strips);
    Context& c_;
    CreditAndBets& credit_;
};

// The win counter and the wild animation.
class WinCounter {
public:
    WinCounter(Context& c, CreditAndBets& credit);
    void timerwincounter();
    void timer4();

private:
    Context& c_;
    CreditAndBets& credit_;
};

// The end of a spin: booking, the animation, the win sound and the settling of the spin.
class EndOfSpin {
public:
    EndOfSpin(Context& c, ReelAnimation& reels, JackpotMeters& meters, RecordStore& record);
    void evaluatespin(const engine::Spin& spin);
    void closepaidspin();

private:
    Context& c_;
    ReelAnimation& reels_;
    JackpotMeters& meters_;
    RecordStore& record_;
};

// The outcome chain: the engine draws until an outcome stands; the window is reset for each.
class OutcomeChain {
public:
    OutcomeChain(Context& c, EndOfSpin& end, const bool& ended);
    void choosereel1();
    void spinreset();
    // Every cell overlay back to the plain cell, hidden.
    void clearoverlays();

private:
    Context& c_;
    EndOfSpin& end_;
    const bool& ended_;
};

// Spin start and keyboard.
class SpinStart {
public:
    SpinStart(Context& c, CreditAndBets& credit, OutcomeChain& outcome);
    void pplaymousedown(int index);
    void play(int index);
    void keypress(int& key);
    void tmrshowbuttons();

private:
    Context& c_;
    CreditAndBets& credit_;
    OutcomeChain& outcome_;
};

// Display mode.
class DisplayMode {
public:
    explicit DisplayMode(Context& c) : c_(c) {}
    void changescreen(float width, float height);
    void restorescreen();

private:
    Context& c_;
};

// Exit: the exits call shutdown(); the window's close request calls requestclose().
class Exit {
public:
    Exit(Context& c, RecordStore& record, DisplayMode& display);
    void shutdown();
    void requestclose();
    bool ended() const { return ended_; }
    const bool& endedFlag() const { return ended_; }

private:
    Context& c_;
    RecordStore& record_;
    DisplayMode& display_;
    bool ended_ = false;
    bool unloading_ = false;
    bool closeRequested_ = false;
};

// The win sound of a paid spin's win in cents; none for no win.
std::optional<Sound> winsoundof(std::int32_t win);
// The win counter's next step for the amount it shows.
std::int16_t counterstepof(std::int32_t shown);

}  // namespace tornel::machine
