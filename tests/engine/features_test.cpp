// The reel features' chance steps and sums: multipliers and the free-spin draw.
#include "engine/features.h"

#include <gtest/gtest.h>

#include "engine/ending.h"
#include "support/outcome_script.h"

namespace tornel::engine {
namespace {

// How a paid spin closes: a series before the board, the meters growing only for a plain spin,
// the jackpot beside any ending. The machine and the simulator both follow this one decision.
TEST(PaidSpinEnding, SeriesBeforeBoardMetersOnlyWhenPlain) {
    struct Case {
        std::int16_t wildreels, scatters, jackpotsymbols;
        Ending ending;
        bool grow, jackpot;
    };
    for (auto c :
         {Case{0, 0, 0, Ending::plain, true, false}, Case{1, 2, 2, Ending::plain, true, false},
          Case{0, 3, 0, Ending::board, false, false}, Case{2, 0, 0, Ending::series, false, false},
          Case{2, 4, 3, Ending::series, false, true}, Case{0, 5, 3, Ending::board, false, true},
          Case{0, 0, 3, Ending::plain, true, true}}) {
        Outcome o;
        o.wildreels = c.wildreels;
        o.scattercount = c.scatters;
        o.jackpotsymbols = c.jackpotsymbols;
        const PaidSpinEnding e = endingOf(o);
        EXPECT_EQ(e.ending, c.ending) << c.wildreels << " " << c.scatters;
        EXPECT_EQ(e.growMeters, c.grow) << c.wildreels << " " << c.scatters;
        EXPECT_EQ(e.jackpot, c.jackpot) << c.jackpotsymbols;
    }
    EXPECT_EQ(seriesStartTotal(25), 50);
    EXPECT_EQ(seriesStartTotal(kLargest), kLargest);  // the total stops at the largest amount
}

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
