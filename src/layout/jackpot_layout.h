// Places and sizes of the jackpot sequence, written once (constants, no state): the ring frame
// in the main window, where the ball rests on each of the ring's sixteen tiles and where the
// banner lies in the frame. The machine places the controls by them and the pictures are
// painted to them. Twips.
#pragma once

#include <array>
#include <cstddef>

namespace tornel::layout {

inline constexpr int kJackpotFrameLeft = 974, kJackpotFrameTop = 1000;  // in the main window
inline constexpr int kJackpotFrameWidth = 10095, kJackpotFrameHeight = 5790;
inline constexpr int kJackpotBallSize = 1800;  // the ball pictures are square

// The ball picture's top-left corner in the frame on each tile of the ring. Position 1 is the
// top-left tile; the positions run clockwise, as the tiles of the engine's ring do.
struct BallPlace {
    int ballLeft, ballTop;
};
inline constexpr std::array<BallPlace, 16> kJackpotBallPlaces = {{
    {-50, -120},   // 1  top row, 1st from left
    {1700, -120},  // 2
    {3300, -120},  // 3
    {5050, -120},  // 4
    {6700, -120},  // 5
    {8350, -120},  // 6  top right corner
    {8350, 1300},  // 7  right column
    {8350, 2650},  // 8
    {8350, 4050},  // 9  bottom right corner
    {6700, 4050},  // 10 bottom row, 5th from left
    {5050, 4050},  // 11
    {3300, 4050},  // 12
    {1700, 4050},  // 13
    {-50, 4050},   // 14 bottom left corner
    {-50, 2650},   // 15 left column
    {-50, 1300},   // 16
}};

// The ball's place on a ring position, 1 to 16.
constexpr const BallPlace& ballPlace(int position) {
    return kJackpotBallPlaces[static_cast<std::size_t>(position - 1)];
}

// The jackpot banner (jackpotpicture) lies here in the frame.
inline constexpr int kJackpotBannerLeft = 1800, kJackpotBannerTop = 2600;
inline constexpr int kJackpotBannerWidth = 6645, kJackpotBannerHeight = 855;

}  // namespace tornel::layout
