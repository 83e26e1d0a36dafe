// The recall of a round: what the engine notes of a round it plays, and the stored line read
// back.
#include "engine/recall.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/round.h"

namespace tornel::engine {
namespace {

// Rounds played from a fixed seed until one of the kind asked for comes up.
RecallRound playUntil(const std::function<bool(const RecallRound&)>& kind, Account& account) {
    SystemRandom random(7);
    for (int n = 0; n < 500000; ++n) {
        RecallRound r;
        r.time = 1765600000 + n;
        playPaidSpin(random, account, Bet{25, 2}, 5, &r);
        if (kind(r)) return r;
    }
    ADD_FAILURE() << "no such round in 500000";
    return {};
}

struct Kind {
    const char* name;
    std::function<bool(const RecallRound&)> is;
    friend void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }
};

class RecallKinds : public ::testing::TestWithParam<Kind> {};

TEST_P(RecallKinds, RoundTripsAndAddsUp) {
    Account account;
    account.bank = 1000000;
    account.grand = 2000000;
    account.major = 200000;
    account.minor = 2000;
    RecallRound r = playUntil(GetParam().is, account);
    r.ended = RecallRound::Ended::settled;
    r.player = 4;
    // What the credit shows after the round is what it had, less the bet, plus the win.
    EXPECT_EQ(r.creditAfter, account.bank);
    EXPECT_EQ(r.creditAfter - r.creditBefore, r.win - r.bet);
    // The parts add up to the win.
    std::int32_t lines = 0;
    for (const RecallLine& l : r.spin.paid) lines += l.pay;
    EXPECT_EQ(lines + r.spin.scatter, r.spin.win);
    std::int32_t parts = r.spin.win + r.multiplyPay + r.prize;
    if (r.series) {
        std::int32_t series = 2 * r.spin.win;
        for (const RecallSpin& s : r.freeSpins) series += s.win;
        EXPECT_EQ(series, r.seriesTotal);
        EXPECT_EQ(r.freeSpins.size(), 9u);
        parts = r.seriesTotal + r.prize;
    }
    EXPECT_EQ(parts, r.win);

    const std::string text = recallText(r);
    const auto back = parseRecall(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(*back, r) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, RecallKinds,
    ::testing::Values(
        Kind{"Loss", [](const RecallRound& r) { return r.win == 0; }},
        Kind{"Lines", [](const RecallRound& r) { return r.spin.paid.size() >= 2 && !r.series; }},
        Kind{"Maps", [](const RecallRound& r) { return r.spin.scatter > 0 && !r.board; }},
        Kind{"Series", [](const RecallRound& r) { return r.series; }},
        Kind{"Board", [](const RecallRound& r) { return r.board; }},
        Kind{"Jackpot", [](const RecallRound& r) { return r.jackpot; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Recall, GambleCardsRoundTripAndPrintInTheirOrder) {
    RecallRound r;
    r.time = 1765600000;
    r.bet = 25;
    r.spin.stops = {0, 1, 2, 3, 4, 5};
    r.gamble = {{Call{Call::black}, Card::spades, 40, 80},
                {Call::onSuit(Card::hearts), Card::clubs, 80, 0}};
    r.ended = RecallRound::Ended::played;
    const auto back = parseRecall(recallText(r));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, r);
    EXPECT_NE(recallJson(r).find(R"("gamble":[{"call":"black","card":"spades","result":"won"},)"
                                 R"({"call":"hearts","card":"clubs","result":"lost"}])"),
              std::string::npos)
        << recallJson(r);
}

TEST(Recall, DamagedLinesGiveNoRound) {
    RecallRound r;
    r.spin.stops = {0, 1, 2, 3, 4, 5};
    const std::string good = recallText(r);
    ASSERT_TRUE(parseRecall(good).has_value());
    for (const std::string& bad :
         {std::string(), good.substr(0, good.size() / 2), good + " win:x", "t:1 p:9 " + good,
          std::string("garbage"), good.substr(0, good.find(" end:"))})
        EXPECT_FALSE(parseRecall(bad).has_value()) << bad;
    // A word of a later kind is passed over.
    EXPECT_TRUE(parseRecall(good + " later:1").has_value());
}

}  // namespace
}  // namespace tornel::engine
