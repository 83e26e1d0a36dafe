/*
 * Draws a spin's outcome. choosereel1 clears the previous spin, then runs the chain of reelstep 1
 * to 5 followed by evaluatespin. It repeats while regenerate_ is left set and the game has not
 * ended. reelstep draws a reel's stop. For each of the three rows, it adds the reel's weight to
 * the accumulators of the lines through that row, and records wild, scatter and jackpot cells.
 */
#include "evaluation/paylines.h"
#include "evaluation/symbols.h"
#include "game/machine.h"
#include "toolkit/random.h"

namespace tornel::game {

namespace ev = evaluation;
using ev::Symbol;

namespace {
constexpr int kCell = ev::kCellSize;
}

void Machine::choosereel1() {
    // A voided outcome comes back here for a fresh one; only the accepted one is shown.
    do {
        regenerate_ = false;
        spinreset();
        reelstep(1);
        choosereel2();
    } while (regenerate_ && !ended_);
}

void Machine::choosereel2() {
    reelstep(2);
    choosereel3();
}

void Machine::choosereel3() {
    reelstep(3);
    choosereel4();
}

void Machine::choosereel4() {
    reelstep(4);
    choosereel5();
}

void Machine::choosereel5() {
    reelstep(5);
    evaluatespin();
}

void Machine::spinreset() {
    if (auto* d = tornel_.find("doublebutton")) d->setEnabled(false);
    ctl("pannomoney").setVisible(false);
    for (const char* t : {"tmrlineflash", "Timerscatters", "tmrtick"}) timer(t).stop();

    s.wildcell.fill(0);
    s.scattercell.fill(0);
    s.jackpotcell.fill(0);
    s.scattercount = 0;
    s.jackpotsymbols = 0;
    s.logotoss = 0;
    s.morphframe = 0;
    s.wildreels = 0;

    for (int line = 1; line <= ev::kLines; ++line) {
        for (int code = 1; code <= 10; ++code) s.sum(code)[line] = 0;
        s.flagsum[line] = 0;
        ctl("lin", line).setVisible(true);
    }
    timer("Timerrespin").stop();
    for (int i = 1; i <= 6; ++i) ctl("Lineflash", i).setVisible(false);
    ui_.doevents();
    // During free spins the overlays stay, since timer4 keeps the standing wild cells shown on
    // them.
    if (s.freespins < 1) clearoverlays();
    ui_.doevents();
}

void Machine::clearoverlays() {
    for (int cell = 1; cell <= 15; ++cell) {
        auto& f = ctl("flasher", cell);
        f.setPicture({"ImageList1", 12});
        f.setVisible(false);
    }
}

void Machine::reelstep(int reel) {
    const bool freeSpin = s.freespins >= 1;
    const int weight = ev::kReelWeight[reel];

    // No stop is drawn here, so reelstop and reelpos of reels 1 and 5 keep their last values.
    if (freeSpin && (reel == 1 || reel == 5)) {
        // The wild reels stand still: all three cells count as wild for the ordinary symbols.
        for (int row = 0; row < 3; ++row) {
            const auto& rl = ev::kRowLines[reel][row];
            for (int i = 0; i < rl.count; ++i)
                for (int code = 1; code <= 10; ++code) s.sum(code)[rl.lines[i]] += weight;
        }
        return;
    }

    if (reel == 3) s.logotoss = static_cast<std::int16_t>(ui_.random().draw(2));
    // The stop shows strip positions stop to stop + 2, so the highest stop, 22, shows positions 22
    // to 24, the last one.
    int stop = ui_.random().draw(22);
    s.reelstop[reel] = static_cast<std::int16_t>(stop);
    s.reelpos[reel] = -stop * kCell;

    for (int row = 0; row < 3; ++row) {
        Symbol sym = ev::stripSymbol(reel, stop + row, freeSpin && reel >= 2 && reel <= 4);
        int cell = ev::kCellNumber[reel][row];
        const auto& rl = ev::kRowLines[reel][row];
        if (ev::isOrdinary(sym)) {
            for (int i = 0; i < rl.count; ++i) s.sum(static_cast<int>(sym))[rl.lines[i]] += weight;
        } else if (sym == Symbol::flag) {
            for (int i = 0; i < rl.count; ++i) {
                for (int code = 1; code <= 10; ++code) s.sum(code)[rl.lines[i]] += weight;
                s.flagsum[rl.lines[i]] += weight;
            }
            s.wildcell[reel] = static_cast<std::int16_t>(cell);
            ++s.wildreels;
        } else if (sym == Symbol::map) {
            ++s.scattercount;
            s.scattercell[reel] = static_cast<std::int16_t>(cell);
        } else if (reel <= 3 && (sym == Symbol::bell || (sym == Symbol::logo && reel == 3))) {
            s.jackpotcell[reel] = static_cast<std::int16_t>(cell);
            if (!s.freespinmode && (sym == Symbol::bell || s.logotoss == 1)) ++s.jackpotsymbols;
        }
    }
}

}  // namespace tornel::game
