// The recall of one round as a plain value: what it bet, where the reels stopped, what each part
// of it paid, the gamble's cards and the credit around it; with its one-line stored form and
// its JSON line (plain values and functions; no state).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/evaluation.h"
#include "engine/features.h"
#include "engine/figures.h"
#include "engine/gamble.h"
#include "engine/jackpot.h"

namespace tornel::engine {

// The rounds kept beside each player record.
inline constexpr int kRecallRounds = 50;

// A line that paid: its number, the longest run on it and what it paid in cents.
struct RecallLine {
    int line = 0;
    int run = 0;
    std::int32_t pay = 0;
    bool operator==(const RecallLine&) const = default;
};

// One spin of the round as it stood: the paid spin, or a free spin of its series.
struct RecallSpin {
    std::array<std::int16_t, 6> stops{};  // reel 1 to 5; 0 for a wild reel that stood still
    bool freeSpin = false;
    std::vector<RecallLine> paid;
    std::int32_t scatter = 0;  // the maps' pay
    std::int32_t win = 0;      // lines and maps together
    bool operator==(const RecallSpin&) const = default;
};

// One card of the gamble played on the round's win.
struct RecallCard {
    Call call;
    Card card = Card::hearts;
    std::int32_t before = 0, after = 0;  // the amount at risk before and after; 0 after a loss
    bool won() const { return callWins(call, card); }
    bool operator==(const RecallCard&) const = default;
};

struct RecallRound {
    enum class Ended { open, played, settled };

    std::int64_t time = 0;  // seconds since 1970, UTC
    int player = 1;
    int lines = 25, coins = 1;
    std::int32_t bet = 0;
    RecallSpin spin;
    bool series = false;
    std::vector<RecallSpin> freeSpins;
    std::int32_t seriesTotal = 0;  // what take win paid for the series
    bool board = false;
    Multipliers multipliers{};  // per reel, 0 where no map stood
    std::int32_t multiplyPay = 0;
    bool jackpot = false;
    int tile = 0;  // 1 to 16, where the ball landed
    Jackpot kind = Jackpot::minor;
    std::int32_t prize = 0;
    std::vector<RecallCard> gamble;
    std::int32_t win = 0;  // everything the round paid into the credit, the gamble apart
    std::int32_t creditBefore = 0, creditAfter = 0;
    Ended ended = Ended::open;

    bool operator==(const RecallRound&) const = default;
};

// The recall of one spin that stands: its lines paid and the maps' pay.
RecallSpin recallSpin(const Outcome& o, const Evaluation& e, const Bet& bet, bool freeSpin);

// What a cell of the recalled spin shows: the symbol code at reel 1..5, row 0..2.
int recalledSymbol(const RecallSpin& s, int reel, int row);

// The stored form: one line of words, read back field by field. A line that is not whole gives
// no value, so one damaged round never spoils the others.
std::string recallText(const RecallRound& r);
std::optional<RecallRound> parseRecall(std::string_view text);

// The round as one JSON line, with the keys the history prints.
std::string recallJson(const RecallRound& r);

// Names in words.
const char* callName(Call c);
const char* cardName(Card c);

}  // namespace tornel::engine
