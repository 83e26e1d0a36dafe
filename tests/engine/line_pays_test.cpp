// Line pays: which codes pay, how much, and what the results per line say.
#include <gtest/gtest.h>

#include "engine/evaluation.h"
#include "engine/paylines.h"
#include "engine/symbols.h"

namespace tornel::testing {
namespace {

using engine::Symbol;
using enum engine::Symbol;

// Puts the five symbols on a line of the outcome as the draw would count them.
void show(engine::Outcome& o, int line, std::array<Symbol, 5> reels, bool freeSpin = false) {
    // Adds each reel's weight to the line's sum for the symbol's code. A wild adds it to the sum
    // of every code from 1 to 10. A reel is wild when it shows a flag, or when it is reel 1 or 5
    // in a free spin. The weights 8, 7, 6 and 20 for reels 1, 2, 3 and 5 are those the outcome
    // test's sums add up.
    for (int reel = 1; reel <= 5; ++reel) {
        Symbol sym = reels[reel - 1];
        bool wild = sym == flag || (freeSpin && (reel == 1 || reel == 5));
        int w = engine::kReelWeight[reel];
        // A symbol whose code lies outside 1 to 10 adds to no sum, so it breaks every run, as the
        // map and bell cases expect.
        for (int code = 1; code <= 10; ++code)
            if (wild || static_cast<int>(sym) == code) o.sum(code)[line] += w;
    }
}

// Runs only the line evaluation: scatter maps are not added here.
engine::Evaluation pays(const engine::Outcome& o, int lines, int coins) {
    engine::Evaluation e;
    engine::evaluateLines(o, {lines, coins}, e);
    return e;
}

TEST(LinePays, PaysByTheRunFromReelOne) {
    struct Case {
        const char* what;
        std::array<Symbol, 5> reels;
        bool freeSpin;
        int coins;
        std::int32_t win;
        int kind;
    };
    const Case cases[] = {
        {"wild then king x3, queen", {flag, king, king, king, queen}, false, 3, 150, 4},
        {"wilds around king x3", {flag, king, king, king, flag}, false, 2, 350, 5},
        {"cockatoo 1,2,4", {cockatoo, cockatoo, jack, cockatoo, hat}, false, 5, 10, 2},
        {"cockatoo 1,2,3,5", {cockatoo, cockatoo, cockatoo, jack, cockatoo}, false, 1, 10, 3},
        {"king 2-5 behind a jack", {jack, king, king, king, king}, false, 1, 0, 0},
        {"map on reel 2 breaks it", {koala, map, koala, koala, koala}, false, 1, 0, 0},
        {"bell on reel 2 breaks it", {flag, bell, hat, hat, hat}, false, 1, 0, 0},
        {"koala five", {koala, koala, koala, koala, koala}, false, 20, 30000, 5},
        {"operahouse four",
         {operahouse, operahouse, operahouse, operahouse, jack},
         false,
         1,
         75,
         4},
        {"king five pays more than queen", {king, king, king, king, king}, false, 1, 175, 5},
        {"jack three", {jack, jack, jack, hat, hat}, false, 10, 50, 3},
        {"free: reels 2,3 make three", {jack, hat, hat, koala, jack}, true, 1, 20, 3},
        {"free: reels 2,3,4 make five", {jack, penny, penny, penny, jack}, true, 2, 250, 5},
        {"free: king on 2 and 4 pays nothing", {jack, king, hat, king, jack}, true, 1, 0, 0},
        {"free: cockatoo on 2 and 4 pays two",
         {jack, cockatoo, hat, cockatoo, jack},
         true,
         1,
         2,
         2},
        {"two wilds alone pay nothing", {flag, jack, hat, penny, flag}, false, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Outcome o;
        show(o, 7, c.reels, c.freeSpin);
        auto e = pays(o, 25, c.coins);
        EXPECT_EQ(e.win, c.win);
        EXPECT_EQ(e.linekind[7], c.kind);
        EXPECT_EQ(e.linewon[7], c.kind ? 7 : 0);
    }
}

TEST(LinePays, LinesAboveThePlayedOnesAreNotLookedAt) {
    engine::Outcome o;
    show(o, 6, {koala, koala, koala, koala, koala});
    show(o, 2, {hat, hat, hat, jack, jack});
    auto five = pays(o, 5, 1);
    EXPECT_EQ(five.win, 20);
    EXPECT_EQ(five.linewon[6], 0);
    EXPECT_EQ(five.linewon[2], 2);
    EXPECT_EQ(pays(o, 10, 1).win, 20 + 1500);
}

TEST(ScatterPay, PaysTwoToFiveMapsOnTheTotalBet) {
    // The pay is the map factor times the total bet. At a total bet of 25, two maps pay 25, three
    // pay 125, four pay 250 and five pay 500.
    for (auto [maps, pay] : {std::pair{0, 0}, {1, 0}, {2, 25}, {3, 125}, {4, 250}, {5, 500}})
        EXPECT_EQ(engine::scatterpay(maps, 25), pay) << maps;
    // The evaluation adds the maps to the lines.
    engine::Outcome o;
    // The map count is set directly, because show adds no maps.
    o.scattercount = 2;
    show(o, 1, {jack, jack, jack, hat, hat});
    // The total bet is 50, so two maps pay 50. Three jacks at 2 coins pay 10, at the 5 per coin
    // the line case gives (50 at 10 coins).
    EXPECT_EQ(engine::evaluate(o, {25, 2}).win, 50 + 10);
}

}  // namespace
}  // namespace tornel::testing
