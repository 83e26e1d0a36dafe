// The payline viewer: the reels make way, and hovering a line marker draws that line's shape;
// `Btnreturn2game` leaves it through return to game.
#pragma once

#include "machine/context.h"

namespace tornel::machine {

class PaylineViewer {
public:
    explicit PaylineViewer(Context& c);
    // Enters the view (the menu's view-paylines button).
    void viewpaylines();
    // The mouse over marker n, 1 to 26: draws its line; it stays until another is drawn.
    void drawline(int marker);

private:
    Context& c_;
};

}  // namespace tornel::machine
