// The paylines, the reel weights and the lines through each cell (constants, no state).
#pragma once

#include <array>

#include "engine/cells.h"

namespace tornel::engine {

inline constexpr int kLines = 25;
inline constexpr int kReels = 5;

// The row each payline takes on reels 1 to 5 ([line][reel], index 0 unused).
namespace payline_detail {
inline constexpr Row T = Top, M = Middle, B = Bottom;
}
inline constexpr std::array<std::array<Row, 6>, 26> kPaylineRows = [] {
    using namespace payline_detail;
    std::array<std::array<Row, 6>, 26> t{};
    const Row rows[25][5] = {
        {M, M, M, M, M}, {T, T, T, T, T}, {B, B, B, B, B}, {T, M, B, M, T}, {B, M, T, M, B},
        {T, T, M, T, T}, {B, B, M, B, B}, {M, T, T, T, M}, {M, B, B, B, M}, {M, M, T, M, M},
        {M, M, B, M, M}, {T, M, M, M, T}, {B, M, M, M, B}, {T, M, T, M, T}, {M, T, M, T, M},
        {B, M, B, M, B}, {M, B, M, B, M}, {T, B, T, B, T}, {B, T, B, T, B}, {M, T, B, T, M},
        {M, B, T, B, M}, {M, T, M, B, M}, {M, B, M, T, M}, {T, T, T, M, B}, {B, B, B, M, T},
    };
    for (int line = 1; line <= 25; ++line)
        for (int reel = 1; reel <= 5; ++reel) t[line][reel] = rows[line - 1][reel - 1];
    return t;
}();

// Reel weights: every sum of distinct weights is different, so a line's sum names its reels.
inline constexpr std::array<int, 6> kReelWeight{0, 8, 7, 6, 10, 20};

// The lines through one cell, ascending: the outcome walks these for every reel and row.
struct RowLines {
    int count = 0;
    std::array<int, 11> lines{};
};
inline constexpr std::array<std::array<RowLines, 3>, 6> kRowLines = [] {
    std::array<std::array<RowLines, 3>, 6> t{};
    for (int reel = 1; reel <= 5; ++reel)
        for (int line = 1; line <= 25; ++line) {
            RowLines& r = t[reel][kPaylineRows[line][reel]];
            r.lines[r.count++] = line;
        }
    return t;
}();

// The set of reels a line match code names, as bits 1..5 (bit r = reel r); 0 for no set.
constexpr unsigned reelsOfCode(int code) {
    for (unsigned set = 1; set < 32; ++set) {
        int sum = 0;
        for (int reel = 1; reel <= 5; ++reel)
            if (set & (1u << (reel - 1))) sum += kReelWeight[reel];
        if (sum == code) return set << 1;
    }
    return 0;
}

}  // namespace tornel::engine
