#pragma once

#include <array>

namespace tornel::evaluation {

enum Row { Top = 0, Middle = 1, Bottom = 2 };

// Cell numbers of the fifteen visible cells, [reel 1..5][row]: they run down reel 1, up reel 2,
// down reel 3, up reel 4 and down reel 5, as the overlays `flasher(1)` to `flasher(15)` lie.
inline constexpr std::array<std::array<int, 3>, 6> kCellNumber{{
    {0, 0, 0},
    {1, 2, 3},
    {6, 5, 4},
    {7, 8, 9},
    {12, 11, 10},
    {13, 14, 15},
}};

inline constexpr int kCellSize = 1875;       // twips, square
inline constexpr int kReelWindowTop = 1025;  // top of the reel windows in the main window
inline constexpr int kReelWindowLeft1 = 1063;
inline constexpr int kReelPitch = 2000;  // reels are centred 2000 twips apart

inline constexpr int reelWindowLeft(int reel) {
    return kReelWindowLeft1 + (reel - 1) * kReelPitch;
}

}  // namespace tornel::evaluation
