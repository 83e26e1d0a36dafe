#include "engine/evaluation.h"

#include <algorithm>

#include "engine/pay_table.h"

namespace tornel::engine {

namespace {
template <typename List>
bool listed(const List& list, int code) {
    return std::find(std::begin(list), std::end(list), code) != std::end(list);
}
}  // namespace

void evaluateLines(const Outcome& o, const Bet& bet, Evaluation& e) {
    for (int line = 1; line <= bet.lines; ++line) {
        for (const LinePay& pay : kPayTable) {
            const int code = o.sum(static_cast<int>(pay.symbol))[line];
            int kind = 0, multiple = 0;
            if (listed(kThreeCodes, code)) {
                kind = 3, multiple = pay.three;
            } else if (code == kFourCode) {
                kind = 4, multiple = pay.four;
            } else if (code == kFiveCode) {
                kind = 5, multiple = pay.five;
            } else if (pay.two > 0 && listed(kTwoCodes, code)) {
                // Two of a kind pays only where nothing longer paid on the line.
                if (e.linekind[line] > 2) continue;
                kind = 2, multiple = pay.two;
            }
            if (kind == 0) continue;
            e.win += multiple * bet.coins;
            e.linewon[line] = static_cast<std::int16_t>(line);
            e.linekind[line] = static_cast<std::int16_t>(kind);
        }
    }
}

std::int32_t scatterpay(int maps, std::int32_t totalBet) {
    return maps >= 2 && maps <= 5 ? kScatterPay[maps] * totalBet : 0;
}

Evaluation evaluate(const Outcome& o, const Bet& bet) {
    Evaluation e;
    e.win = scatterpay(o.scattercount, bet.coins * bet.lines);
    evaluateLines(o, bet, e);
    return e;
}

bool voided(const Outcome& o) {
    return o.scattercount >= 3 && o.wildreels >= 2;
}

bool winStands(Random& random, std::int32_t win, std::int32_t totalBet, int level) {
    const int r = random.draw(level < 1 ? 5 : level);
    return r == 1 || win <= 2 * totalBet;
}

}  // namespace tornel::engine
