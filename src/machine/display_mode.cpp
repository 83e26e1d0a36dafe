// Display mode: the platform switches the mode for this program only, checks what the display
// really did, and leaves the display untouched where it cannot switch; there is nothing to
// report.
#include "machine/display_mode.h"

#include <cmath>

namespace tornel::machine {

void DisplayMode::changescreen(float width, float height) {
    auto& d = c_.s.display;
    d.newwidth = static_cast<std::int16_t>(std::lround(width));
    d.newheight = static_cast<std::int16_t>(std::lround(height));
    c_.ui.platform().changeDisplayMode(d.newwidth, d.newheight);
}

void DisplayMode::restorescreen() {
    c_.ui.platform().restoreDisplayMode();
}

}  // namespace tornel::machine
