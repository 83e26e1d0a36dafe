// Paid spins per second of the engine alone: the outcome, its evaluation and the payout check,
// drawn again until an outcome stands, then booked. One core; goal: at least 1,000,000.
#include <benchmark/benchmark.h>

#include "engine/evaluation.h"
#include "engine/ledger.h"
#include "engine/random.h"

namespace {

void PaidSpins(benchmark::State& state) {
    tornel::engine::SystemRandom random(20261213);
    tornel::engine::Account account;
    account.bank = 1'000'000'000;
    tornel::engine::Ledger ledger(account);
    const tornel::engine::Bet bet{25, 1};
    for (auto _ : state) {
        auto spin = tornel::engine::spin(random, bet, 5);
        ledger.bookSpin(bet.total(), spin.evaluation.win);
        ledger.payWin(spin.evaluation.win);
        if (account.bank < 1'000'000) account.bank = 1'000'000'000;
        benchmark::DoNotOptimize(spin.evaluation.win);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PaidSpins);

}  // namespace

BENCHMARK_MAIN();
