/*
 * Plays paid spins in kSimulationMachines threads, each with its own account, random stream and
 * totals, then sums the totals once every thread has joined. The caller's thread meanwhile polls a
 * shared counter to report progress.
 */
#include "engine/simulation.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/round.h"

namespace tornel::engine {

// Each field is summed by hand, so a field added to SimulationTotals must be added here too.
SimulationTotals& SimulationTotals::operator+=(const SimulationTotals& t) {
    spins += t.spins, wager += t.wager;
    wonLines += t.wonLines, wonFreeSpins += t.wonFreeSpins, wonMultiply += t.wonMultiply;
    wonJackpots += t.wonJackpots;
    hits += t.hits, series += t.series, boards += t.boards;
    grand += t.grand, major += t.major, minor += t.minor;
    return *this;
}

namespace {
// Enough credit that no run ever finds it short; topped up long before it could be.
constexpr std::int32_t kFullCredit = 1'000'000'000, kLowCredit = 100'000'000;
// Each machine adds to the shared counter in steps of 16384, so the count reported can trail the
// spins played.
constexpr std::int64_t kProgressEvery = 1 << 14;

void playInto(SimulationTotals& t, std::int64_t spins, const Bet& bet, int level,
              std::uint64_t seed, std::atomic<std::int64_t>* done) {
    SystemRandom random(seed);
    Account account;
    account.bank = kFullCredit;
    for (std::int64_t i = 0; i < spins; ++i) {
        // The bank is refilled before it drops below 100,000,000 cents, so no spin finds the
        // credit short.
        if (account.bank < kLowCredit) account.bank = kFullCredit;
        const RoundResult r = playPaidSpin(random, account, bet, level);
        ++t.spins;
        t.wager += r.bet;
        t.wonLines += r.lines;
        t.wonFreeSpins += r.freeSpins;
        t.wonMultiply += r.multiply;
        t.wonJackpots += r.jackpot;
        // A hit is a paid spin whose line and scatter pay is above zero.
        t.hits += r.lines > 0;
        t.series += r.series;
        t.boards += r.board;
        if (r.jackpotWon)
            ++(r.jackpotKind == Jackpot::grand   ? t.grand
               : r.jackpotKind == Jackpot::major ? t.major
                                                 : t.minor);
        if (done && (i + 1) % kProgressEvery == 0) done->fetch_add(kProgressEvery);
    }
}

// Each machine's stream: the run's seed for the first, a well-mixed step from it for the others.
std::uint64_t machineSeed(std::uint64_t seed, int machine) {
    // Machine 0 uses the run's seed unchanged.
    return seed + static_cast<std::uint64_t>(machine) * 0x9e3779b97f4a7c15ULL;
}
}  // namespace

SimulationTotals simulate(std::int64_t spins, const Bet& bet, int level, std::uint64_t seed,
                          const std::function<void(std::int64_t done)>& progress) {
    std::vector<SimulationTotals> parts(kSimulationMachines);
    std::atomic<std::int64_t> done{0};
    std::atomic<int> running{kSimulationMachines};
    std::vector<std::thread> machines;
    for (int m = 0; m < kSimulationMachines; ++m) {
        // The spins are shared out evenly; the first machines take one more when they do not
        // divide.
        const std::int64_t share =
            spins / kSimulationMachines + (m < spins % kSimulationMachines ? 1 : 0);
        // Each thread writes only its own element of parts, so the totals need no lock.
        machines.emplace_back([&, m, share] {
            playInto(parts[static_cast<std::size_t>(m)], share, bet, level, machineSeed(seed, m),
                     &done);
            --running;
        });
    }
    // The loop wakes every 10 ms and reports on every tenth wake. Without a progress callback it
    // goes straight to the joins.
    for (int waited = 0; progress && running.load() > 0; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (waited % 10 == 9 && running.load() > 0) progress(done.load());
    }
    for (auto& t : machines) t.join();
    SimulationTotals all;
    for (const auto& p : parts) all += p;
    return all;
}

}  // namespace tornel::engine
