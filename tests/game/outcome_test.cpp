// The outcome chain: stops, accumulators and the records of the special symbols.
#include "support/spin_fixture.h"

namespace tornel::testing {
namespace {

class OutcomeTest : public SpinTest {
protected:
    // Resets and draws the given reels only, as the chain does before the evaluation.
    void draw(std::array<int, 6> stops, int logotoss = 2) {
        machine->spinreset();
        for (int reel = 1; reel <= 5; ++reel) {
            if (stops[reel] == 0) continue;
            if (s().freespins >= 1 && (reel == 1 || reel == 5)) {
                machine->reelstep(reel);  // the wild reels do not draw
                continue;
            }
            if (reel == 3) platform.random_.pushDraw(logotoss, 2);
            platform.random_.pushDraw(stops[reel], 22);
            machine->reelstep(reel);
        }
    }
};

TEST_F(OutcomeTest, StopsGiveTheirRestTops) {
    draw({0, 1, 22, 0, 0, 0});
    EXPECT_EQ(s().reelstop[1], 1);
    EXPECT_EQ(s().reelpos[1], -1875);
    EXPECT_EQ(s().reelpos[2], -22 * 1875);
}

TEST_F(OutcomeTest, WildOnReelOneCountsForEveryOrdinarySymbol) {
    draw({0, 2, 0, 0, 0, 0});  // flag at the bottom of reel 1
    EXPECT_EQ(s().wildcell[1], 3);
    EXPECT_EQ(s().wildreels, 1);
    for (int line : {3, 5, 7, 13, 16, 19, 25}) {
        for (int code = 1; code <= 10; ++code) EXPECT_EQ(s().sum(code)[line], 8) << line;
        EXPECT_EQ(s().flagsum[line], 8);
    }
    EXPECT_EQ(s().flagsum[1], 0);
}

TEST_F(OutcomeTest, BothWildsMarkTheirLines) {
    draw({0, 2, 0, 0, 0, 13});
    EXPECT_EQ(s().wildcell[5], 15);
    EXPECT_EQ(s().wildreels, 2);
    for (int line : {3, 5, 7, 13, 16, 19}) EXPECT_EQ(s().flagsum[line], 28) << line;
    EXPECT_EQ(s().flagsum[25], 8);
    EXPECT_EQ(s().flagsum[24], 20);
}

TEST_F(OutcomeTest, LogoCountsOnlyWhenTheTossMakesItLive) {
    draw({0, 0, 0, 4, 0, 0}, 2);
    EXPECT_EQ(s().jackpotcell[3], 9);
    EXPECT_EQ(s().jackpotsymbols, 0);
    draw({0, 0, 0, 4, 0, 0}, 1);
    EXPECT_EQ(s().jackpotsymbols, 1);
    EXPECT_EQ(s().logotoss, 1);
}

TEST_F(OutcomeTest, MapsAreCountedAndLocated) {
    draw({0, 10, 7, 1, 5, 7});  // a map at the bottom of reels 1, 2, 4 and 5, the top of reel 3
    EXPECT_EQ(s().scattercount, 5);
    EXPECT_EQ((std::array<int, 5>{s().scattercell[1], s().scattercell[2], s().scattercell[3],
                                  s().scattercell[4], s().scattercell[5]}),
              (std::array<int, 5>{3, 4, 7, 10, 15}));
}

TEST_F(OutcomeTest, FreeSpinUsesTheFreeStripsAndWildReels) {
    s().freespins = 10;
    s().freespinmode = -1;
    s().reelpos[1] = -5 * 1875;
    draw({0, 1, 14, 1, 1, 1});             // reel 2 shows queen where the normal strip has a bell
    EXPECT_EQ(s().reelpos[1], -5 * 1875);  // reels 1 and 5 do not draw
    EXPECT_EQ(s().jackpotsymbols, 0);
    EXPECT_EQ(s().jackpotcell[2], 0);
    EXPECT_EQ(s().scattercount, 0);  // reel 3 stop 1 shows king, not the map
    EXPECT_EQ(s().wildreels, 0);
    // Line 1: wild reels 1 and 5 around reel 2's king (position 15).
    EXPECT_EQ(s().kingsum[1], 8 + 7 + 20);
    // Line 3: reel 2's free-strip queen (16) and reel 3's queen (3) between the wilds.
    EXPECT_EQ(s().queensum[3], 8 + 7 + 6 + 20);
    EXPECT_EQ(s().flagsum[1], 0);
}

TEST_F(OutcomeTest, SecondSpinKeepsNothingOfTheFirst) {
    draw({0, 2, 3, 4, 5, 13});
    auto first = s().kingsum;
    draw({0, 6, 6, 6, 6, 6});
    EXPECT_NE(first, s().kingsum);
    EXPECT_EQ(s().flagsum, (game::Lines<25>{}));
    EXPECT_EQ(s().wildreels, 0);
    EXPECT_EQ(s().wildcell[1], 0);
}

}  // namespace
}  // namespace tornel::testing
