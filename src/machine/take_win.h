// Take win and return to game: collecting a series total, and coming back to the reels from
// the payline view and the multiplier board.
#pragma once

#include <functional>

#include "machine/context.h"

namespace tornel::machine {

class Autoplay;
class CreditAndBets;
class FreeSpins;
class Gamble;
class LineFlash;
class RecordStore;
class WildWave;

class TakeWin {
public:
    TakeWin(Context& c, CreditAndBets& credit, RecordStore& record, Gamble& gamble,
            LineFlash& lineflash, WildWave& wildwave, Autoplay& autoplay, FreeSpins& freespins);
    // Click of `takewin`: the series total into the credit and handed to the gamble, the reels
    // back to normal play.
    void takewin();
    // Click of `Btnreturn2game`: the reels, markers and presentation back after the payline view
    // or the multiplier board.
    void returntogame();
    // At start: a round the game was cut off in is settled as its end would have (in an older
    // record, a win a feature left waiting goes into the credit), and the player is told.
    void paywaitingwin();
    // At exit: a win shown and still waiting outside a round (a series total, the multiplier
    // board's win) goes into the credit.
    void paywaitingonexit();
    // The waiting win and the totals it was made of, once a settled round has paid them.
    void forgetwaiting();
    // A series that has ended and was not yet taken brings take win back, and keeps the bet
    // buttons away until it is pressed (a paid spin would clear the total). False when no
    // series waits.
    bool offertakewin();

    // The main window shows the record once a round left open at the start is settled.
    std::function<void()> showrecord;

private:
    Context& c_;
    CreditAndBets& credit_;
    RecordStore& record_;
    Gamble& gamble_;
    LineFlash& lineflash_;
    WildWave& wildwave_;
    Autoplay& autoplay_;
    FreeSpins& freespins_;
};

}  // namespace tornel::machine
