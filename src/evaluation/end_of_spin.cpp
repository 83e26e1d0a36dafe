#include <array>

#include "evaluation/pay_table.h"
#include "game/machine.h"
#include "game/money.h"
#include "toolkit/random.h"

namespace tornel::game {

namespace ev = evaluation;

namespace {

// The win sound of a paid spin, by the win in cents: the first row whose limit is not below it.
struct WinSound {
    std::int32_t upTo;
    const char* sound;
};
constexpr std::array<WinSound, 12> kWinSounds{{
    {10, "RESOURCE_ID_105"},
    {21, "RESOURCE_ID_112"},
    {30, "RESOURCE_ID_117"},
    {40, "RESOURCE_ID_114"},
    {50, "RESOURCE_ID_115"},
    {100, "RESOURCE_ID_117"},
    {120, "RESOURCE_ID_118"},
    {150, "RESOURCE_ID_119"},
    {200, "RESOURCE_ID_120"},
    {300, "RESOURCE_ID_117"},
    {600, "RESOURCE_ID_122"},
    {750, "RESOURCE_ID_123"},
}};
constexpr const char* kBiggestWinSound = "RESOURCE_ID_126";

}  // namespace

const char* winsoundof(std::int32_t win) {
    if (win <= 0) return nullptr;
    for (const auto& w : kWinSounds)
        if (win <= w.upTo) return w.sound;
    return kBiggestWinSound;
}

void Machine::evaluatespin() {
    ui_.doevents();
    if (s.reelspeed == 0) s.reelspeed = 1;
    if (!s.freespinmode) s.freespintotal = 0;
    s.spinwin = 0;
    s.riskamount = 0;
    s.linewon.fill(0);
    s.linekind.fill(0);

    const std::int32_t bet = s.coinsperline * s.linesplayed;
    if (s.scattercount >= 2 && s.scattercount <= 5)
        s.spinwin += ev::kScatterPay[s.scattercount] * bet;
    evaluatelines();
    if (s.spinwin > 0) s.counterstep = 1;

    // Two features at once are never shown: the outcome is drawn again.
    if (s.scattercount >= 3 && s.wildreels >= 2) {
        s.spinwin = 0;
        s.scattercount = 0;
        s.wildreels = 0;
        regenerate_ = true;
        return;
    }

    // Booking, then the payout check: a win above twice the bet stands one time in
    // `machinepay`, otherwise it is undone and the spin played again.
    const int level = s.machinepay < 1 ? 5 : s.machinepay;
    if (!s.freespinmode) {
        s.total += s.spinwin;
        s.wager += bet;
        s.games += 1;
        s.bank -= bet;
        int r = ui_.random().draw(level);
        if (r != 1 && s.spinwin > 2 * bet) {
            s.wager -= bet;
            s.total -= s.spinwin;
            s.bank += bet;
            s.games -= 1;
            s.spinwin = 0;
            s.scattercount = 0;
            s.wildreels = 0;
            regenerate_ = true;
            return;
        }
    } else {
        s.total += s.spinwin;
        int r = ui_.random().draw(level);
        if (r != 1 && s.spinwin > 2 * bet) {
            s.total -= s.spinwin;
            s.spinwin = 0;
            s.scattercount = 0;
            regenerate_ = true;
            return;
        }
    }

    if (s.freespins > 1)
        spinfreereels();
    else
        spinreels();
    timer("tmrtick").start();
    if (s.freespinmode) return;

    if (s.soundonoff == -1)
        if (const char* sound = winsoundof(s.spinwin)) playsound(sound);

    ui_.doevents();
    // The logo on reel 3 lights up as a bell when its toss made it live.
    if (int cell = s.jackpotcell[3]; cell >= 7 && cell <= 9) {
        auto& f = ctl("flasher", cell);
        f.setPicture({"morphing", s.logotoss == 1 ? 1 : 8});
        f.setVisible(true);
    }

    timer("tmrtick").start();
    s.autopause = 15;
    if (s.spinwin > 0) timer("tmrlineflash").start();
    for (int line = 1; line <= s.linesplayed; ++line) {
        if (s.linekind[line] >= 2) {
            timer("tmrlineflash").start();
            if (s.flagsum[line] >= 1) timer("Timer4").start();
        }
    }
    closepaidspin();
}

void Machine::closepaidspin() {
    growjackpots();
    s.bank += s.spinwin;
    if (s.spinwin > 0) {
        timer("Timerwincounter").start();
    } else {
        ctl("LABWIN").setCaption("    No Win");
        ctl("lblwin").setCaption("");
    }
    if (s.spinwin > 0 && s.freespins < 1 && s.autoplaymode == 0)
        ctl("doublebutton").setEnabled(true);
    tornel_.setKeyPreview(true);
    s.ticks = 0;
    ctl("btnoptions").setEnabled(true);
    // The settled spin reaches the disk at once: a player cut off now keeps this credit.
    saverecord();
}

}  // namespace tornel::game
