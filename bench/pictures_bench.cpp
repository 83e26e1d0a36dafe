// Cost of painting the pictures the game needs before its first frame: the cabinet
// background and the reel strips. "Cold" runs forget the kept symbol cells first, as at
// start-up; "warm" runs reuse them.
#include <benchmark/benchmark.h>

#include <array>

#include "pictures/picture_bank.h"

namespace {

constexpr std::array kStrips = {"reel1", "reel2",     "reel3",     "reel4",
                                "reel5", "reel2free", "reel3free", "reel4free"};

void Background(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(tornel::assets::renderPicture("tornel", scale));
}
BENCHMARK(Background)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void OneStripCold(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    for (auto _ : state) {
        tornel::assets::clearPictureCache();
        benchmark::DoNotOptimize(tornel::assets::renderPicture("reel1", scale));
    }
}
BENCHMARK(OneStripCold)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void OneStripWarm(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    tornel::assets::renderPicture("reel1", scale);
    for (auto _ : state) benchmark::DoNotOptimize(tornel::assets::renderPicture("reel1", scale));
}
BENCHMARK(OneStripWarm)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void AllStripsCold(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    for (auto _ : state) {
        tornel::assets::clearPictureCache();
        for (const char* strip : kStrips) {
            benchmark::DoNotOptimize(tornel::assets::renderPicture(strip, scale));
        }
    }
}
BENCHMARK(AllStripsCold)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
