// The rules' fixed tables: cells, paylines, row line lists, weights and strips.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/cells.h"
#include "engine/paylines.h"
#include "engine/symbols.h"

namespace tornel::engine {
namespace {

TEST(Geometry, CellNumbersRunDownAndUpTheReels) {
    // Reel 2 is numbered from 4 at the bottom to 6 at the top, and reel 4 from 10 to 12.
    EXPECT_EQ(kCellNumber[2][Top], 6);
    EXPECT_EQ(kCellNumber[2][Bottom], 4);
    EXPECT_EQ(kCellNumber[4][Top], 12);
    EXPECT_EQ(kCellNumber[4][Bottom], 10);
    std::set<int> all;
    for (int reel = 1; reel <= 5; ++reel)
        for (int row = 0; row < 3; ++row) all.insert(kCellNumber[reel][row]);
    // Fifteen distinct values over five reels of three rows show that no two cells share a number.
    EXPECT_EQ(all.size(), 15u);
}

TEST(Geometry, RowLineListsAreThePublishedOnes) {
    // The lists as the machine's documentation prints them, reel by reel, top/middle/bottom.
    const std::vector<int> lists[5][3] = {
        {{2, 4, 6, 12, 14, 18, 24},
         {1, 8, 9, 10, 11, 15, 17, 20, 21, 22, 23},
         {3, 5, 7, 13, 16, 19, 25}},
        {{2, 6, 8, 15, 19, 20, 22, 24},
         {1, 4, 5, 10, 11, 12, 13, 14, 16},
         {3, 7, 9, 17, 18, 21, 23, 25}},
        {{2, 5, 8, 10, 14, 18, 21, 24},
         {1, 6, 7, 12, 13, 15, 17, 22, 23},
         {3, 4, 9, 11, 16, 19, 20, 25}},
        {{2, 6, 8, 15, 19, 20, 23},
         {1, 4, 5, 10, 11, 12, 13, 14, 16, 24, 25},
         {3, 7, 9, 17, 18, 21, 22}},
        {{2, 4, 6, 12, 14, 18, 25},
         {1, 8, 9, 10, 11, 15, 17, 20, 21, 22, 23},
         {3, 5, 7, 13, 16, 19, 24}},
    };
    for (int reel = 1; reel <= 5; ++reel)
        for (int row = 0; row < 3; ++row) {
            const RowLines& rl = kRowLines[reel][row];
            // Only the first count entries of the fixed lines array are in use.
            std::vector<int> got(rl.lines.begin(), rl.lines.begin() + rl.count);
            // lists is indexed from 0, while kRowLines is indexed by reel number from 1.
            EXPECT_EQ(got, lists[reel - 1][row]) << "reel " << reel << " row " << row;
        }
}

// The loop tries every non-empty set of the five reels, as bits 0 to 4 of set.
TEST(Geometry, EverySetOfReelsHasItsOwnWeightSum) {
    std::set<int> sums;
    for (unsigned set = 1; set < 32; ++set) {
        int sum = 0;
        for (int reel = 1; reel <= 5; ++reel)
            if (set & (1u << (reel - 1))) sum += kReelWeight[reel];
        sums.insert(sum);
        // reelsOfCode puts reel n on bit n, so the set's bits are shifted up by one and bit 0
        // stays unused.
        EXPECT_EQ(reelsOfCode(sum), set << 1);
    }
    // All 31 sums differ, so a sum identifies exactly one set of reels.
    EXPECT_EQ(sums.size(), 31u);
    // The weights of reels 1 and 5 add up to 28.
    EXPECT_EQ(reelsOfCode(28), (1u << 1) | (1u << 5));  // the two wilds alone
    // Any other result would be a non-zero mask, so 0 shows that 5 is no set's sum.
    EXPECT_EQ(reelsOfCode(5), 0u);
}

TEST(Strips, SpecialSymbolsStandWhereTheMachineHasThem) {
    EXPECT_EQ(stripSymbol(1, 4, false), Symbol::flag);
    EXPECT_EQ(stripSymbol(5, 15, false), Symbol::flag);
    EXPECT_EQ(stripSymbol(3, 6, false), Symbol::logo);
    for (auto [reel, pos] : {std::pair{1, 12}, {2, 9}, {3, 1}, {4, 7}, {5, 9}})
        EXPECT_EQ(stripSymbol(reel, pos, false), Symbol::map) << reel;
    for (auto [reel, pos] : {std::pair{1, 8}, {1, 17}, {2, 16}, {2, 19}})
        EXPECT_EQ(stripSymbol(reel, pos, false), Symbol::bell) << reel << ":" << pos;
    // The free-spin strips hold no special symbol on reels 2 to 4.
    for (int reel = 2; reel <= 4; ++reel)
        for (int pos = 1; pos <= 24; ++pos)
            EXPECT_TRUE(isOrdinary(stripSymbol(reel, pos, true))) << reel << ":" << pos;
    // Reel 2 position 16 holds a bell on the paid strip but a queen on the free-spin strip.
    EXPECT_EQ(stripSymbol(2, 16, true), Symbol::queen);
    EXPECT_EQ(stripSymbol(3, 6, true), Symbol::koala);
    // The third argument selects the free-spin strip. Position 1 of reel 2 holds the same symbol
    // on both strips.
    EXPECT_EQ(stripSymbol(2, 1, true), stripSymbol(2, 1, false));
}

}  // namespace
}  // namespace tornel::engine
