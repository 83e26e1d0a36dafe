/*
 * Pays the played lines from the per-symbol accumulators that the outcome chain fills. Each
 * pay-table entry reads its symbol's accumulator on the line and matches the value against the
 * codes for three, four, five and two of a kind. It adds the matched multiple times the coins per
 * line to spinwin, and marks the line in linewon and linekind.
 */
#include <algorithm>

#include "evaluation/pay_table.h"
#include "game/machine.h"

namespace tornel::game {

namespace ev = evaluation;

void Machine::evaluatelines() {
    const int coins = s.coinsperline;
    // The loop drives the shared linecursor, which is left at linesplayed + 1 when it ends.
    for (s.linecursor = 1; s.linecursor <= s.linesplayed; ++s.linecursor) {
        const int line = s.linecursor;
        for (const ev::LinePay& pay : ev::kPayTable) {
            const int code = s.sum(static_cast<int>(pay.symbol))[line];
            int kind = 0, multiple = 0;
            if (std::find(std::begin(ev::kThreeCodes), std::end(ev::kThreeCodes), code) !=
                std::end(ev::kThreeCodes)) {
                kind = 3, multiple = pay.three;
            } else if (code == ev::kFourCode) {
                kind = 4, multiple = pay.four;
            } else if (code == ev::kFiveCode) {
                kind = 5, multiple = pay.five;
            } else if (pay.two > 0 && std::find(std::begin(ev::kTwoCodes), std::end(ev::kTwoCodes),
                                                code) != std::end(ev::kTwoCodes)) {
                // Two of a kind pays only where nothing longer paid on the line.
                if (s.linekind[line] > 2) continue;
                kind = 2, multiple = pay.two;
            }
            if (kind == 0) continue;
            // For example, a multiple of 10 at 2 coins per line adds 20; several pay-table entries
            // can pay on one line.
            s.spinwin += multiple * coins;
            s.linewon[line] = static_cast<std::int16_t>(line);
            s.linekind[line] = static_cast<std::int16_t>(kind);
        }
    }
}

}  // namespace tornel::game
