// The menu panel's buttons and the options button.
#include "windows/menu.h"

#include <array>

#include "windows/about_window.h"
#include "windows/options_window.h"
#include "windows/pay_table_window.h"

namespace tornel::windows {

namespace {
// The panel's push buttons, each a picture face without a caption, in twips of the panel.
struct MenuButton {
    machine::Ctl Menu::*handle;
    const char* name;
    int top;
};
constexpr std::array kButtons{
    MenuButton{&Menu::about, "about", 120},
    MenuButton{&Menu::mnuviewpaytable, "mnuviewpaytable", 720},
    MenuButton{&Menu::viewpaylines, "viewpaylines", 1320},
    MenuButton{&Menu::xit, "xit", 1920},
};
constexpr int kButtonLeft = 120, kButtonWidth = 1560, kButtonHeight = 510;
}  // namespace

Menu::Menu(machine::Machine& m, AboutWindow& aboutWindow, PayTableWindow& pays,
           OptionsWindow& options)
    : m_(m), c_(m.c), about_(aboutWindow), pays_(pays), options_(options) {
    auto& w = c_.w;
    for (const MenuButton& b : kButtons) {
        auto& c = w.tornel.add(toolkit::ControlKind::CommandButton, b.name, 0, &*w.menupic);
        c.setBounds({kButtonLeft, b.top, kButtonWidth, kButtonHeight});
        c.setPicture({b.name, 0});
        (this->*b.handle).bind(c);
    }
    about->onClick = [this] { aboutclick(); };
    mnuviewpaytable->onClick = [this] { mnuviewpaytableclick(); };
    viewpaylines->onClick = [this] { viewpaylinesclick(); };
    xit->onClick = [this] { xitclick(); };
    // The options button keeps its pressed look: hidden on the press, shown on the release.
    w.btnoptions->onMouseDown = [this](const toolkit::MouseArgs&) { btnoptionsmousedown(); };
}

void Menu::aboutclick() {
    if (m_.freespins.playing()) return;
    c_.sounds.play(machine::Sound::menuButton);
    about_.show();
    c_.w.menupic->setVisible(false);
}

void Menu::mnuviewpaytableclick() {
    if (m_.freespins.playing()) return;
    c_.sounds.play(machine::Sound::menuButton);
    pays_.show();
    c_.w.menupic->setVisible(false);
}

void Menu::viewpaylinesclick() {
    // A menu left open as a series starts would let the view in over the free spins, which play
    // on under it with their waving wilds and end with take win over the view.
    if (m_.freespins.playing()) return;
    // Nor while the rest of a round plays on (its spin, its jackpot sequence, its board): the
    // view stops the timers that drive them, and the round would never end. A series' total
    // waiting for take win is offered again on the way back.
    if (c_.round.open() && !m_.freespins.totalwaiting()) return;
    m_.viewer.viewpaylines();
}

void Menu::xitclick() {
    m_.exit.shutdown();
}

void Menu::btnoptionsmousedown() {
    auto& w = c_.w;
    w.btnoptions->setVisible(false);
    // Not during a round (a spin and all it starts), autoplay or a gamble.
    if (c_.round.open() || m_.freespins.playing() || m_.autoplay.running() ||
        m_.gamble.pandouble->visible())
        return;
    c_.sounds.play(machine::Sound::click);
    w.doublebutton->setEnabled(false);
    w.tornel.setEnabled(false);
    options_.load();
}

}  // namespace tornel::windows
