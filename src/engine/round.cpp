#include "engine/round.h"

#include "engine/ending.h"
#include "engine/features.h"

namespace tornel::engine {

RoundResult playPaidSpin(Random& random, Account& account, const Bet& bet, int level,
                         RecallRound* recall) {
    Ledger ledger(account);
    RoundResult r;
    r.bet = bet.total();
    const std::int32_t creditBefore = account.bank;
    const Spin paid = spin(random, bet, level);
    const Outcome& o = paid.outcome;
    const std::int32_t win = paid.evaluation.win;
    r.lines = win;
    ledger.bookSpin(r.bet, win);
    if (recall) {
        recall->lines = bet.lines;
        recall->coins = bet.coins;
        recall->bet = r.bet;
        recall->spin = recallSpin(o, paid.evaluation, bet, false);
        recall->creditBefore = creditBefore;
    }

    // The ball takes its start as the jackpot begins, before anything else of the spin.
    const PaidSpinEnding ending = endingOf(o);
    const bool jackpot = ending.jackpot;
    if (jackpot) drawBallStart(random);

    if (ending.ending == Ending::series) {
        // The series total starts at twice the entering win; the free spins add theirs, and take
        // win credits the whole. The meters do not grow for a series.
        r.series = true;
        ledger.countSeries();
        ledger.countWon(win);
        std::int32_t total = seriesStartTotal(win);
        for (int played = 1; played < kFreeSpins; ++played) {
            const Spin free = spin(random, bet, level, seriesDrawMode(kFreeSpins, true));
            ledger.bookFreeSpin(free.evaluation.win);
            if (recall)
                recall->freeSpins.push_back(recallSpin(free.outcome, free.evaluation, bet, true));
            total = addCapped(total, free.evaluation.win);
        }
        r.freeSpins = total - win;
        ledger.payWin(total);
        if (recall) recall->seriesTotal = total;
    } else if (ending.ending == Ending::board) {
        // The multipliers are drawn as the board opens; the spin's win and the board's are paid
        // together, and the meters do not grow.
        r.board = true;
        int sum = 0;
        const Multipliers drawn = drawMultipliers(random, o);
        for (int m : drawn) sum += m;
        r.multiply = multiplierWin(bet, sum);
        ledger.countWon(r.multiply);
        if (recall) {
            recall->multipliers = drawn;
            recall->multiplyPay = r.multiply;
        }
        ledger.payWin(addCapped(win, r.multiply));
    } else {
        if (ending.growMeters) ledger.growMeters();
        ledger.payWin(win);
    }

    if (jackpot) {
        const int stop = drawBallStop(random);
        r.jackpotWon = true;
        r.jackpotKind = ringTile(stop).prize;
        const JackpotPrize prize = prizeAt(account, stop);
        r.jackpot = prize.prize;
        ledger.payJackpot(r.jackpotKind, prize);
        if (recall) {
            recall->tile = stop;
            recall->kind = r.jackpotKind;
            recall->prize = r.jackpot;
        }
    }
    if (recall) {
        recall->series = r.series;
        recall->board = r.board;
        recall->jackpot = r.jackpotWon;
        recall->win = addCapped(addCapped(addCapped(r.lines, r.freeSpins), r.multiply), r.jackpot);
        recall->creditAfter = account.bank;
    }
    return r;
}

}  // namespace tornel::engine
