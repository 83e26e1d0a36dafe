#include "game/machine.h"

#include <stdexcept>

namespace tornel::game {

// The main window's client area: 820 x 602 pixels at scale 1, so every control fits.
inline constexpr int kTornelWidth = 12300;
inline constexpr int kTornelHeight = 9030;

Machine::Machine(toolkit::Ui& ui)
    : ui_(ui), tornel_(ui.createWindow("tornel", kTornelWidth, kTornelHeight)) {
    buildMainWindow();
}

toolkit::Timer& Machine::timer(const std::string& name) {
    toolkit::Timer* t = ui_.findTimer(name);
    if (!t) throw std::logic_error("no timer " + name);
    return *t;
}

}  // namespace tornel::game
