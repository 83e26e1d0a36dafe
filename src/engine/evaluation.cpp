#include "engine/evaluation.h"

#include <array>

#include "engine/pay_table.h"

namespace tornel::engine {

namespace {
// The run each line match code pays as (3, 4 or 5 reels, 2 for the two-of-a-kind codes), or 0
// for a code that pays nothing: one look-up per symbol and line instead of searching the lists.
constexpr int kLargestCode = 63;
constexpr std::array<std::int8_t, kLargestCode + 1> kRunOfCode = [] {
    std::array<std::int8_t, kLargestCode + 1> runs{};
    for (int c : kThreeCodes) runs[c] = 3;
    runs[kFourCode] = 4;
    runs[kFiveCode] = 5;
    for (int c : kTwoCodes) runs[c] = 2;
    return runs;
}();
}  // namespace

void evaluateLines(const Outcome& o, const Bet& bet, Evaluation& e) {
    for (int line = 1; line <= bet.lines; ++line) {
        for (const LinePay& pay : kPayTable) {
            const int code = o.sum(static_cast<int>(pay.symbol))[line];
            const int kind = code >= 0 && code <= kLargestCode ? kRunOfCode[code] : 0;
            if (kind == 0) continue;
            int multiple = kind == 3 ? pay.three : kind == 4 ? pay.four : pay.five;
            if (kind == 2) {
                // Two of a kind pays only where nothing longer paid on the line.
                if (pay.two == 0 || e.linekind[line] > 2) continue;
                multiple = pay.two;
            }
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

bool samePays(const Outcome& a, const Outcome& b) {
    return a.scattercount == b.scattercount && a.sums == b.sums;
}

bool voided(const Outcome& o) {
    return o.scattercount >= 3 && o.wildreels >= 2;
}

bool winStands(Random& random, std::int32_t win, std::int32_t totalBet, int level) {
    const int r = random.draw(level < 1 ? 5 : level);
    return r == 1 || win <= 2 * totalBet;
}

}  // namespace tornel::engine
