// The spin: outcomes drawn until one stands, the payout check, and the ledger's booking.
#include <gtest/gtest.h>

#include "engine/evaluation.h"
#include "engine/ledger.h"
#include "support/outcome_script.h"

namespace tornel::testing {
namespace {

// Outcomes at 25 lines x 1 coin, found by walking the strips.
constexpr Stops kNoWin{1, 1, 1, 1, 1};          // one map, nothing pays
constexpr Stops kWin65{1, 1, 20, 13, 1};        // 65: more than twice the bet
constexpr Stops kMapsAndWilds{2, 7, 1, 5, 13};  // three maps and both wilds: void

TEST(Spin, DrawsAgainUntilAnOutcomeStands) {
    struct Case {
        const char* what;
        int level;
        std::vector<std::pair<Stops, int>> script;  // outcomes and their payout draws
        std::int16_t shownReel4;
        std::int32_t win;
        int attempts;
    };
    const Case cases[] = {
        {"a loss always stands", 5, {{kNoWin, 5}}, 1, 0, 1},
        {"a big win refused, then a loss", 5, {{kWin65, 2}, {kNoWin, 3}}, 1, 0, 2},
        {"a big win allowed", 5, {{kWin65, 1}}, 13, 65, 1},
        {"level 2 refuses with a draw of 2", 2, {{kWin65, 2}, {kWin65, 1}}, 13, 65, 2},
        {"a void outcome takes no payout draw", 5, {{kMapsAndWilds, 0}, {kNoWin, 1}}, 1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::ScriptedRandom r;
        for (auto [stops, payout] : c.script) scriptOutcome(r, stops, 2, payout, c.level);
        int attempts = 0;
        auto spin = engine::spin(
            r, {25, 1}, c.level, {}, [&] { ++attempts; }, [] { return true; });
        EXPECT_TRUE(spin.stands);
        EXPECT_EQ(spin.outcome.stops[4], c.shownReel4);
        EXPECT_EQ(spin.evaluation.win, c.win);
        EXPECT_EQ(attempts, c.attempts);
        EXPECT_EQ(r.remaining(), 0u);
    }
}

TEST(Spin, TwiceTheBetAlwaysStandsAndOneCentMoreIsChecked) {
    // Line 1 only, 1 coin: a cockatoo pair pays 2; with a second map it pays 3.
    engine::ScriptedRandom r;
    scriptOutcome(r, {10, 4, 3, 1, 1}, 2, 5);
    EXPECT_EQ(engine::spin(r, {1, 1}, 5).evaluation.win, 2);
    scriptOutcome(r, {10, 4, 3, 5, 1}, 2, 2);
    scriptOutcome(r, {10, 4, 3, 5, 1}, 2, 1);
    EXPECT_EQ(engine::spin(r, {1, 1}, 5).evaluation.win, 3);
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(Spin, StopsWhenTheCallerEndsIt) {
    engine::ScriptedRandom r;
    scriptOutcome(r, kWin65, 2, 2);
    auto spin = engine::spin(
        r, {25, 1}, 5, {}, [] {}, [] { return false; });
    EXPECT_FALSE(spin.stands);
}

TEST(Ledger, BooksSpinsInsertionsAndMeters) {
    engine::Account a;
    a.bank = 1000;
    engine::Ledger ledger(a);
    ledger.bookSpin(25, 65);
    EXPECT_EQ(a.bank, 975);  // the win waits until it is shown
    EXPECT_EQ(a.wager, 25);
    EXPECT_EQ(a.games, 1);
    EXPECT_EQ(a.total, 65);
    ledger.payWin(65);
    EXPECT_EQ(a.bank, 1040);
    ledger.insert(5000);
    EXPECT_EQ(a.bank, 6040);
    EXPECT_EQ(a.amountinvested, 5000);

    ledger.growMeters();  // first up to their bases
    EXPECT_EQ((std::array{a.grand, a.major, a.minor}), (std::array{2000000, 200000, 2000}));
    ledger.growMeters();
    EXPECT_EQ((std::array{a.grand, a.major, a.minor}), (std::array{2000050, 200030, 2020}));
}

}  // namespace
}  // namespace tornel::testing
