// Sizes of the feature pictures whose controls the window layout places by these numbers,
// and the windows of the multiplier board where its three labels belong. Twips.
#pragma once

namespace tornel::assets {

// The free-spin banners slide in over the place of the button panel (top 7400, left
// 1600). The completed banner leaves room on its right for the take-win button, and the
// spins-left banner for the label with the number of spins left.
inline constexpr int kFreeGamesBannerWidth = 9000, kFreeGamesBannerHeight = 1350;
inline constexpr int kSpinsLeftBannerWidth = 6600, kSpinsLeftBannerHeight = 1350;
inline constexpr int kCompletedBannerWidth = 7500, kCompletedBannerHeight = 1350;

// The multiplier board: the bet, times the multipliers, equals the win. Each label lies in
// a dark window under its caption, from left to right.
inline constexpr int kBoardWidth = 9060, kBoardHeight = 1800;
struct BoardWindow {
    int left, top, width, height;
};
inline constexpr BoardWindow kBoardWindows[3] = {
    {420, 780, 2300, 720},   // lblbet
    {3380, 780, 2300, 720},  // lblmultiplyer
    {6340, 780, 2300, 720},  // lbltotalxby
};

}  // namespace tornel::assets
