#pragma once

#include <string>
#include <vector>

namespace tornel::app {

struct Options {
    bool help = false;
    bool version = false;
    int scale = 1;  // 0: the largest at which the window fits the screen
    // --rtp prints the exact figures; --simulate N plays N paid spins. For both, 0 lines or
    // payout stands for every value.
    bool rtp = false;
    long long simulate = 0;
    // --par prints the sheet of one bet and level (25 lines and payout 5 unless given) in the
    // format given: "md", "csv" or "json".
    bool par = false;
    std::string format = "md";
    int lines = 0, payout = 0, coins = 1;
    // --history prints the recall of a player's last rounds (player 1 and every round kept
    // unless given).
    bool history = false;
    int player = 0, last = 0;
    bool seeded = false;
    unsigned long long seed = 0;
    std::string error;  // set when the command line cannot be taken
};

Options parseCommandLine(const std::vector<std::string>& args);
std::string usageText();

}  // namespace tornel::app
