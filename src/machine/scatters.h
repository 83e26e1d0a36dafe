// The maps: their animation and the multiply-your-bet feature they start three or more at once.
#pragma once

#include "machine/context.h"

namespace tornel::machine {

class CreditAndBets;
class RecordStore;
class TakeWin;

class Scatters {
public:
    Scatters(Context& c, CreditAndBets& credit, RecordStore& record, TakeWin& takewin);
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
};

}  // namespace tornel::machine
