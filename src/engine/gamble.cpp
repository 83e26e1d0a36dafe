/*
 * The gamble's card draw, what a call wins, and the overflow checks that decide whether a winning
 * call's raised stake can still be held beside the credit; apart from the random source, the
 * functions are pure.
 */
#include "engine/gamble.h"

#include <limits>

#include "engine/ledger.h"

namespace tornel::engine {

Card drawCard(Random& random) {
    // A draw of 4 gives 1 to 4, which are exactly the card codes hearts to spades.
    return static_cast<Card>(random.draw(4));
}

bool callWins(Call call, Card card) {
    switch (call.kind) {
        case Call::red:
            return isRed(card);
        case Call::black:
            return !isRed(card);
        case Call::suit:
            break;
    }
    // Only a suit call reaches here, and it wins only on the exact card called.
    return call.card == card;
}

int factorOf(Call call) {
    return call.kind == Call::suit ? 4 : 2;
}

std::optional<std::int32_t> timesChecked(std::int32_t amount, int factor) {
    // The product is formed in 64 bits so it cannot overflow before the check; e.g. 1,500,000,000
    // × 2 is 3,000,000,000, above the 32-bit maximum, so nothing is returned.
    const std::int64_t product = static_cast<std::int64_t>(amount) * factor;
    if (product > std::numeric_limits<std::int32_t>::max() ||
        product < std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    return static_cast<std::int32_t>(product);
}

std::optional<std::int32_t> raisedStake(std::int32_t risk, Call call, std::int32_t creditBeside) {
    auto raised = timesChecked(risk, factorOf(call));
    // The raised amount must also fit beside the credit: creditBeside plus raised may not pass
    // kLargest.
    if (!raised || creditBeside > kLargest - *raised) return std::nullopt;
    return raised;
}

}  // namespace tornel::engine
