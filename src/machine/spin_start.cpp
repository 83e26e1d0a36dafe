// Spin start and keyboard: the bet buttons, the hidden spin commands and the space bar.
#include "machine/spin_start.h"

#include "engine/bet_table.h"
#include "engine/paylines.h"
#include "machine/autoplay.h"
#include "machine/credit.h"
#include "machine/free_spins.h"
#include "machine/outcome_chain.h"
#include "machine/presentation.h"

namespace tornel::machine {

namespace {
template <int N>
void disableAll(const CtlArray<N>& controls) {
    for (int i = 1; i <= N; ++i) controls(i).setEnabled(false);
}
}  // namespace

SpinStart::SpinStart(Context& c, CreditAndBets& credit, OutcomeChain& outcome,
                     Presentation& presentation, FreeSpins& freespins, Autoplay& autoplay)
    : c_(c),
      credit_(credit),
      outcome_(outcome),
      presentation_(presentation),
      freespins_(freespins),
      autoplay_(autoplay),
      tmrshowbuttons_(c.ui.createTimer("tmrshowbuttons", 200)) {
    auto& w = c_.w;
    for (int i = 1; i <= 6; ++i) {
        w.pplay(i).onMouseDown = [this, i](const toolkit::MouseArgs&) { pplaymousedown(i); };
        w.play(i).onClick = [this, i] { play(i); };
    }
    tmrshowbuttons_.onTick = [this] { tmrshowbuttons(); };
    w.tornel.onKeyPress = [this](int& key) { keypress(key); };
}

void SpinStart::pplaymousedown(int index) {
    c_.w.pplay(index).setVisible(false);
    c_.w.play(index).click();
}

void SpinStart::play(int index) {
    auto& w = c_.w;
    auto& s = c_.s;
    // The spin commands are disabled only while the gamble's panel is open: a bet button, the
    // space bar or autoplay pressing one then starts nothing.
    if (!w.play(index).enabled()) return;
    // One spin at a time and one round at a time: a press that comes while a spin runs (the
    // space bar during a bet button's press lets events run) or while a round plays on starts
    // nothing. The free spins of a series belong to the round that won it.
    const bool freespin = freespins_.playing();
    if (running_ || (!freespin && c_.round.open())) return;
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(running_);
    // The round runs from the press: the gamble, OPTIONS and the rest wait from here.
    if (!freespin) c_.round.press();
    w.pplay(index).setVisible(false);
    c_.ui.doevents();
    w.autoplayon->setEnabled(false);

    // A free spin of a series: nothing is set, tested or taken.
    if (!freespin) {
        c_.sounds.play(Sound::spinStart);
        s.spin.outcome.scattercount = 0;
        s.play.ticks = 0;
        s.scatter.morphframe = 0;
        s.spin.linecursor = 0;
        s.play.tickcount = 0;
        for (int k = 1; k <= 5; ++k) w.reel(k).setVisible(true);
        for (int k = 2; k <= 4; ++k) w.reelfree(k).setVisible(false);
        outcome_.clearoverlays();
        s.free.freespintotal = 0;
        s.counter.countershown = 0;
        s.gamble.carriedwin = 0;
        s.gamble.riskamount = 0;

        if (s.free.freespinsplayed >= s.free.freespins)
            s.bet.coinsperline = static_cast<std::int16_t>(engine::kCoinsPerLine[index]);
        // The bet is checked against the credit the meters show: coins still counting up are
        // the player's, but not yet there to bet.
        if (credit_.totalbet() > credit_.shownbank()) {
            c_.sounds.play(Sound::betRefused);
            w.pannomoney->setVisible(true);
            w.givebuttonsback();
            autoplay_.spinrefused();
            c_.round.cancel();
            return;
        }
        w.pannomoney->setVisible(false);
    }

    w.coinsin->setEnabled(false);
    disableAll(w.pplay);
    disableAll(w.payline);
    w.btnoptions->setEnabled(false);
    w.notes->setEnabled(false);
    presentation_.stoppresenting();
    w.doublebutton->setEnabled(false);

    if (!freespin) {
        w.LABWIN->setCaption("          Good Luck");
        w.lblwin->setCaption(" ");
        w.lbllast->setCaption(std::to_string(credit_.totalbet()));
        credit_.showcredit();
    }
    s.spin.outcome.scattercell.fill(0);
    s.spin.linekind.fill(0);

    // The paid spin's round is decided here, before anything of it is drawn for the window.
    if (!freespin)
        c_.round.beginspin(engine::Bet{s.bet.linesplayed, s.bet.coinsperline}, s.machinepay);
    outcome_.choosereel1();

    s.play.keycount = 0;
    w.autoplayon->setEnabled(true);
    // Line 1's right-hand marker stays awake: hovering it draws line 1 during play.
    for (int line = 1; line <= engine::kLines; ++line) w.lin(line).setEnabled(false);
    if (autoplay_.running()) return;  // autoplay keeps the buttons disabled
    w.givebuttonsback();
}

void SpinStart::keypress(int& key) {
    auto& w = c_.w;
    auto& s = c_.s;
    if (freespins_.playing()) return;
    if (credit_.totalbet() > credit_.shownbank()) {
        c_.sounds.play(Sound::betRefused);
        w.pannomoney->setVisible(true);
        return;
    }
    w.autoplayon->setEnabled(false);
    if (++s.play.keycount >= 2) return;  // a repeat that arrives during the spin it started
    if (!w.panfreespin->visible()) key = 0;
    if (key == 32) {
        w.play(engine::betIndexOf(s.bet.coinsperline)).click();
    } else {
        key = 32;
    }
    s.play.keycount = 0;
    w.autoplayon->setEnabled(true);
    w.tornel.setKeyPreview(false);
}

void SpinStart::startbuttonrefresh() {
    tmrshowbuttons_.start();
}

void SpinStart::tmrshowbuttons() {
    // Undo the pressed look of a button whose MouseUp never came; visibility only.
    auto& w = c_.w;
    for (int i = 1; i <= 6; ++i) w.pplay(i).setVisible(true);
    for (const Ctl* c : {&w.btnoptions, &w.autoplayon, &w.doublebutton}) (*c)->setVisible(true);
    c_.ui.doevents();
}

}  // namespace tornel::machine
