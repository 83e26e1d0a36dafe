// The spin: outcomes drawn until one stands, the payout check, and the ledger's booking.
#include <gtest/gtest.h>

#include "engine/evaluation.h"
#include "engine/ledger.h"
#include "support/outcome_script.h"

namespace tornel::testing {
namespace {

// Outcomes at 25 lines x 1 coin, found by walking the strips.
constexpr Stops kNoWin{1, 1, 1, 1, 1};          // one map, nothing pays
// At 25 lines x 1 coin the bet is 25, so this 65 is above twice the bet (50). The cases below show
// that such a win needs a payout draw before it stands: a draw of 2 refuses it and a draw of 1
// lets it stand.
constexpr Stops kWin65{1, 1, 20, 13, 1};        // 65: more than twice the bet
// The case below scripts 0 as this outcome's payout draw. The outcome is redrawn without taking
// that draw, yet it still counts as an attempt.
constexpr Stops kMapsAndWilds{2, 7, 1, 5, 13};  // three maps and both wilds: void

TEST(Spin, DrawsAgainUntilAnOutcomeStands) {
    struct Case {
        const char* what;
        int level;
        // Each pair is fed to scriptOutcome in order. One pair is queued for every outcome the
        // spin is expected to draw.
        std::vector<std::pair<Stops, int>> script;  // outcomes and their payout draws
        // This is the stop on reel 4 of the outcome that stood: 13 for kWin65 and 1 for kNoWin. It
        // tells which scripted outcome the spin kept.
        std::int16_t shownReel4;
        std::int32_t win;
        // This counts calls of the first callback passed to spin, one for each outcome drawn.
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
        // All draws are queued before the spin. The check that remaining() is 0 afterwards shows
        // the spin used exactly the scripted draws, no more and no fewer.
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

// With one line and one coin the bet is 1. A win of 2 is exactly twice the bet and stands even
// with a payout draw of 5. A win of 3 is one cent more and goes through the draw.
TEST(Spin, TwiceTheBetAlwaysStandsAndOneCentMoreIsChecked) {
    // Line 1 only, 1 coin: a cockatoo pair pays 2; with a second map it pays 3.
    engine::ScriptedRandom r;
    scriptOutcome(r, {10, 4, 3, 1, 1}, 2, 5);
    EXPECT_EQ(engine::spin(r, {1, 1}, 5).evaluation.win, 2);
    // Here the draw of 2 refuses the win of 3, so the same stops are scripted again with a draw of
    // 1, which lets it stand.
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
    // Booking takes only the bet from the bank: 1000 - 25 = 975. The win of 65 goes to total but
    // reaches the bank only through payWin, giving 975 + 65 = 1040.
    ledger.bookSpin(25, 65);
    EXPECT_EQ(a.bank, 975);  // the win waits until it is shown
    EXPECT_EQ(a.wager, 25);
    EXPECT_EQ(a.games, 1);
    EXPECT_EQ(a.total, 65);
    ledger.payWin(65);
    EXPECT_EQ(a.bank, 1040);
    // An accepted insertion returns true and counts in both bank and amountinvested.
    EXPECT_TRUE(ledger.insert(5000));
    EXPECT_EQ(a.bank, 6040);
    EXPECT_EQ(a.amountinvested, 5000);

    ledger.growMeters();  // first up to their bases
    EXPECT_EQ((std::array{a.grand, a.major, a.minor}), (std::array{2000000, 200000, 2000}));
    ledger.growMeters();
    // From the bases, each later call adds 50 to grand, 30 to major and 20 to minor.
    EXPECT_EQ((std::array{a.grand, a.major, a.minor}), (std::array{2000050, 200030, 2020}));
}

// countSeries raises howmanyspins by one but leaves it at the int16 maximum once it gets there.
TEST(Ledger, SeriesWonStopAtTheLargestCount) {
    engine::Account a;
    engine::Ledger ledger(a);
    ledger.countSeries();
    EXPECT_EQ(a.howmanyspins, 1);
    a.howmanyspins = std::numeric_limits<std::int16_t>::max();
    ledger.countSeries();
    EXPECT_EQ(a.howmanyspins, std::numeric_limits<std::int16_t>::max());
}

TEST(Ledger, NothingWrapsAtTheLargestValue) {
    using engine::kLargest;
    struct Case {
        const char* what;
        engine::Account before;
        void (*book)(engine::Ledger&);
        engine::Account after;
    };
    auto acct = [](std::int32_t bank, std::int32_t invested, std::int32_t games, std::int32_t wager,
                   std::int32_t total, std::int32_t grand) {
        engine::Account a;
        a.bank = bank, a.amountinvested = invested, a.games = games, a.wager = wager;
        // Major and minor start at the bases the meters test shows. Only grand's limit is compared
        // below.
        a.total = total, a.grand = grand, a.major = 200000, a.minor = 2000;
        return a;
    };
    const Case cases[] = {
        {"a note that just fits", acct(kLargest - 5000, 0, 0, 0, 0, 0),
         [](engine::Ledger& l) { EXPECT_TRUE(l.insert(5000)); }, acct(kLargest, 5000, 0, 0, 0, 0)},
        {"a note one cent too many is refused", acct(kLargest - 4999, 7, 0, 0, 0, 0),
         [](engine::Ledger& l) { EXPECT_FALSE(l.insert(5000)); },
         acct(kLargest - 4999, 7, 0, 0, 0, 0)},
        {"money put in stops counting at the top", acct(0, kLargest - 10, 0, 0, 0, 0),
         [](engine::Ledger& l) { EXPECT_TRUE(l.insert(5000)); }, acct(5000, kLargest, 0, 0, 0, 0)},
        {"games, wager and total stop at the top",
         acct(500, 0, kLargest, kLargest - 10, kLargest - 1, 0),
         [](engine::Ledger& l) { l.bookSpin(25, 65); },
         acct(475, 0, kLargest, kLargest, kLargest, 0)},
        {"a win stops the credit at the top", acct(kLargest - 10, 0, 0, 0, 0, 0),
         [](engine::Ledger& l) { l.payWin(65); }, acct(kLargest, 0, 0, 0, 0, 0)},
        {"the grand meter stops at the top", acct(0, 0, 0, 0, 0, kLargest - 10),
         [](engine::Ledger& l) { l.growMeters(); }, acct(0, 0, 0, 0, 0, kLargest)},
        {"and stays there", acct(0, 0, 0, 0, 0, kLargest),
         [](engine::Ledger& l) { l.growMeters(); }, acct(0, 0, 0, 0, 0, kLargest)},
        {"a free spin bets nothing and its win counts up to the top",
         acct(500, 0, 3, 75, kLargest - 10, 0), [](engine::Ledger& l) { l.bookFreeSpin(65); },
         acct(500, 0, 3, 75, kLargest, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Account a = c.before;
        engine::Ledger ledger(a);
        c.book(ledger);
        // Major and minor are left out of the comparison.
        EXPECT_EQ((std::array{a.bank, a.amountinvested, a.games, a.wager, a.total, a.grand}),
                  (std::array{c.after.bank, c.after.amountinvested, c.after.games, c.after.wager,
                              c.after.total, c.after.grand}));
    }
}

}  // namespace
}  // namespace tornel::testing
