// The figures the pay table picture shows, in the order it shows them. The evaluation
// keeps the pays it uses; a test holds the two tables together.
#pragma once

#include <array>

#include "engine/strips.h"

namespace tornel::assets {
using engine::Symbol;

// Line pays in coins per coin bet on the line, for runs of 2, 3, 4 and 5 reels from reel 1;
// 0 = that run does not pay.
struct ShownLinePay {
    Symbol symbol;
    int two, three, four, five;
};
inline constexpr std::array<ShownLinePay, 10> kShownLinePays = {{
    {Symbol::koala, 0, 300, 600, 1500},
    {Symbol::bridge, 0, 100, 250, 800},
    {Symbol::funpark, 0, 100, 250, 800},
    {Symbol::king, 0, 15, 50, 175},
    {Symbol::operahouse, 0, 50, 75, 150},
    {Symbol::hat, 0, 20, 50, 150},
    {Symbol::penny, 0, 20, 40, 125},
    {Symbol::queen, 0, 10, 20, 100},
    {Symbol::jack, 0, 5, 20, 100},
    {Symbol::cockatoo, 2, 10, 20, 100},
}};

// Scatter pays in multiples of the total bet, for 2, 3, 4 and 5 maps anywhere.
inline constexpr std::array<int, 4> kShownScatterPays = {1, 5, 10, 20};

// The multipliers a map can turn into when three or more show.
inline constexpr std::array<int, 3> kShownMultipliers = {2, 5, 10};

// The number of free spins a wild on reels 1 and 5 together gives.
inline constexpr int kShownFreeSpins = 10;

}  // namespace tornel::assets
