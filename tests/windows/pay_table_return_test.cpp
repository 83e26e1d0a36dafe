// The line under the pay table: figures the engine computed for the player's bet.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/figures.h"
#include "windows/pay_table_window.h"

namespace tornel::windows {
namespace {

TEST(PayTableReturn, StatesTheEnginesExactReturnAtTheBetAndLevel) {
    const engine::Figures loose = engine::exactFigures(1, {3}).at(0);
    const double jackpots = engine::jackpotReturn(loose, engine::Bet{1, 2});
    char expected[200];
    std::snprintf(expected, sizeof expected,
                  "Return at 1 line, Loose: %.2f %% without the jackpots,\n"
                  "%.2f %% with their expected share at 2 coins a line",
                  100 * loose.returnWithoutJackpots,
                  100 * (loose.returnWithoutJackpots + jackpots));
    EXPECT_EQ(returntext(1, 2, 3), expected);

    struct Case {
        int lines, coins, machinepay;
        const char* starts;
    };
    for (const Case& c : {Case{25, 1, 0, "Return at 25 lines, Realistic: "},
                          Case{25, 1, 5, "Return at 25 lines, Realistic: "},
                          Case{10, 20, 2, "Return at 10 lines, Dream Machine !!: "}}) {
        const std::string text = returntext(c.lines, c.coins, c.machinepay);
        EXPECT_EQ(text.rfind(c.starts, 0), 0u) << text;
    }
    EXPECT_EQ(returntext(25, 1, 4), "");  // not a level the game offers
}

}  // namespace
}  // namespace tornel::windows
