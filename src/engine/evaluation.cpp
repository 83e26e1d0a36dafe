/*
 * Scores an outcome at a bet. The scatter pay on the total bet comes first, then each played
 * line's pays, in coins. It also holds the void rule and the payout check that decide whether a
 * drawn outcome stands.
 */
#include "engine/evaluation.h"

namespace tornel::engine {

void evaluateLines(const Outcome& o, const Bet& bet, Evaluation& e) {
    for (int line = 1; line <= bet.lines; ++line) {
        linePays(o, line, [&](Symbol, int kind, int multiple) {
            // Several symbols can pay on one line; each adds to the win, and linekind keeps the
            // last run reported.
            e.win += multiple * bet.coins;
            e.linewon[line] = static_cast<std::int16_t>(line);
            e.linekind[line] = static_cast<std::int16_t>(kind);
        });
    }
}

std::int32_t scatterpay(int maps, std::int32_t totalBet) {
    // Three maps at 5 coins on 25 lines pay kScatterPay[3] times 125; counts outside 2 to 5 pay
    // nothing.
    return maps >= 2 && maps <= 5 ? kScatterPay[maps] * totalBet : 0;
}

Evaluation evaluate(const Outcome& o, const Bet& bet) {
    Evaluation e;
    e.win = scatterpay(o.scattercount, bet.coins * bet.lines);
    evaluateLines(o, bet, e);
    return e;
}

bool samePays(const Outcome& a, const Outcome& b) {
    return a.scattercount == b.scattercount && a.sums == b.sums;
}

bool voided(const Outcome& o) {
    return o.scattercount >= 3 && o.wildreels >= 2;
}

bool winStands(Random& random, std::int32_t win, std::int32_t totalBet, int level) {
    // The draw is taken even for a small win, so every outcome checked uses one draw. At level 3
    // with a total bet of 100, a win of 300 stands only on a draw of 1, while 200 always stands.
    const int r = random.draw(level < 1 ? 5 : level);
    return r == 1 || win <= 2 * totalBet;
}

}  // namespace tornel::engine
