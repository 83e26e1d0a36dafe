// Credit and bets: the credit meters, coins, notes and the choice of lines.
#include "machine/credit.h"

#include "engine/bet_table.h"
#include "machine/free_spins.h"
#include "machine/line_flash.h"
#include "machine/money.h"
#include "machine/record_store.h"

namespace tornel::machine {

namespace {
constexpr int kCoinTicks = 30;          // one press of the coins button runs 3 s
constexpr std::int32_t kCoinStep = 25;  // cents the meters count up on every second tick
constexpr std::int32_t kNote = 5000;    // cents added by one note
// Cents one press of the coins button puts in: a step on every second tick but the last.
constexpr std::int32_t kCoinInsertion = (kCoinTicks - 1) / 2 * kCoinStep;

constexpr const char* kCreditFull =
    "Your credit cannot take any more money. Play some of it before you put more in.";
}  // namespace

CreditAndBets::CreditAndBets(Context& c, RecordStore& record, LineFlash& lineflash,
                             FreeSpins& freespins)
    : c_(c),
      record_(record),
      lineflash_(lineflash),
      freespins_(freespins),
      tmrcoins_(c.ui.createTimer("tmrcoins", 100)) {
    auto& w = c_.w;
    tmrcoins_.onTick = [this] { tmrcoins(); };
    for (int i = 1; i <= 5; ++i)
        w.payline(i).onMouseDown = [this, i](const toolkit::MouseArgs&) { paylinemousedown(i); };
    w.coinsin->onMouseDown = [this](const toolkit::MouseArgs&) { coinsinmousedown(); };
    w.notes->onMouseDown = [this](const toolkit::MouseArgs&) { notesmousedown(); };
}

std::int32_t CreditAndBets::shownbank() const {
    // Money booked that the meters do not show yet: coins still counting up, the amount at risk
    // in the gamble, a jackpot prize until its show ends.
    return c_.s.bank - c_.s.bet.coinpending - c_.s.gamble.held() - c_.s.jackpot.prizeunshown;
}

void CreditAndBets::showcredit() {
    const std::int32_t shown = shownbank();
    c_.w.PANELBANK->setCaption(std::to_string(shown));
    c_.w.Lblcredit->setCaption(moneytext(shown));
}

void CreditAndBets::coinsinmousedown() {
    c_.w.coinsin->setVisible(false);
    if (tmrcoins_.enabled()) return;  // a press during the count-up puts nothing in
    // The whole insertion is the player's from the press: booked and on disk before the meters
    // count it up, so neither an exit nor a kill during the count-up loses any of it.
    if (!c_.ledger().insert(kCoinInsertion)) {
        refusemoney();
        return;
    }
    c_.s.bet.coinpending = kCoinInsertion;
    record_.saverecord();
    tmrcoins_.start();
}

void CreditAndBets::refusemoney() {
    c_.ui.messageBox(kCreditFull, "Tornelslots", toolkit::MsgIcon::Exclamation,
                     toolkit::MsgButtons::Ok);
}

void CreditAndBets::tmrcoins() {
    auto& w = c_.w;
    auto& b = c_.s.bet;
    lineflash_.stop();
    if (++b.cointicks >= kCoinTicks) {
        tmrcoins_.stop();
        b.cointicks = 0;
        b.coinphase = 0;
        b.coinpending = 0;
        w.dollar1->setVisible(false);
        w.halfcoin1->setVisible(false);
        return;
    }
    b.coinphase = static_cast<std::int16_t>(b.coinphase % 2 + 1);
    w.autoplayon->setEnabled(true);
    if (b.coinphase == 1) {
        w.dollar1->setVisible(true);
        w.halfcoin1->setVisible(false);
        return;
    }
    c_.sounds.play(Sound::coin);
    w.dollar1->setVisible(false);
    w.halfcoin1->setVisible(true);
    w.pannomoney->setVisible(false);
    b.coinpending -= kCoinStep;
    showcredit();
    w.tornel.setKeyPreview(true);
}

void CreditAndBets::settlecoins() {
    auto& b = c_.s.bet;
    if (!tmrcoins_.enabled() && b.coinpending == 0) return;
    tmrcoins_.stop();
    b.cointicks = 0;
    b.coinphase = 0;
    b.coinpending = 0;
    c_.w.dollar1->setVisible(false);
    c_.w.halfcoin1->setVisible(false);
    showcredit();
}

void CreditAndBets::notesmousedown() {
    auto& w = c_.w;
    w.notes->setVisible(false);
    if (freespins_.playing()) return;  // no money during a free-spin series
    if (!c_.ledger().insert(kNote)) {
        refusemoney();
        return;
    }
    c_.sounds.play(Sound::click);
    w.pannomoney->setVisible(false);
    showcredit();
    w.tornel.setKeyPreview(true);
    w.autoplayon->setEnabled(true);
    record_.saverecord();
}

void CreditAndBets::paylinemousedown(int index) {
    auto& w = c_.w;
    auto& b = c_.s.bet;
    b.linesplayed = static_cast<std::int16_t>(engine::kLinesOfButton[index]);
    w.payline(index).setVisible(false);
    for (int line = 1; line <= 25; ++line)
        w.lin(line).setPicture({"linepics", line > b.linesplayed ? line + 25 : line});
    w.lin(26).setPicture({"linepics", 1});
    for (int cell = 1; cell <= 15; ++cell) w.flasher(cell).setVisible(false);
}

std::int32_t CreditAndBets::totalbet() const {
    return engine::Bet{c_.s.bet.linesplayed, c_.s.bet.coinsperline}.total();
}

}  // namespace tornel::machine
