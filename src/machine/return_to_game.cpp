// Return to game: undoes what the payline view hid and resumes the line show and autoplay.
#include "machine/return_to_game.h"

#include "engine/paylines.h"

namespace tornel::machine {

// Creates the take-win and return buttons on the tornel form. Each is bound to its handle, placed,
// given the picture of its own name and hidden, and take win also starts disabled.
ReturnToGame::ReturnToGame(Context& c) : c_(c) {
    struct Button {
        Ctl* handle;
        const char* name;
        toolkit::Rect place;
    };
    auto& w = c_.w;
    for (auto b : {Button{&w.takewin, "takewin", {9360, 7560, 1575, 735}},
                   Button{&w.Btnreturn2game, "Btnreturn2game", {1538, 7000, 9060, 1260}}}) {
        auto& button = w.tornel.add(toolkit::ControlKind::CommandButton, b.name);
        b.handle->bind(button);
        button.setBounds(b.place);
        button.setPicture({b.name, 0});
        button.setVisible(false);
    }
    w.takewin->setEnabled(false);
    w.Btnreturn2game->onClick = [this] { returntogame(); };
}

void ReturnToGame::returntogame() {
    auto& w = c_.w;
    w.tmrlineflash.start();
    // The autospin timer restarts only while autoplaymode is above 0.
    if (c_.s.play.autoplaymode > 0) w.tmrautospin.start();
    for (int k = 1; k <= 6; ++k) w.Lineflash(k).setVisible(false);
    for (int k = 2; k <= 5; ++k) w.reel(k).setVisible(true);
    for (const Ctl* p : {&w.Picture1, &w.Picture2, &w.Picture3, &w.Picture4, &w.Picture5})
        (*p)->setVisible(true);
    // All 15 flasher cells are hidden, so no win highlight stays on the reels.
    for (int cell = 1; cell <= 15; ++cell) w.flasher(cell).setVisible(false);

    // Key preview comes back on, so the form sees keys before its controls again. The respin turns
    // it off after each free spin it presses.
    w.tornel.setKeyPreview(true);
    w.panfreespin->setVisible(true);
    w.Btnreturn2game->setVisible(false);
    w.LABLASTBET->setVisible(true);
    w.lbllast->setVisible(true);
    w.LABTHISWIN->setVisible(false);
    w.Lblcurrentwin->setVisible(false);
    // Outside the view only line 1's right-hand marker draws its line.
    for (int line = 1; line <= engine::kLines; ++line) {
        w.lin(line).setEnabled(false);
        w.lin(line).setVisible(true);
    }
    w.lin(26).setVisible(true);
}

}  // namespace tornel::machine
