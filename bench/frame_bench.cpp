// Cost of drawing the main window with the software renderer.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "layout/layout.h"
#include "machine/machine.h"
#include "sdl/sdl_platform.h"
#include "toolkit/ui.h"

namespace {

struct Session {
    explicit Session(int scale)
        : platform(scale, std::filesystem::temp_directory_path() / "tornel-bench"),
          ui(platform),
          machine(ui) {
        machine.load();
        platform.present(ui);
    }
    tornel::sdl::SdlPlatform platform;
    tornel::toolkit::Ui ui;
    tornel::machine::Machine machine;
};

void FullFrame(benchmark::State& state) {
    Session s(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        s.machine.tornel().invalidateAll();
        s.platform.present(s.ui);
    }
}
BENCHMARK(FullFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void ReelAreaFrame(benchmark::State& state) {
    // One frame of the reel animation: every strip moves, only the reel area is drawn.
    Session s(1);
    int top = 0;
    for (auto _ : state) {
        top = (top - 400) % 40000;
        for (int reel = 1; reel <= 5; ++reel)
            s.machine.tornel()("reel" + std::to_string(reel)).moveQuietly(0, top);
        s.platform.present(s.ui);
    }
}
BENCHMARK(ReelAreaFrame)->Unit(benchmark::kMillisecond);

void ReelAreaFrameFullscreen4K(benchmark::State& state) {
    // The reel animation with the main window filling a 3840 x 2160 display: the frame is drawn
    // at the scale that fits it, aspect kept (about 3.59), changed rectangles only.
    Session s(1);
    SDL_Window* window = SDL_GetWindowFromID(1);
    SDL_SetWindowSize(window, 3840, 2160);
    SDL_PumpEvents();
    s.machine.tornel().invalidateAll();
    s.platform.present(s.ui);
    int top = 0;
    for (auto _ : state) {
        top = (top - 400) % 40000;
        for (int reel = 1; reel <= 5; ++reel)
            s.machine.tornel()("reel" + std::to_string(reel)).moveQuietly(0, top);
        s.platform.present(s.ui);
    }
}
BENCHMARK(ReelAreaFrameFullscreen4K)->Unit(benchmark::kMillisecond);

void ReelAreaDrawOnly(benchmark::State& state) {
    // The same frame drawn into a memory surface: the renderer's share without the display.
    Session s(1);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 820, 602, 32, SDL_PIXELFORMAT_RGB888);
    s.platform.renderer().draw(
        s.machine.tornel(), target,
        {{0, 0, tornel::layout::kWindowWidth, tornel::layout::kWindowHeight}});
    int top = 0;
    for (auto _ : state) {
        top = (top - 400) % 40000;
        for (int reel = 1; reel <= 5; ++reel)
            s.machine.tornel()("reel" + std::to_string(reel)).moveQuietly(0, top);
        s.platform.renderer().draw(s.machine.tornel(), target, s.machine.tornel().takeDirty());
    }
    SDL_FreeSurface(target);
}
BENCHMARK(ReelAreaDrawOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
