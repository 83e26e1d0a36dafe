// Exit: the exits call shutdown(); the window's close request calls requestclose().
#pragma once

#include <cstdint>

#include "machine/context.h"

namespace tornel::machine {

// Ends the game: shutdown settles what is open, saves and restores the display, reruns itself once
// unless a close request began it, then stops every timer and quits.
class RecordStore;
class DisplayMode;
class Gamble;
class Presentation;
class TakeWin;

class Exit {
public:
    Exit(Context& c, RecordStore& record, DisplayMode& display, Gamble& gamble, TakeWin& takewin,
         Presentation& presentation);
    void shutdown();
    void requestclose();
    bool ended() const { return ended_; }
    const bool& endedFlag() const { return ended_; }

private:
    Context& c_;
    RecordStore& record_;
    DisplayMode& display_;
    Gamble& gamble_;
    TakeWin& takewin_;
    Presentation& presentation_;
    bool ended_ = false;
    // Set by the first pass to get this far; a later pass stops once its settling is done.
    bool unloading_ = false;
    bool closeRequested_ = false;
};

}  // namespace tornel::machine
