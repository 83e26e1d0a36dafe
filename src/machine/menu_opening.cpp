// The menu panel opens while the mouse passes over the menu button at the top right, except
// during a free-spin series, and closes when the mouse moves over the window's background.
#include "machine/menu_opening.h"

namespace tornel::machine {

MenuOpening::MenuOpening(Context& c) : c_(c) {
    c_.w.btnopenmenu->onMouseMove = [this](const toolkit::MouseArgs&) { btnopenmenumousemove(); };
    c_.w.tornel.onMouseMove = [this](const toolkit::MouseArgs&) { tornelmousemove(); };
}

void MenuOpening::btnopenmenumousemove() {
    if (c_.s.free.freespinmode) return;
    c_.w.menupic->setVisible(true);
}

void MenuOpening::tornelmousemove() {
    c_.w.menupic->setVisible(false);
}

}  // namespace tornel::machine
