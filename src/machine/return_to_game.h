// Return to game: the wide button that leaves the payline view and brings the reels, the
// button panel, the line markers and the winning-line show back. It also places the take-win
// button, which the view hides.
#pragma once

#include "machine/context.h"

namespace tornel::machine {

class ReturnToGame {
public:
    explicit ReturnToGame(Context& c);
    // The Click of `Btnreturn2game`.
    void returntogame();

private:
    Context& c_;
};

}  // namespace tornel::machine
