/*
 * Takes in credit and sets the number of lines played. A coins press starts tmrcoins, which
 * alternates the dollar and half-coin pictures and adds kCoinStep on every second tick until tick
 * 30, then saves the record. From zero ticks that is ticks 2 to 28, so 14 × 25 = 350 cents a
 * press. A notes press adds kNote at once, except during a free-spin series.
 */
#include "game/bet_table.h"
#include "game/machine.h"
#include "game/money.h"

namespace tornel::game {

namespace {
constexpr int kCoinTicks = 30;          // one press of the coins button runs 3 s
constexpr std::int32_t kCoinStep = 25;  // cents added on every second tick
constexpr std::int32_t kNote = 5000;    // cents added by one note
}  // namespace

void Machine::showcredit() {
    ctl("PANELBANK").setCaption(std::to_string(s.bank));
    ctl("Lblcredit").setCaption(moneytext(s.bank));
}

void Machine::coinsinmousedown() {
    ctl("coinsin").setVisible(false);
    timer("tmrcoins").start();
}

void Machine::tmrcoins() {
    timer("tmrlineflash").stop();
    if (++s.cointicks >= kCoinTicks) {
        timer("tmrcoins").stop();
        s.cointicks = 0;
        s.coinphase = 0;
        ctl("dollar1").setVisible(false);
        ctl("halfcoin1").setVisible(false);
        // The inserted money is the player's: keep it on disk at once.
        saverecord();
        return;
    }
    s.coinphase = static_cast<std::int16_t>(s.coinphase % 2 + 1);
    ctl("autoplayon").setEnabled(true);
    if (s.coinphase == 1) {
        ctl("dollar1").setVisible(true);
        ctl("halfcoin1").setVisible(false);
        return;
    }
    // A soundonoff of -1 means sound on.
    if (s.soundonoff == -1) playsound("RESOURCE_ID_102");
    ctl("dollar1").setVisible(false);
    ctl("halfcoin1").setVisible(true);
    ctl("pannomoney").setVisible(false);
    s.bank += kCoinStep;
    s.amountinvested += kCoinStep;
    showcredit();
    tornel_.setKeyPreview(true);
}

void Machine::notesmousedown() {
    ctl("notes").setVisible(false);
    if (s.freespinmode) return;  // no money during a free-spin series
    if (s.soundonoff == -1) playsound("RESOURCE_ID_130");
    s.bank += kNote;
    ctl("pannomoney").setVisible(false);
    s.amountinvested += kNote;
    showcredit();
    tornel_.setKeyPreview(true);
    ctl("autoplayon").setEnabled(true);
    saverecord();
}

void Machine::paylinemousedown(int index) {
    s.linesplayed = static_cast<std::int16_t>(kLinesOfButton[index]);
    ctl("payline", index).setVisible(false);
    for (int line = 1; line <= 25; ++line)
        ctl("lin", line).setPicture({"linepics", line > s.linesplayed ? line + 25 : line});
    ctl("lin", 26).setPicture({"linepics", 1});
    // All 15 cell overlays are hidden, so no presentation from the last spin stays on the reels.
    for (int cell = 1; cell <= 15; ++cell) ctl("flasher", cell).setVisible(false);
}

}  // namespace tornel::game
