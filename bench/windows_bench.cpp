// Cost of opening a side window and drawing it, then closing it: what the player waits for
// between the press and the window on screen. The options window saves the record three times
// (opening, OK, closing) to real settings files.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "machine/machine.h"
#include "sdl/sdl_platform.h"
#include "toolkit/ui.h"
#include "windows/side_windows.h"

namespace {

struct Session {
    Session()
        : platform(1, std::filesystem::temp_directory_path() / "tornel-bench-windows"),
          ui(platform),
          machine(ui),
          side(machine) {
        machine.load();
        platform.present(ui);
    }
    ~Session() {
        std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                    "tornel-bench-windows");
    }
    tornel::sdl::SdlPlatform platform;
    tornel::toolkit::Ui ui;
    tornel::machine::Machine machine;
    tornel::windows::SideWindows side;
};

void OptionsOpenDrawnAndClosed(benchmark::State& state) {
    Session s;
    for (auto _ : state) {
        s.side.menu.btnoptionsmousedown();
        s.platform.present(s.ui);
        s.side.options.okplayer();
        s.platform.present(s.ui);
    }
}
BENCHMARK(OptionsOpenDrawnAndClosed)->Unit(benchmark::kMillisecond);

void PayTableOpenDrawnAndClosed(benchmark::State& state) {
    Session s;
    for (auto _ : state) {
        s.side.menu.mnuviewpaytableclick();
        s.platform.present(s.ui);
        s.side.pays.unloadpays();
        s.platform.present(s.ui);
    }
}
BENCHMARK(PayTableOpenDrawnAndClosed)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
