// The reel features' chance steps and sums: multipliers and the free-spin draw.
#include "engine/features.h"

#include <gtest/gtest.h>

#include "support/outcome_script.h"

namespace tornel::engine {
namespace {

TEST(Multipliers, OneDrawOutOf25GivesTenFiveOrTwo) {
    struct Case {
        int draw, multiplier;
    };
    for (auto c : {Case{1, 10}, Case{2, 5}, Case{6, 5}, Case{7, 2}, Case{25, 2}})
        EXPECT_EQ(multiplierOf(c.draw), c.multiplier) << c.draw;
    int tens = 0, fives = 0, twos = 0;
    for (int d = 1; d <= kMultiplierDraw; ++d) {
        const int m = multiplierOf(d);
        tens += m == 10, fives += m == 5, twos += m == 2;
    }
    EXPECT_EQ(tens, 1);
    EXPECT_EQ(fives, 5);
    EXPECT_EQ(twos, 19);
}

TEST(Multipliers, DrawnForTheMapsOnlyFromTheLeft) {
    ScriptedRandom r;
    testing::scriptOutcome(r, {10, 1, 1, 1, 7});  // maps on reels 1, 3 and 5
    const Outcome o = drawOutcome(r, DrawMode{});
    ScriptedRandom m;
    m.pushDraw(7, 25);
    m.pushDraw(2, 25);
    m.pushDraw(1, 25);
    const Multipliers got = drawMultipliers(m, o);
    EXPECT_EQ(got, (Multipliers{0, 2, 0, 5, 0, 10}));
    EXPECT_EQ(m.remaining(), 0u);
    // 10 lines at 2 coins: 20 coins bet, times 2 + 5 + 2.
    EXPECT_EQ(multiplierWin(Bet{10, 2}, 9), 180);
}

TEST(FreeSpinDraw, SeriesSpinsTheFreeStripsWithoutJackpots) {
    EXPECT_FALSE(seriesDrawMode(0, false).freeSpin);
    EXPECT_TRUE(seriesDrawMode(0, false).jackpotsLive);
    // The spin that awards the series still draws as a paid one; the series' spins do not.
    EXPECT_TRUE(seriesDrawMode(kFreeSpins, true).freeSpin);
    EXPECT_FALSE(seriesDrawMode(kFreeSpins, true).jackpotsLive);
}

}  // namespace
}  // namespace tornel::engine
