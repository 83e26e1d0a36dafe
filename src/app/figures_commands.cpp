#include "app/figures_commands.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/figures.h"
#include "engine/simulation.h"

namespace tornel::app {

namespace {
std::vector<int> chosen(int value, std::vector<int> all) {
    return value != 0 ? std::vector<int>{value} : all;
}

double ratio(std::int64_t a, std::int64_t b) {
    return b > 0 ? static_cast<double>(a) / static_cast<double>(b) : 0.0;
}
}  // namespace

int printExactFigures(const Options& o) {
    // One walk over the reels gives every number of lines and every level.
    for (const engine::Figures& f : engine::exactFigures(chosen(o.lines, {1, 5, 10, 15, 25}),
                                                         chosen(o.payout, {5, 3, 2, 1}))) {
        std::printf(
            "{\"lines\": %d, \"payout\": %d, \"return_without_jackpots\": %.6f, "
            "\"paid_spin_return\": %.6f, \"free_spin_return\": %.6f, "
            "\"multiply_return\": %.6f, \"hit_frequency\": %.6f, \"p_free_spins\": %.6f, "
            "\"p_multiply\": %.6f, \"p_jackpot\": %.6f, \"acceptance\": %.6f}\n",
            f.lines, f.payout, f.returnWithoutJackpots, f.paidSpinReturn, f.freeSpinReturn,
            f.multiplyReturn, f.hitFrequency, f.pFreeSpins, f.pMultiply, f.pJackpot, f.acceptance);
    }
    return 0;
}

int printSimulation(const Options& o) {
    const engine::Bet bet{o.lines != 0 ? o.lines : 25, o.coins};
    const int level = o.payout != 0 ? o.payout : 5;
    std::uint64_t seed = o.seed;
    if (!o.seeded) {
        std::random_device dev;
        seed = (static_cast<std::uint64_t>(dev()) << 32) ^ dev();
        std::fprintf(stderr, "seed %llu\n", static_cast<unsigned long long>(seed));
    }
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    bool shown = false;
    const engine::SimulationTotals t =
        engine::simulate(o.simulate, bet, level, seed, [&](std::int64_t done) {
            if (elapsed() < 1.0) return;
            std::fprintf(stderr, "\r%lld of %lld spins (%.0f %%)", static_cast<long long>(done),
                         o.simulate,
                         100.0 * static_cast<double>(done) / static_cast<double>(o.simulate));
            shown = true;
        });
    const double seconds = elapsed();
    if (shown) std::fprintf(stderr, "\r%lld of %lld spins (100 %%)\n", o.simulate, o.simulate);

    const std::int64_t withoutJackpots = t.wonLines + t.wonFreeSpins + t.wonMultiply;
    std::printf(
        "{\"spins\": %lld, \"wager\": %lld, \"won_lines\": %lld, \"won_free_spins\": %lld, "
        "\"won_multiply\": %lld, \"won_jackpots\": %lld, \"hits\": %lld, "
        "\"free_spin_series\": %lld, \"multiply_features\": %lld, \"jackpots_grand\": %lld, "
        "\"jackpots_major\": %lld, \"jackpots_minor\": %lld, \"return\": %.6f, "
        "\"return_without_jackpots\": %.6f, \"seconds\": %.3f, \"spins_per_second\": %.0f}\n",
        static_cast<long long>(t.spins), static_cast<long long>(t.wager),
        static_cast<long long>(t.wonLines), static_cast<long long>(t.wonFreeSpins),
        static_cast<long long>(t.wonMultiply), static_cast<long long>(t.wonJackpots),
        static_cast<long long>(t.hits), static_cast<long long>(t.series),
        static_cast<long long>(t.boards), static_cast<long long>(t.grand),
        static_cast<long long>(t.major), static_cast<long long>(t.minor),
        ratio(withoutJackpots + t.wonJackpots, t.wager), ratio(withoutJackpots, t.wager), seconds,
        seconds > 0 ? static_cast<double>(t.spins) / seconds : 0.0);
    return 0;
}

}  // namespace tornel::app
