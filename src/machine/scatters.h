// The maps: their animation and the multiply-your-bet feature they start three or more at once.
#pragma once

#include "machine/context.h"

namespace tornel::machine {

class Autoplay;
class CreditAndBets;
class RecordStore;
class TakeWin;
class WinCounter;

class Scatters {
public:
    Scatters(Context& c, CreditAndBets& credit, RecordStore& record, TakeWin& takewin,
             WinCounter& counter, Autoplay& autoplay);
    // The maps shown hop (`Timerscatters`), and turn into multipliers when they start the board.
    void startmaps();
    void stopmaps();
    // Three or more maps: the screen is readied for the feature and the spin waits for it.
    void multiplystart();
    // Tick of `Timerscatters`: the maps hop, then turn into their multipliers reel by reel.
    void timerscatters();

private:
    // The board shows bet x multipliers, and the spin's win with the feature's reaches the
    // credit.
    void featureend();
    Context& c_;
    CreditAndBets& credit_;
    RecordStore& record_;
    TakeWin& takewin_;
    WinCounter& counter_;
    Autoplay& autoplay_;
    toolkit::Timer& Timerscatters_;
};

}  // namespace tornel::machine
