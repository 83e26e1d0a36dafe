// Places and sizes of the recall window, written once (constants, no state): the window places
// its controls by them and its picture is painted to them. Twips.
#pragma once

#include "layout/layout.h"

namespace tornel::layout {

inline constexpr int kRecallWidth = 8700, kRecallHeight = 7260;

// The reels, drawn small: cells of kRecallCell, reels kRecallPitch apart, as the machine's are
// kReelPitch apart.
inline constexpr int kRecallCell = 900, kRecallPitch = 960;
// A multiplier ball (ImageList1's 9 to 11, drawn small) in the corner of its map's cell.
inline constexpr int kRecallBall = 480;
inline constexpr int kRecallReelsLeft = 600, kRecallReelsTop = 1350;
// The glass the reels and their lines lie in.
inline constexpr int kRecallGlassLeft = 300, kRecallGlassTop = 1150;
inline constexpr int kRecallGlassWidth = 5340, kRecallGlassHeight = 3100;
// The money in words, beside the reels and below them.
inline constexpr int kRecallSideLeft = 5850, kRecallSideTop = 1150;
inline constexpr int kRecallSideWidth = 2550, kRecallSideHeight = 3100;
inline constexpr int kRecallDetailLeft = 300, kRecallDetailTop = 4420;
inline constexpr int kRecallDetailWidth = 8100, kRecallDetailHeight = 2000;
// The buttons along the bottom: older, newer and close.
inline constexpr int kRecallButtonTop = 6600, kRecallButtonHeight = 480;
inline constexpr int kRecallButtonWidth = 1500;
inline constexpr int kRecallOlderLeft = 300, kRecallNewerLeft = 1950, kRecallCloseLeft = 6900;

// A point of the main window's reel area, where the payline shapes are drawn, in the recall
// window.
constexpr int recallX(int mainX) {
    return kRecallReelsLeft + (mainX - kReelWindowLeft1) * kRecallCell / kCellSize;
}
constexpr int recallY(int mainY) {
    return kRecallReelsTop + (mainY - kReelWindowTop) * kRecallCell / kCellSize;
}

}  // namespace tornel::layout
