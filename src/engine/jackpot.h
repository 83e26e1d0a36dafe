// The jackpot ring as constant data (which jackpot each of the sixteen tiles pays), the ball's
// chance steps and the prize rules (plain values; no state beyond the random source and the
// account they are given).
#pragma once

#include <array>
#include <cstdint>

#include "engine/ledger.h"
#include "engine/random.h"

namespace tornel::engine {

enum class Jackpot { minor, major, grand };

struct RingTile {
    Jackpot prize;
};

inline constexpr int kRingTiles = 16;
// Position 1 is the top-left tile; the positions run clockwise.
inline constexpr std::array<RingTile, kRingTiles> kJackpotRing = {{
    {Jackpot::minor},  // 1  top row, 1st from left
    {Jackpot::minor},  // 2
    {Jackpot::minor},  // 3
    {Jackpot::grand},  // 4
    {Jackpot::minor},  // 5
    {Jackpot::minor},  // 6  top right corner
    {Jackpot::major},  // 7  right column
    {Jackpot::minor},  // 8
    {Jackpot::minor},  // 9  bottom right corner
    {Jackpot::major},  // 10 bottom row, 5th from left
    {Jackpot::minor},  // 11
    {Jackpot::minor},  // 12
    {Jackpot::major},  // 13
    {Jackpot::minor},  // 14 bottom left corner
    {Jackpot::minor},  // 15 left column
    {Jackpot::minor},  // 16
}};

// The tile at a ring position, 1 to 16.
constexpr const RingTile& ringTile(int position) {
    return kJackpotRing[static_cast<std::size_t>(position - 1)];
}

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
