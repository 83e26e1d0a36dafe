// The sheet's volatility against the simulator: plays sessions of paid spins as autoplay does
// (engine::playPaidSpin, every feature, the jackpots left out of the return) and compares the
// spread of the sessions' returns with sd_without_jackpots / sqrt(spins per session). Prints the
// figures and ends with 0 when they agree within 10 %, 1 when not.
//
//   tornel_par_volatility [sessions=1000] [spins=10000] [lines=25] [payout=5] [seed=20261213]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/figures.h"
#include "engine/ledger.h"
#include "engine/random.h"
#include "engine/round.h"

namespace ev = tornel::engine;

int main(int argc, char** argv) {
    auto arg = [&](int i, long long fallback) { return argc > i ? std::atoll(argv[i]) : fallback; };
    const int sessions = static_cast<int>(arg(1, 1000));
    const std::int64_t spins = arg(2, 10000);
    const ev::Bet bet{static_cast<int>(arg(3, 25)), 1};
    const int level = static_cast<int>(arg(4, 5));
    const auto seed = static_cast<std::uint64_t>(arg(5, 20261213));
    if (sessions < 2 || spins < 1) {
        std::fprintf(stderr, "usage: %s [sessions] [spins] [lines] [payout] [seed]\n", argv[0]);
        return 2;
    }

    const ev::ParSheet sheet = ev::parSheet(bet, level);
    std::vector<double> returns(static_cast<std::size_t>(sessions));
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    auto play = [&](unsigned t) {
        for (int s = static_cast<int>(t); s < sessions; s += static_cast<int>(threads)) {
            // Each session its own stream and its own meters, as a player's session would be.
            ev::SystemRandom random(seed + static_cast<std::uint64_t>(s) * 0x9e3779b97f4a7c15ULL);
            ev::Account account;
            std::int64_t wager = 0, won = 0;
            for (std::int64_t i = 0; i < spins; ++i) {
                if (account.bank < 100'000'000) account.bank = 1'000'000'000;
                const ev::RoundResult r = ev::playPaidSpin(random, account, bet, level);
                wager += r.bet;
                won += static_cast<std::int64_t>(r.lines) + r.freeSpins + r.multiply;
            }
            returns[static_cast<std::size_t>(s)] =
                static_cast<double>(won) / static_cast<double>(wager);
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(play, t);
    play(0);
    for (auto& th : pool) th.join();

    double mean = 0;
    for (double r : returns) mean += r;
    mean /= sessions;
    double square = 0;
    for (double r : returns) square += (r - mean) * (r - mean);
    const double spread = std::sqrt(square / (sessions - 1));
    const double expected = sheet.sdWithoutJackpots / std::sqrt(static_cast<double>(spins));
    const double ratio = spread / expected;
    std::printf(
        "{\"sessions\": %d, \"spins\": %lld, \"lines\": %d, \"payout\": %d, "
        "\"sd_without_jackpots\": %.6f, \"expected_spread\": %.6f, \"spread\": %.6f, "
        "\"ratio\": %.4f, \"mean_return\": %.6f, \"exact_return\": %.6f}\n",
        sessions, static_cast<long long>(spins), bet.lines, sheet.payout, sheet.sdWithoutJackpots,
        expected, spread, ratio, mean, sheet.figures.returnWithoutJackpots);
    return std::fabs(ratio - 1) <= 0.10 ? 0 : 1;
}
