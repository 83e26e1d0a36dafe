// The gamble's rules: the card drawn, what a call wins and the amount at risk after a win
// (plain functions; the only state is the random source they are given).
#pragma once

#include <cstdint>
#include <optional>

#include "engine/random.h"

namespace tornel::engine {

// The four aces by their card codes.
enum class Card { hearts = 1, clubs = 2, diamonds = 3, spades = 4 };

// A call on the next card: a colour pays twice the stake, a suit four times.
struct Call {
    enum Kind { red, black, suit } kind = red;
    Card card = Card::hearts;  // the suit called, for a suit

    static constexpr Call onSuit(Card c) { return {suit, c}; }
    bool operator==(const Call&) const = default;
};

inline constexpr bool isRed(Card c) {
    return c == Card::hearts || c == Card::diamonds;
}

// One card, each ace equally likely.
Card drawCard(Random& random);
bool callWins(Call call, Card card);
int factorOf(Call call);

// amount x factor, or nothing when the product leaves the 32-bit range the game keeps money in.
std::optional<std::int32_t> timesChecked(std::int32_t amount, int factor);

// The amount at risk after a winning call, or nothing when the raise cannot be held: the
// product leaves the 32-bit range, or the credit beside the amount at risk could not take it.
std::optional<std::int32_t> raisedStake(std::int32_t risk, Call call, std::int32_t creditBeside);

}  // namespace tornel::engine
