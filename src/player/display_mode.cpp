#include <cmath>

#include "game/machine.h"

namespace tornel::game {

// The platform switches the mode for this program only, checks what the display really did, and
// leaves the display untouched where it cannot switch; there is nothing to report.
void Machine::changescreen(float width, float height) {
    s.newwidth = static_cast<std::int16_t>(std::lround(width));
    s.newheight = static_cast<std::int16_t>(std::lround(height));
    ui_.platform().changeDisplayMode(s.newwidth, s.newheight);
}

void Machine::restorescreen() {
    ui_.platform().restoreDisplayMode();
}

}  // namespace tornel::game
