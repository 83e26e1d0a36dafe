// The jackpot ring as constant data (where the ball rests on each of the sixteen tiles and which
// jackpot the tile pays), the ball's chance steps and the prize rules (plain values; no state
// beyond the random source and the account they are given).
#pragma once

#include <array>
#include <cstdint>

#include "engine/ledger.h"
#include "engine/random.h"

namespace tornel::engine {

enum class Jackpot { minor, major, grand };

struct RingTile {
    int ballLeft, ballTop;  // the ball picture's top-left corner in the frame, twips
    Jackpot prize;
};

inline constexpr int kJackpotFrameLeft = 974, kJackpotFrameTop = 1000;        // in the main window
inline constexpr int kJackpotFrameWidth = 10095, kJackpotFrameHeight = 5790;  // twips
inline constexpr int kJackpotBallSize = 1800;  // the ball pictures are square, twips

inline constexpr int kRingTiles = 16;
// Position 1 is the top-left tile; the positions run clockwise.
inline constexpr std::array<RingTile, kRingTiles> kJackpotRing = {{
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

// The tile at a ring position, 1 to 16.
constexpr const RingTile& ringTile(int position) {
    return kJackpotRing[static_cast<std::size_t>(position - 1)];
}

// The jackpot banner (jackpotpicture) lies here in the frame, twips.
inline constexpr int kJackpotBannerLeft = 1800, kJackpotBannerTop = 2600;
inline constexpr int kJackpotBannerWidth = 6645, kJackpotBannerHeight = 855;

// The ball's chance steps: where it starts its laps when the sequence begins, and the tile it
// lands on, drawn once its two fast laps are done. Each is uniform over the sixteen tiles.
int drawBallStart(Random& random);
int drawBallStop(Random& random);

// The meter a jackpot pays from, and its base.
std::int32_t Account::*meterOf(Jackpot j);
std::int32_t baseOf(Jackpot j);

// A prize decided by the ball, with the two ways the game recognises its meter afterwards by
// value alone: the banner compares it with the meters in the order minor, major, grand, the
// reset in the order grand, major, minor (they differ only when two meters hold the same value).
struct JackpotPrize {
    std::int32_t prize = 0;
    Jackpot banner = Jackpot::minor;
    Jackpot reset = Jackpot::minor;
};
JackpotPrize prizeAt(const Account& a, int position);

}  // namespace tornel::engine
