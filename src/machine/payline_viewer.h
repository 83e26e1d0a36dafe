// The payline viewer: the reels make way, and hovering a line marker draws that line's shape;
// `Btnreturn2game` leaves it through return to game.
#pragma once

#include "machine/context.h"

namespace tornel::machine {

class Presentation;

class PaylineViewer {
public:
    PaylineViewer(Context& c, Presentation& presentation);
    // Enters the view (the menu's view-paylines button).
    void viewpaylines();
    // The mouse over marker n, 1 to 26: draws its line; it stays until another is drawn.
    void drawline(int marker);

private:
    Context& c_;
    Presentation& presentation_;
};

}  // namespace tornel::machine
