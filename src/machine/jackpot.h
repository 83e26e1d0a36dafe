// The jackpot sequence: the bells, the ball on the ring of sixteen tiles and the show of the
// prize (owns the ring's controls and the three phase timers).
#pragma once

#include "machine/context.h"

namespace tornel::machine {

class Autoplay;
class CreditAndBets;
class JackpotMeters;
class Presentation;
class RecordStore;

class Jackpots {
public:
    Jackpots(Context& c, CreditAndBets& credit, JackpotMeters& meters, RecordStore& record,
             Presentation& presentation, Autoplay& autoplay);
    // Three jackpot symbols stood on reels 1 to 3: the bell phase begins.
    void startjackpot();
    void tmrbell();
    void tmrdecidejackpot();
    void tmrshowjackpot();

    Ctl jackpotframe, jackpotpicture, jackpotball11, jackpotball21, jackpotball31;

private:
    void placeball(int position);
    void ballstops();
    void endshow();
    Context& c_;
    CreditAndBets& credit_;
    JackpotMeters& meters_;
    RecordStore& record_;
    Presentation& presentation_;
    Autoplay& autoplay_;
    toolkit::Timer& tmrbell_;
    toolkit::Timer& tmrdecidejackpot_;
    toolkit::Timer& tmrshowjackpot_;
};

}  // namespace tornel::machine
