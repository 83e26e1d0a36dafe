// The outcome: stops in draw order, accumulators and the records of the special symbols.
#include "engine/outcome.h"

#include <gtest/gtest.h>

#include "support/outcome_script.h"

namespace tornel::testing {
namespace {

using engine::DrawMode;
using engine::Outcome;

// Draws the reels whose stop is not 0, in order, as the spin does.
Outcome draw(Stops stops, int logotoss = 2, DrawMode mode = {}) {
    engine::ScriptedRandom r;
    scriptOutcome(r, stops, logotoss, 0);
    Outcome o;
    for (int reel = 1; reel <= 5; ++reel)
        if (stops[reel - 1] != 0 || (mode.freeSpin && (reel == 1 || reel == 5)))
            engine::drawReel(o, reel, r, mode);
    EXPECT_EQ(r.remaining(), 0u);
    return o;
}

TEST(Outcome, DrawsTheStopsInOrderWithTheTossBeforeReelThree) {
    engine::ScriptedRandom r;
    scriptOutcome(r, {1, 22, 5, 9, 13}, 1, 0);
    Outcome o = engine::drawOutcome(r, {});
    EXPECT_EQ(o.stops, (std::array<std::int16_t, 6>{0, 1, 22, 5, 9, 13}));
    EXPECT_EQ(o.logotoss, 1);
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(Outcome, WildOnReelOneCountsForEveryOrdinarySymbol) {
    Outcome o = draw({2, 0, 0, 0, 0});  // flag at the bottom of reel 1
    EXPECT_EQ(o.wildcell[1], 3);
    EXPECT_EQ(o.wildreels, 1);
    for (int line : {3, 5, 7, 13, 16, 19, 25}) {
        for (int code = 1; code <= 10; ++code) EXPECT_EQ(o.sum(code)[line], 8) << line;
        EXPECT_EQ(o.flagsum()[line], 8);
    }
    EXPECT_EQ(o.flagsum()[1], 0);
}

TEST(Outcome, BothWildsMarkTheirLines) {
    Outcome o = draw({2, 0, 0, 0, 13});
    EXPECT_EQ(o.wildcell[5], 15);
    EXPECT_EQ(o.wildreels, 2);
    for (int line : {3, 5, 7, 13, 16, 19}) EXPECT_EQ(o.flagsum()[line], 28) << line;
    EXPECT_EQ(o.flagsum()[25], 8);
    EXPECT_EQ(o.flagsum()[24], 20);
}

TEST(Outcome, LogoCountsOnlyWhenTheTossMakesItLive) {
    struct Case {
        int toss;
        bool jackpotsLive;
        int symbols;
    };
    for (auto c : {Case{2, true, 0}, Case{1, true, 1}, Case{1, false, 0}}) {
        Outcome o = draw({0, 0, 4, 0, 0}, c.toss, {false, c.jackpotsLive});
        EXPECT_EQ(o.jackpotcell[3], 9);
        EXPECT_EQ(o.jackpotsymbols, c.symbols) << c.toss << c.jackpotsLive;
        EXPECT_EQ(o.logotoss, c.toss);
    }
    // Bells on reels 1 and 2 count outside a series only.
    EXPECT_EQ(draw({8, 16, 0, 0, 0}).jackpotsymbols, 2);
    EXPECT_EQ(draw({8, 16, 0, 0, 0}, 2, {false, false}).jackpotsymbols, 0);
}

TEST(Outcome, MapsAreCountedAndLocated) {
    Outcome o = draw({10, 7, 1, 5, 7});  // a map at the bottom of reels 1, 2, 4 and 5, the top of 3
    EXPECT_EQ(o.scattercount, 5);
    EXPECT_EQ(o.scattercell, (std::array<std::int16_t, 6>{0, 3, 4, 7, 10, 15}));
}

TEST(Outcome, FreeSpinUsesTheFreeStripsAndWildReels) {
    // Reel 2 shows queen where the normal strip has a bell; reels 1 and 5 do not draw.
    Outcome o = draw({0, 14, 1, 1, 0}, 2, {true, false});
    EXPECT_EQ(o.stops[1], 0);
    EXPECT_EQ(o.stops[5], 0);
    EXPECT_EQ(o.jackpotsymbols, 0);
    EXPECT_EQ(o.jackpotcell[2], 0);
    EXPECT_EQ(o.scattercount, 0);  // reel 3 stop 1 shows king, not the map
    EXPECT_EQ(o.wildreels, 0);
    // Line 1: wild reels 1 and 5 around reel 2's king (position 15).
    EXPECT_EQ(o.sum(2)[1], 8 + 7 + 20);
    // Line 3: reel 2's free-strip queen (16) and reel 3's queen (3) between the wilds.
    EXPECT_EQ(o.sum(6)[3], 8 + 7 + 6 + 20);
    EXPECT_EQ(o.flagsum()[1], 0);
}

}  // namespace
}  // namespace tornel::testing
