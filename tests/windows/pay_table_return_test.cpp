// The line under the pay table: figures the engine computed for the player's bet.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/return_figures.h"
#include "windows/pay_table_window.h"

namespace tornel::windows {
namespace {

TEST(PayTableReturn, StatesTheReturnAsAShareAndTheJackpotsAsMoneyASpin) {
    // At 1 line and at 25, the jackpots' share of a small bet runs into thousands of per cent;
    // the line gives the return without them as a share and their worth as money a spin.
    struct Case {
        int lines, coins, machinepay;
        const char* opening;
    };
    for (const Case& c : {Case{1, 2, 3, "Return at 1 line, Loose: "},
                          Case{25, 1, 0, "Return at 25 lines, Realistic: "}}) {
        SCOPED_TRACE(c.lines);
        const engine::Bet bet{c.lines, c.coins};
        const int level = c.machinepay < 1 ? 5 : c.machinepay;
        const engine::Figures* found = nullptr;
        for (const engine::Figures& row : engine::kReturnFigures)
            if (row.lines == c.lines && row.payout == level) found = &row;
        ASSERT_NE(found, nullptr);
        const engine::Figures& f = *found;
        const double dollars = engine::jackpotReturn(f, bet) * bet.total() / 100;
        char expected[300];
        std::snprintf(expected, sizeof expected,
                      "%s%.2f %% of the bet without the jackpots;\n"
                      "the jackpots add about $%.2f a spin on average at %d coin%s a line",
                      c.opening, 100 * f.returnWithoutJackpots, dollars, c.coins,
                      c.coins == 1 ? "" : "s");
        const std::string text = returntext(c.lines, c.coins, c.machinepay);
        EXPECT_EQ(text, expected);
        // A plain share of the bet below 100 %, and the jackpots a few dollars a spin.
        EXPECT_GT(f.returnWithoutJackpots, 0.5);
        EXPECT_LT(f.returnWithoutJackpots, 1.0);
        EXPECT_GT(dollars, 1.0);
        EXPECT_LT(dollars, 50.0);
        EXPECT_EQ(text.find("%", text.find('\n')), std::string::npos) << text;
    }
    // The jackpots' worth a spin does not depend on the coins bet a line.
    const auto worth = [](const std::string& text) {
        const auto at = text.find("about $");
        return text.substr(at, text.find(" a spin") - at);
    };
    EXPECT_EQ(worth(returntext(10, 20, 2)), worth(returntext(10, 1, 2)));
    EXPECT_EQ(returntext(25, 1, 4), "");  // not a level the game offers
}

}  // namespace
}  // namespace tornel::windows
