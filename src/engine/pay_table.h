// What a line or the maps pay (constants, no state).
#pragma once

#include <array>

#include "engine/symbols.h"

namespace tornel::engine {

// Line pays in multiples of the coins per line, for runs of 2, 3, 4 and 5 reels from reel 1.
// Only the cockatoo pays two of a kind.
struct LinePay {
    Symbol symbol;
    int two, three, four, five;
};

// In the order the evaluation looks at the symbols of a line.
inline constexpr std::array<LinePay, 10> kPayTable{{
    {Symbol::operahouse, 0, 50, 75, 150},
    {Symbol::koala, 0, 300, 600, 1500},
    {Symbol::bridge, 0, 100, 250, 800},
    {Symbol::penny, 0, 20, 40, 125},
    {Symbol::funpark, 0, 100, 250, 800},
    {Symbol::cockatoo, 2, 10, 20, 100},
    {Symbol::king, 0, 15, 50, 175},
    {Symbol::queen, 0, 10, 20, 100},
    {Symbol::hat, 0, 20, 50, 150},
    {Symbol::jack, 0, 5, 20, 100},
}};

// Line match codes that pay: reels 1-2-3 (21) and 1-2-3-5 (41) as three of a kind, 1-2-3-4 (31)
// as four, all five (51) as five; the cockatoo's two of a kind on reels 1-2 plus anything but
// reel 3 (15, 25, 35, 45).
inline constexpr int kThreeCodes[] = {21, 41};
inline constexpr int kFourCode = 31;
inline constexpr int kFiveCode = 51;
inline constexpr int kTwoCodes[] = {15, 25, 35, 45};

// Scatter pay: multiples of the total bet for 2, 3, 4 and 5 maps anywhere.
inline constexpr std::array<int, 6> kScatterPay{0, 0, 1, 5, 10, 20};

}  // namespace tornel::engine
