// Cost of opening a side window and drawing it, then closing it: what the player waits for
// between the press and the window on screen. The options window saves the record three times
// (opening, OK, closing) to real settings files. The recall is opened on fifty rounds read from
// its file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/recall.h"
#include "engine/round.h"
#include "machine/machine.h"
#include "machine/recall.h"
#include "sdl/sdl_platform.h"
#include "toolkit/settings_file.h"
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

// Fifty rounds as the game keeps them, of every kind that comes up, in player 1's recall file.
void writeFiftyRounds(const std::filesystem::path& folder) {
    namespace engine = tornel::engine;
    tornel::toolkit::makeSettingsFolder(folder);
    tornel::toolkit::SettingsFile file(folder);
    engine::SystemRandom random(50);
    engine::Account account;
    account.bank = 100000000;
    int kept = 0;
    for (int n = 0; kept < engine::kRecallRounds; ++n) {
        engine::RecallRound r;
        r.time = 1765600000 + n;
        r.ended = engine::RecallRound::Ended::played;
        engine::playPaidSpin(random, account, engine::Bet{25, 20}, 5, &r);
        // Mostly rounds that paid, with their lines: the fullest pages.
        if (r.win == 0 && n % 4 != 0) continue;
        ++kept;
        file.set(tornel::machine::recallApp(1), "rounds", std::to_string(kept),
                 engine::recallText(r));
    }
    file.commit();
}

// What the player waits for between the H key and the recall on screen: its fifty rounds read
// from the file, the window laid out on the newest and drawn; then closed.
void RecallOpenWithFiftyRounds(benchmark::State& state) {
    Session s;
    const auto folder = std::filesystem::temp_directory_path() / "tornel-bench-windows";
    writeFiftyRounds(folder);
    for (auto _ : state) {
        tornel::toolkit::SettingsFile file(folder);
        benchmark::DoNotOptimize(tornel::machine::readRecall(file, 1));
        s.side.recall.show();
        s.platform.present(s.ui);
        s.side.recall.unloadrecall();
        s.platform.present(s.ui);
    }
}
BENCHMARK(RecallOpenWithFiftyRounds)->Unit(benchmark::kMillisecond);

// The first opening after start: the small symbols drawn for the first time too.
void RecallFirstOpenWithFiftyRounds(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            Session s;
            writeFiftyRounds(std::filesystem::temp_directory_path() / "tornel-bench-windows");
            state.ResumeTiming();
            s.side.recall.show();
            s.platform.present(s.ui);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(RecallFirstOpenWithFiftyRounds)->Unit(benchmark::kMillisecond)->Iterations(5);

// Paging from the newest round to the oldest, each page drawn.
void RecallPageThroughFifty(benchmark::State& state) {
    Session s;
    writeFiftyRounds(std::filesystem::temp_directory_path() / "tornel-bench-windows");
    for (auto _ : state) {
        s.side.recall.show();
        for (int i = 1; i < tornel::engine::kRecallRounds; ++i) {
            s.side.recall.older();
            s.platform.present(s.ui);
        }
        s.side.recall.unloadrecall();
        s.platform.present(s.ui);
    }
}
BENCHMARK(RecallPageThroughFifty)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
