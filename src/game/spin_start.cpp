/*
 * Starts a spin from a bet button or the keyboard. play checks the bet against the bank, resets
 * the round's state outside free spins, locks the bet, money and option controls, stops the flash
 * and scatter timers and calls choosereel1; once that returns, the controls come back unless
 * autoplay runs. keypress turns a key into a click of the play button for the current bet.
 */
#include "game/bet_table.h"
#include "game/machine.h"
#include "game/money.h"

namespace tornel::game {

namespace {
void enableAll(Machine& m, const char* name, int count, bool on) {
    for (int i = 1; i <= count; ++i) m.ctl(name, i).setEnabled(on);
}
}  // namespace

// Hides the raised face so the pressed look shows, then starts the spin through the play button's
// click handler.
void Machine::pplaymousedown(int index) {
    ctl("pplay", index).setVisible(false);
    ctl("play", index).click();
}

void Machine::play(int index) {
    ctl("pplay", index).setVisible(false);
    ui_.doevents();
    ctl("autoplayon").setEnabled(false);

    if (!s.freespinmode) {
        if (s.soundonoff == -1) playsound("RESOURCE_ID_113");
        s.scattercount = 0;
        s.ticks = 0;
        s.morphframe = 0;
        s.multdraw = 0;
        s.linecursor = 0;
        s.tickcount = 0;
        for (int k = 1; k <= 5; ++k) ctl("reel" + std::to_string(k)).setVisible(true);
        for (int k = 2; k <= 4; ++k) ctl("reel" + std::to_string(k) + "free").setVisible(false);
        clearoverlays();
        s.carriedwin = 0;
        s.riskamount = 0;
        s.freespintotal = 0;
        s.countershown = 0;

        // Inside an unfinished free-spin series the bet stays as it was; otherwise the pressed
        // button's index picks the coins per line.
        if (s.freespinsplayed >= s.freespins)
            s.coinsperline = static_cast<std::int16_t>(kCoinsPerLine[index]);
        // Refused for want of credit: the money and bet buttons are given back so the player can
        // add money or lower the bet, and autoplay is turned off.
        if (totalbet() > s.bank) {
            if (s.soundonoff == -1) playsound("RESOURCE_ID_103");
            ctl("pannomoney").setVisible(true);
            ctl("coinsin").setEnabled(true);
            ctl("notes").setEnabled(true);
            enableAll(*this, "pplay", 6, true);
            enableAll(*this, "payline", 5, true);
            s.autoplaymode = 0;
            return;
        }
        ctl("pannomoney").setVisible(false);
    }

    ctl("coinsin").setEnabled(false);
    enableAll(*this, "pplay", 6, false);
    enableAll(*this, "payline", 5, false);
    ctl("btnoptions").setEnabled(false);
    ctl("notes").setEnabled(false);
    for (const char* t : {"tmrlineflash", "Timerscatters", "Timer4"}) timer(t).stop();
    ctl("doublebutton").setEnabled(false);

    if (!s.freespinmode) {
        ctl("LABWIN").setCaption("          Good Luck");
        ctl("lblwin").setCaption(" ");
        ctl("lbllast").setCaption(std::to_string(totalbet()));
        showcredit();
        timer("Timerwincounter").stop();
    }
    // Cleared before choosereel1, so no scatter or line kind from the last spin carries into this
    // one.
    s.scattercell.fill(0);
    s.linekind.fill(0);

    choosereel1();

    s.keycount = 0;
    ctl("autoplayon").setEnabled(true);
    enableAll(*this, "lin", 25, false);
    // Under autoplay the bet and money buttons stay disabled.
    if (s.autoplaymode != 0) return;
    enableAll(*this, "pplay", 6, true);
    enableAll(*this, "payline", 5, true);
    ctl("coinsin").setEnabled(true);
    ctl("notes").setEnabled(true);
}

std::int32_t Machine::totalbet() const {
    // 16-bit arithmetic in the game; at most 20 x 25 = 500.
    return static_cast<std::int16_t>(s.coinsperline * s.linesplayed);
}

void Machine::keypress(int& key) {
    if (s.freespinmode) return;
    if (totalbet() > s.bank) {
        if (s.soundonoff == -1) playsound("RESOURCE_ID_103");
        ctl("pannomoney").setVisible(true);
        return;
    }
    ctl("autoplayon").setEnabled(false);
    if (++s.keycount >= 2) return;  // a repeat that arrives during the spin it started
    // Unless the free-spin panel shows, the key is cleared, so play is clicked only for a space
    // bar (32) pressed while panfreespin is visible; in every other case the key is rewritten to
    // 32.
    if (!ctl("panfreespin").visible()) key = 0;
    if (key == 32) {
        ctl("play", betIndexOf(s.coinsperline)).click();
    } else {
        key = 32;
    }
    s.keycount = 0;
    ctl("autoplayon").setEnabled(true);
    tornel_.setKeyPreview(false);
}

}  // namespace tornel::game
