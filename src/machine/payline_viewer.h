// The payline viewer: the reels make way, and hovering a line marker draws that line's shape.
#pragma once

#include "machine/context.h"

namespace tornel::machine {

class ReturnToGame;

class PaylineViewer {
public:
    PaylineViewer(Context& c, ReturnToGame& back);
    // Enters the view (the menu's view-paylines button).
    void viewpaylines();
    // The mouse over marker n, 1 to 26: draws its line; it stays until another is drawn.
    void drawline(int marker);

private:
    Context& c_;
    ReturnToGame& back_;
};

}  // namespace tornel::machine
