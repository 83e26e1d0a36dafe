// Bets the buttons offer (constants, no state).
#pragma once

#include <array>

namespace tornel::engine {

// Coins per line of each bet button and hidden spin command, index 1 to 6.
inline constexpr std::array<int, 7> kCoinsPerLine{0, 1, 2, 3, 5, 10, 20};

// The command index of a coins-per-line value; 1 for a value not in the table.
constexpr int betIndexOf(int coins) {
    for (int i = 1; i <= 6; ++i)
        if (kCoinsPerLine[i] == coins) return i;
    return 1;
}

// Lines played for each line button, index 1 to 5.
inline constexpr std::array<int, 6> kLinesOfButton{0, 1, 5, 10, 15, 25};

}  // namespace tornel::engine
