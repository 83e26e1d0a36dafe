// What an outcome pays at a bet, and the spin that draws until an outcome stands (plain
// functions; the only state is the random source they are given).
#pragma once

#include <array>
#include <cstdint>

#include "engine/outcome.h"
#include "engine/pay_table.h"

namespace tornel::engine {

struct Bet {
    int lines = 25;  // 1, 5, 10, 15 or 25
    int coins = 1;   // coins per line
    // 16-bit arithmetic in the game; at most 20 x 25 = 500.
    std::int32_t total() const { return static_cast<std::int16_t>(coins * lines); }
};

struct Evaluation {
    std::int32_t win = 0;  // cents
    Lines linewon{};       // the line's own number where it pays
    Lines linekind{};      // 2 to 5: the run that pays on the line
};

// The run a line match code pays as (3, 4 or 5 reels, 2 for the two-of-a-kind codes), or 0 for a
// code that pays nothing: one look-up per symbol and line instead of searching the lists.
inline constexpr int kLargestCode = 63;
inline constexpr std::array<std::int8_t, kLargestCode + 1> kRunOfCode = [] {
    std::array<std::int8_t, kLargestCode + 1> runs{};
    for (int c : kThreeCodes) runs[c] = 3;
    runs[kFourCode] = 4;
    runs[kFiveCode] = 5;
    for (int c : kTwoCodes) runs[c] = 2;
    return runs;
}();
constexpr int runOfCode(int code) {
    return code >= 0 && code <= kLargestCode ? kRunOfCode[code] : 0;
}

// What one line pays, in multiples of the coins per line: `pays(symbol, run, multiple)` is called
// for each symbol of the pay table that pays on the line, in the table's order. Two of a kind
// pays only where nothing longer paid on the line before it.
template <typename Pays>
void linePays(const Outcome& o, int line, Pays&& pays) {
    int paidRun = 0;  // the run that paid last on the line
    for (const LinePay& pay : kPayTable) {
        const int kind = runOfCode(o.sum(static_cast<int>(pay.symbol))[line]);
        if (kind == 0) continue;
        int multiple = kind == 3 ? pay.three : kind == 4 ? pay.four : pay.five;
        if (kind == 2) {
            if (pay.two == 0 || paidRun > 2) continue;
            multiple = pay.two;
        }
        paidRun = kind;
        pays(pay.symbol, kind, multiple);
    }
}

// Line pays of the played lines.
void evaluateLines(const Outcome& o, const Bet& bet, Evaluation& e);
// The scatter pay of two to five maps anywhere, in multiples of the total bet.
std::int32_t scatterpay(int maps, std::int32_t totalBet);
// The maps and then the lines.
Evaluation evaluate(const Outcome& o, const Bet& bet);
// Whether two outcomes pay alike at every bet: the evaluation reads only the line sums and the
// number of maps.
bool samePays(const Outcome& a, const Outcome& b);
// Two features at once (three maps and both wilds) are never shown: the outcome is void.
bool voided(const Outcome& o);
// The payout check: a win above twice the bet stands one time in `level` (5, 3 or 2; 0 is
// taken as 5), by one draw that every outcome not void takes.
bool winStands(Random& random, std::int32_t win, std::int32_t totalBet, int level);

struct Spin {
    Outcome outcome;
    Evaluation evaluation;
    bool stands = false;  // false only when the caller stopped the drawing
};

// Draws outcomes until one stands. `beforeDraw()` runs before every draw; `goOn()` is asked
// after an outcome that did not stand, and false ends the spin without one.
template <typename BeforeDraw, typename GoOn>
Spin spin(Random& random, const Bet& bet, int level, DrawMode mode, BeforeDraw&& beforeDraw,
          GoOn&& goOn) {
    Spin s;
    for (;;) {
        beforeDraw();
        s.outcome = drawOutcome(random, mode);
        s.evaluation = evaluate(s.outcome, bet);
        if (!voided(s.outcome) &&
            winStands(random, s.evaluation.win, bet.coins * bet.lines, level)) {
            s.stands = true;
            return s;
        }
        if (!goOn()) return s;
    }
}

inline Spin spin(Random& random, const Bet& bet, int level, DrawMode mode = {}) {
    return spin(
        random, bet, level, mode, [] {}, [] { return true; });
}

}  // namespace tornel::engine
