// Paid spins per second of the engine alone: the outcome, its evaluation and the payout check,
// drawn again until an outcome stands, then booked. One core; goal: at least 1,000,000. Also the
// gamble's calls, with what they return on average (a fair gamble returns its stake: 1.0).
#include <benchmark/benchmark.h>

#include "engine/evaluation.h"
#include "engine/gamble.h"
#include "engine/ledger.h"
#include "engine/random.h"
#include "engine/round.h"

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

// Paid spins played out with their features, as autoplay plays them (engine::playPaidSpin): a
// series pays the entering spin's win twice and nine free spins; three maps or more pay the bet
// times their multipliers on top; jackpots are left out of the return. The counters give the
// return to the player over the run.
void PaidSpinsWithFeatures(benchmark::State& state) {
    namespace ev = tornel::engine;
    ev::SystemRandom random(20261213);
    ev::Account account;
    const ev::Bet bet{25, 1};
    double bet_total = 0, paid = 0, series = 0, boards = 0;
    for (auto _ : state) {
        if (account.bank < 1'000'000) account.bank = 1'000'000'000;
        const ev::RoundResult r = ev::playPaidSpin(random, account, bet, 5);
        bet_total += r.bet;
        paid += static_cast<double>(r.lines) + r.freeSpins + r.multiply;
        series += r.series;
        boards += r.board;
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["return_pct"] = bet_total > 0 ? 100 * paid / bet_total : 0;
    state.counters["series_per_1000"] = 1000 * series / static_cast<double>(state.iterations());
    state.counters["boards_per_1000"] = 1000 * boards / static_cast<double>(state.iterations());
}
BENCHMARK(PaidSpinsWithFeatures)->Iterations(5'000'000);
// One card drawn and settled per call, alternating a colour and a suit call.
void GambleCalls(benchmark::State& state) {
    using tornel::engine::Call;
    tornel::engine::SystemRandom random(20261213);
    const Call calls[] = {{Call::red}, Call::onSuit(tornel::engine::Card::spades)};
    double returned = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        const Call call = calls[i++ % 2];
        const bool won = tornel::engine::callWins(call, tornel::engine::drawCard(random));
        returned += won ? tornel::engine::factorOf(call) : 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["return"] = returned / static_cast<double>(state.iterations());
}
BENCHMARK(GambleCalls);

}  // namespace

BENCHMARK_MAIN();
