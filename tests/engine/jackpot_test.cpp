// The jackpot's rules: the prize of each ring tile, the meter recognised by its value, and the
// booking of a prize.
#include "engine/jackpot.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/ledger.h"

namespace tornel::testing {
namespace {

using engine::Jackpot;

engine::Account meters(std::int32_t grand, std::int32_t major, std::int32_t minor) {
    engine::Account a;
    a.grand = grand;
    a.major = major;
    a.minor = minor;
    return a;
}

TEST(JackpotPrize, TilesPayTheirMeterAndEqualMetersAreRecognisedInTheGamesOrders) {
    struct Case {
        const char* what;
        engine::Account account;
        int position;
        std::int32_t prize;
        Jackpot banner, reset;
    };
    const Case cases[] = {
        {"tile 1 pays the minor", meters(3000000, 300000, 5000), 1, 5000, Jackpot::minor,
         Jackpot::minor},
        {"tile 4 pays the grand", meters(3000000, 300000, 5000), 4, 3000000, Jackpot::grand,
         Jackpot::grand},
        {"tile 7 pays the major", meters(3000000, 300000, 5000), 7, 300000, Jackpot::major,
         Jackpot::major},
        {"tile 16 pays the minor", meters(3000000, 300000, 5000), 16, 5000, Jackpot::minor,
         Jackpot::minor},
        // Two meters alike: the banner looks from the minor up, the reset from the grand down.
        {"major and minor alike, minor tile", meters(3000000, 300030, 300030), 1, 300030,
         Jackpot::minor, Jackpot::major},
        {"major and minor alike, major tile", meters(3000000, 300030, 300030), 13, 300030,
         Jackpot::minor, Jackpot::major},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::JackpotPrize p = engine::prizeAt(c.account, c.position);
        EXPECT_EQ(p.prize, c.prize);
        EXPECT_EQ(p.banner, c.banner);
        EXPECT_EQ(p.reset, c.reset);
    }
}

TEST(JackpotPrize, BookingPaysCountsTheTileAndResetsTheMeter) {
    engine::Account a = meters(3000000, 300000, 300000);
    a.bank = 100;
    a.jackpotbank = 7;
    a.total = 55;
    // A minor tile when the major holds the same value: the minor is counted, the major reset.
    engine::Ledger(a).payJackpot(Jackpot::minor, engine::prizeAt(a, 2));
    EXPECT_EQ(a.bank, 300100);
    EXPECT_EQ(a.jackpotbank, 300007);
    EXPECT_EQ(a.total, 55);  // jackpots are not counted as won by lines
    EXPECT_EQ(a.minorwon, 1);
    EXPECT_EQ(a.majorwon, 0);
    EXPECT_EQ(a.major, 200000);
    EXPECT_EQ(a.minor, 300000);
    EXPECT_EQ(a.grand, 3000000);

    // At the edges of the record's fields: the credit stops at its largest value and the count
    // stays at the largest 16-bit count.
    engine::Account full = meters(3000000, 300000, 5000);
    full.bank = engine::kLargest - 10;
    full.grandwon = std::numeric_limits<std::int16_t>::max();
    engine::Ledger(full).payJackpot(Jackpot::grand, engine::prizeAt(full, 4));
    EXPECT_EQ(full.bank, engine::kLargest);
    EXPECT_EQ(full.grandwon, std::numeric_limits<std::int16_t>::max());
    EXPECT_EQ(full.grand, 2000000);
}

}  // namespace
}  // namespace tornel::testing
