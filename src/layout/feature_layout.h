// Places and sizes of the reel features' banners, board and buttons, written once (constants,
// no state): the machine places the controls by them and the pictures are painted to them.
// Twips.
#pragma once

#include "layout/layout.h"

namespace tornel::layout {

// The free-spin banners slide in over the place of the button panel (top 7400, left 1600).
// The completed banner leaves room on its right for the take-win button, and the spins-left
// banner for the label with the number of spins left.
inline constexpr int kBannerLeft = 1600, kBannerTop = 7400, kBannerStart = -7000;
inline constexpr int kFreeGamesBannerWidth = 9000, kFreeGamesBannerHeight = 1350;
inline constexpr int kSpinsLeftBannerWidth = 6600, kSpinsLeftBannerHeight = 1350;
inline constexpr int kCompletedBannerWidth = 7500, kCompletedBannerHeight = 1350;
inline constexpr int kSpinsLeftGap = 150;  // between the spins-left banner and its number

// The multiplier board: the bet, times the multipliers, equals the win. It lies centred on the
// place of the button panel, which the feature hides, so it never covers the reels. Each label
// lies in a dark window under its caption, from left to right.
inline constexpr int kBoardWidth = 9060, kBoardHeight = 1800;
inline constexpr int kBoardLeft = (kWindowWidth - kBoardWidth) / 2;
inline constexpr int kBoardTop = kPanelTop + (kPanelHeight - kBoardHeight) / 2;
struct BoardWindow {
    int left, top, width, height;
};
inline constexpr BoardWindow kBoardWindows[3] = {
    {420, 780, 2300, 720},   // lblbet
    {3380, 780, 2300, 720},  // lblmultiplyer
    {6340, 780, 2300, 720},  // lbltotalxby
};

// Take win, and the wide return-to-game button of the payline view.
struct ButtonPlace {
    int left, top, width, height;
};
inline constexpr ButtonPlace kTakeWinPlace{9360, 7560, 1575, 735};
inline constexpr ButtonPlace kReturnToGamePlace{1538, 7000, 9060, 1260};

}  // namespace tornel::layout
