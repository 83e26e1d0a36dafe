// Paid spins played at speed through the engine, as autoplay plays them (plain function; the
// state lives in the call).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/evaluation.h"

namespace tornel::engine {

struct SimulationTotals {
    std::int64_t spins = 0, wager = 0;
    std::int64_t wonLines = 0, wonFreeSpins = 0, wonMultiply = 0, wonJackpots = 0;  // cents
    std::int64_t hits = 0, series = 0, boards = 0;
    std::int64_t grand = 0, major = 0, minor = 0;  // jackpots won of each kind
    SimulationTotals& operator+=(const SimulationTotals& t);
};

// The run is played as this many machines side by side, each with its own meters and its own
// stream seeded from the run's seed, so the figures of a seed never depend on the cores at hand.
inline constexpr int kSimulationMachines = 2;

// Plays `spins` paid spins at this bet and payout level. `progress(done)` is called from the
// calling thread about ten times a second while the machines play.
SimulationTotals simulate(std::int64_t spins, const Bet& bet, int level, std::uint64_t seed,
                          const std::function<void(std::int64_t done)>& progress = {});

}  // namespace tornel::engine
