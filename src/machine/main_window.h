// The main window `tornel`: its controls as handles named as the game names them (built once;
// the handles stay valid as long as the window). Its timers belong to the features that drive
// them.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "toolkit/ui.h"

namespace tornel::machine {

// One control of the window.
class Ctl {
public:
    toolkit::Control* operator->() const { return c_; }
    toolkit::Control& operator*() const { return *c_; }
    void bind(toolkit::Control& c) { c_ = &c; }

private:
    toolkit::Control* c_ = nullptr;
};

// A control array, counted from 1 as the game counts: `flasher(1)` to `flasher(15)`.
template <int N>
class CtlArray {
public:
    toolkit::Control& operator()(int index) const {
        if (index < 1 || index > N)
            throw std::out_of_range("control array index " + std::to_string(index));
        return *c_[index];
    }
    void bind(int index, toolkit::Control& c) { c_.at(index) = &c; }
    static constexpr int size() { return N; }

private:
    std::array<toolkit::Control*, N + 1> c_{};
};

struct MainWindow {
    explicit MainWindow(toolkit::Ui& ui);

    toolkit::Window& tornel;

    // Reel windows, strips and free-spin strips; `reel(k)` and `reelfree(k)` choose by number.
    Ctl Picture1, Picture2, Picture3, Picture4, Picture5;
    Ctl reel1, reel2, reel3, reel4, reel5;
    Ctl reel2free, reel3free, reel4free;
    toolkit::Control& reel(int k) const;
    toolkit::Control& reelfree(int k) const;

    CtlArray<15> flasher;   // cell overlays
    CtlArray<26> lin;       // line-number markers; 26 lights up with line 1
    CtlArray<6> Lineflash;  // segments of a flashing payline

    // Meters of the top bar.
    Ctl PANELBANK, Lblcredit, LABWIN, lblwin, lbllast, Lblcurrentwin, lblgrand, lblmajor, lblminor;
    Ctl LABLASTBET, LABTHISWIN, Image2, btnopenmenu, menupic, pannomoney;
    // A feature's start shows its spin's win under THIS WIN in place of the last bet.
    void showthiswin(std::int32_t win);

    // The button panel.
    Ctl panfreespin;
    CtlArray<5> payline;
    CtlArray<6> pplay;
    CtlArray<6> play;  // the hidden spin commands
    Ctl coinsin, notes, autoplayon, autoplayoff, btnoptions, doublebutton, dollar1, halfcoin1;
    // The button panel given back for play: the bet and line buttons, coins and notes; with
    // `spincommands` the hidden spin commands too (the gamble takes them away), with `options`
    // the OPTIONS button too.
    struct PanelBack {
        bool spincommands = false;
        bool options = false;
    };
    void givebuttonsback(PanelBack extra);
    void givebuttonsback() { givebuttonsback(PanelBack{}); }

    // The reel features: take win, return to game, the free-spin banners with the number of
    // spins left, and the multiplier board with its three labels.
    Ctl takewin, Btnreturn2game;
    Ctl ctlfrees1, ctrlfreesleft1, spinsleft, freespinscompleted1;
    Ctl multiplyer, lblbet, lblmultiplyer, lbltotalxby;

private:
    void buildControls();
    void buildButtonPanel();
    void buildFeatureControls(toolkit::Ui& ui);
};

}  // namespace tornel::machine
