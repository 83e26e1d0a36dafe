// The ring of the jackpot frame, as constant data: where the ball rests on each of the
// sixteen tiles and which jackpot the tile pays. Header-only and free of drawing code,
// so the jackpot sequence can read the same table the ring picture is painted from.
#pragma once

#include <array>

namespace tornel::assets {

enum class Jackpot { minor, major, grand };

struct RingTile {
    int ballLeft, ballTop;  // the ball picture's top-left corner in the frame, twips
    Jackpot prize;
};

inline constexpr int kJackpotFrameWidth = 10095, kJackpotFrameHeight = 5790;  // twips
inline constexpr int kJackpotBallSize = 1800;  // the ball pictures are square, twips

// Position 1 is the top-left tile; the positions run clockwise.
inline constexpr std::array<RingTile, 16> kJackpotRing = {{
    {-50, -120, Jackpot::minor},   // 1  top row, 1st from left
    {1700, -120, Jackpot::minor},  // 2
    {3300, -120, Jackpot::minor},  // 3
    {5050, -120, Jackpot::grand},  // 4
    {6700, -120, Jackpot::minor},  // 5
    {8350, -120, Jackpot::minor},  // 6  top right corner
    {8350, 1300, Jackpot::major},  // 7  right column
    {8350, 2650, Jackpot::minor},  // 8
    {8350, 4050, Jackpot::minor},  // 9  bottom right corner
    {6700, 4050, Jackpot::major},  // 10 bottom row, 5th from left
    {5050, 4050, Jackpot::minor},  // 11
    {3300, 4050, Jackpot::minor},  // 12
    {1700, 4050, Jackpot::major},  // 13
    {-50, 4050, Jackpot::minor},   // 14 bottom left corner
    {-50, 2650, Jackpot::minor},   // 15 left column
    {-50, 1300, Jackpot::minor},   // 16
}};

// The jackpot banner (jackpotpicture) lies here in the frame, twips.
inline constexpr int kJackpotBannerLeft = 1800, kJackpotBannerTop = 2600;
inline constexpr int kJackpotBannerWidth = 6645, kJackpotBannerHeight = 855;

}  // namespace tornel::assets
