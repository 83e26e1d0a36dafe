// The menu panel opens while the mouse passes over the menu button at the top right, except
// during a free-spin series, and closes when the mouse moves over the window's background.
#include "machine/menu_opening.h"

#include "machine/free_spins.h"

namespace tornel::machine {

MenuOpening::MenuOpening(Context& c, FreeSpins& freespins) : c_(c), freespins_(freespins) {
    c_.w.btnopenmenu->onMouseMove = [this](const toolkit::MouseArgs&) { btnopenmenumousemove(); };
    c_.w.tornel.onMouseMove = [this](const toolkit::MouseArgs&) { tornelmousemove(); };
}

void MenuOpening::btnopenmenumousemove() {
    if (freespins_.playing()) return;
    c_.w.menupic->setVisible(true);
}

void MenuOpening::tornelmousemove() {
    c_.w.menupic->setVisible(false);
}

}  // namespace tornel::machine
