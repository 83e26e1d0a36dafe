// The payline viewer: hides the reels and the button panel, wakes all 26 markers and draws
// the hovered marker's line from the shared line table; return to game leaves it.
#include "machine/payline_viewer.h"

#include "layout/line_shapes.h"
#include "machine/line_flash.h"
#include "machine/presentation.h"

namespace tornel::machine {

PaylineViewer::PaylineViewer(Context& c, Presentation& presentation)
    : c_(c), presentation_(presentation) {
    for (int n = 1; n <= c_.w.lin.size(); ++n)
        c_.w.lin(n).onMouseMove = [this, n](const toolkit::MouseArgs&) { drawline(n); };
}

void PaylineViewer::drawline(int marker) {
    drawsegments(c_.w, layout::lineOfMarker(marker), true);
}

void PaylineViewer::viewpaylines() {
    auto& w = c_.w;
    c_.sounds.play(Sound::menuButton);
    w.takewin->setVisible(false);
    // Nothing of the last spin draws over the view (the waving wilds of a series just ended
    // included); a win still counting up goes on to the credit.
    presentation_.stoppresenting({.autoplay = true, .counter = false});
    for (int k = 1; k <= 6; ++k) w.Lineflash(k).setVisible(false);
    c_.ui.doevents();

    w.panfreespin->setVisible(false);
    // The reel windows go with their strips, which keep their own state for the way back.
    for (const Ctl* p : {&w.Picture1, &w.Picture2, &w.Picture3, &w.Picture4, &w.Picture5})
        (*p)->setVisible(false);
    for (int n = 1; n <= w.lin.size(); ++n) {
        w.lin(n).setEnabled(true);
        w.lin(n).setVisible(true);
    }
    c_.ui.doevents();
    for (int cell = 1; cell <= 15; ++cell) w.flasher(cell).setVisible(false);
    w.tornel.setKeyPreview(false);  // the space bar spins nothing while the reels are away

    w.Btnreturn2game->setVisible(true);
    c_.ui.doevents();
    w.menupic->setVisible(false);
}

}  // namespace tornel::machine
