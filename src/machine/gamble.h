// The gamble: the panel over the reels where a win is risked on the colour or the suit of a
// card (owns the panel's controls and the history row of the last five cards).
#pragma once

#include <cstdint>

#include "engine/gamble.h"
#include "machine/context.h"

namespace tornel::machine {

class CreditAndBets;
class Presentation;
class RecordStore;

class Gamble {
public:
    Gamble(Context& c, CreditAndBets& credit, RecordStore& record, Presentation& presentation);
    // MouseDown of doublebutton: the win goes at risk.
    void doublebuttonmousedown();
    void betredclick();
    void betblackclick();
    void suitbetclick(int k);
    // Click of cancelbet: the amount at risk is taken.
    void cancelbetclick();
    // Take win hands a series total over: the next opening gambles it.
    void carrywin(std::int32_t total) { c_.s.gamble.carriedwin = total; }
    // The amount at risk is the player's: what the gamble added counts as won. Leaving the game
    // with an amount at risk takes it so, as cancelbet does.
    void takeatrisk();

    Ctl pandouble, risklab, lblsuit, lblblackred, piccardholder, betred, cancelbet, betblack,
        Lblpasthistory, gamblewin, gamblelose;
    CtlArray<4> suitbet;
    CtlArray<5> historypic;

private:
    void draw(engine::Call call);
    void addtohistory(engine::Card card);
    void revealcard(engine::Card card);
    void won(engine::Call call);
    void lost();
    void showstakes();
    void showresult(const Ctl& result);
    void backtoplay();
    void buildpanel();
    Context& c_;
    CreditAndBets& credit_;
    RecordStore& record_;
    Presentation& presentation_;
    bool drawing_ = false;  // a card is being revealed, or a loss is being shown
};

}  // namespace tornel::machine
