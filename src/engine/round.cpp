#include "engine/round.h"

#include "engine/features.h"

namespace tornel::engine {

RoundResult playPaidSpin(Random& random, Account& account, const Bet& bet, int level) {
    Ledger ledger(account);
    RoundResult r;
    r.bet = bet.total();
    const Spin paid = spin(random, bet, level);
    const Outcome& o = paid.outcome;
    const std::int32_t win = paid.evaluation.win;
    r.lines = win;
    ledger.bookSpin(r.bet, win);

    // The ball takes its start as the jackpot begins, before anything else of the spin.
    const bool jackpot = o.jackpotsymbols > 2;
    if (jackpot) drawBallStart(random);

    if (o.wildreels > 1) {
        // The series total starts at twice the entering win; the free spins add theirs, and take
        // win credits the whole. The meters do not grow for a series.
        r.series = true;
        ledger.countSeries();
        ledger.countWon(win);
        std::int32_t total = addCapped(win, win);
        for (int played = 1; played < kFreeSpins; ++played) {
            const Spin free = spin(random, bet, level, seriesDrawMode(kFreeSpins, true));
            ledger.bookFreeSpin(free.evaluation.win);
            total = addCapped(total, free.evaluation.win);
        }
        r.freeSpins = total - win;
        ledger.payWin(total);
    } else if (o.scattercount > 2) {
        // The multipliers are drawn as the board opens; the spin's win and the board's are paid
        // together, and the meters do not grow.
        r.board = true;
        int sum = 0;
        for (int m : drawMultipliers(random, o)) sum += m;
        r.multiply = multiplierWin(bet, sum);
        ledger.countWon(r.multiply);
        ledger.payWin(addCapped(win, r.multiply));
    } else {
        ledger.growMeters();
        ledger.payWin(win);
    }

    if (jackpot) {
        const int stop = drawBallStop(random);
        r.jackpotWon = true;
        r.jackpotKind = ringTile(stop).prize;
        const JackpotPrize prize = prizeAt(account, stop);
        r.jackpot = prize.prize;
        ledger.payJackpot(r.jackpotKind, prize);
    }
    return r;
}

}  // namespace tornel::engine
