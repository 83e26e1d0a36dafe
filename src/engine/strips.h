// The symbol codes and the reel strips, as constant data (no state). Header-only and free of
// any drawing code, so the outcome code can read the same tables the strip
// pictures are painted from.
#pragma once

#include <array>
#include <cstdint>

namespace tornel::engine {

// The fourteen symbols; the numbers are the codes every part of the game uses.
enum class Symbol : std::uint8_t {
    jack = 1,
    king = 2,
    cockatoo = 3,
    funpark = 4,
    operahouse = 5,
    queen = 6,
    hat = 7,
    koala = 8,
    penny = 9,
    bridge = 10,
    flag = 11,  // wild
    map = 12,   // scatter
    bell = 13,  // jackpot symbol on reels 1 and 2
    logo = 14,  // jackpot symbol on reel 3
};
inline constexpr int kSymbolCount = 14;

inline constexpr int kReelCount = 5;
inline constexpr int kStripLength = 24;  // strip positions 1..24
using Strip = std::array<Symbol, kStripLength>;

namespace strip_detail {
using enum Symbol;
// Index 0 holds strip position 1.
inline constexpr std::array<Strip, kReelCount> kNormal = {{
    {funpark, jack,  king,  flag,   hat,  jack,    operahouse, bell, queen,  penny, cockatoo, map,
     jack,    penny, queen, bridge, bell, funpark, king,       hat,  bridge, koala, cockatoo, hat},
    {cockatoo, koala,      king,    queen, cockatoo, jack,   queen,    penny,
     map,      operahouse, funpark, queen, jack,     bridge, king,     bell,
     hat,      bridge,     bell,    jack,  koala,    penny,  cockatoo, operahouse},
    {map,   cockatoo, queen,    hat,        funpark, logo, operahouse, hat,
     penny, funpark,  koala,    cockatoo,   penny,   jack, queen,      operahouse,
     koala, bridge,   cockatoo, operahouse, jack,    king, funpark,    cockatoo},
    {operahouse, funpark, penny,  king,     koala,      penny, map, operahouse,
     funpark,    queen,   bridge, jack,     cockatoo,   king,  hat, cockatoo,
     jack,       koala,   bridge, cockatoo, operahouse, queen, hat, funpark},
    {cockatoo,   hat,        king,   queen, funpark, operahouse, jack,     koala,
     map,        operahouse, bridge, penny, queen,   funpark,    flag,     hat,
     operahouse, bridge,     koala,  penny, king,    jack,       cockatoo, hat},
}};

// The free-spin strips of reels 2 to 4 replace each special symbol by an ordinary one.
struct FreeSpinChange {
    int reel;      // 1..5
    int position;  // 1..24
    Symbol symbol;
};
inline constexpr std::array<FreeSpinChange, 6> kFreeSpinChanges = {{
    {2, 9, cockatoo},
    {2, 16, queen},
    {2, 19, funpark},
    {3, 1, king},
    {3, 6, koala},
    {4, 7, bridge},
}};

constexpr std::array<Strip, kReelCount> makeFreeSpinStrips() {
    auto strips = kNormal;
    for (const auto& change : kFreeSpinChanges) {
        strips[change.reel - 1][change.position - 1] = change.symbol;
    }
    return strips;
}
}  // namespace strip_detail

// The strip of each reel (index 0 = reel 1), for normal spins and for free spins.
// Reels 1 and 5 do not spin in free spins; their free-spin strip equals the normal one.
inline constexpr std::array<Strip, kReelCount> kReelStrips = strip_detail::kNormal;
inline constexpr std::array<Strip, kReelCount> kFreeSpinStrips = strip_detail::makeFreeSpinStrips();

// Symbol at strip position 1..24 of a strip.
constexpr Symbol symbolAt(const Strip& strip, int position) {
    return strip[position - 1];
}

// A strip picture is 29 cells high: cell k shows strip position k for k = 1..24. The
// cells outside that range only pass the window while the reel moves; they continue
// the strip as if it were a closed loop, so the motion never shows a seam: cell 0
// repeats position 24 (the one before position 1) and cells 25..28 repeat positions 1..4.
inline constexpr int kStripPictureCells = 29;
constexpr int stripPositionOfCell(int cell) {
    return ((cell - 1) % kStripLength + kStripLength) % kStripLength + 1;
}

}  // namespace tornel::engine
