// The exact figures' walk over the reels: every number of lines and payout level of --rtp (all 20
// from one walk), and the sheet of one bet that --par prints. Goal: at most one second of wall
// time each on two cores. Run with the threads given (1 or 2); real time is what counts.
#include <benchmark/benchmark.h>

#include "engine/figures.h"

namespace {

namespace ev = tornel::engine;

void RtpAllConfigurations(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto figures = ev::exactFigures({1, 5, 10, 15, 25}, {5, 3, 2, 1}, threads);
        benchmark::DoNotOptimize(figures);
    }
    state.counters["configurations"] = 20;
}
BENCHMARK(RtpAllConfigurations)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

void ParOneConfiguration(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    double sd = 0;
    for (auto _ : state) {
        const ev::ParSheet sheet = ev::parSheet(ev::Bet{25, 1}, 5, threads);
        sd = sheet.sdWithoutJackpots;
        benchmark::DoNotOptimize(sheet);
    }
    state.counters["sd_without_jackpots"] = sd;
}
BENCHMARK(ParOneConfiguration)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
