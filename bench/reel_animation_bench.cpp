// Length of the reel animation at every reel speed against its nominal length (frames times
// the frame pause). Run under Xvfb (started with -noreset) or on a desktop: every frame is drawn
// and shown.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "layout/layout.h"
#include "machine/machine.h"
#include "sdl/sdl_platform.h"
#include "toolkit/ui.h"

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    auto folder = std::filesystem::temp_directory_path() / "tornel-bench-reels";
    tornel::sdl::SdlPlatform platform(1, folder);
    tornel::toolkit::Ui ui(platform);
    tornel::machine::Machine m(ui);
    m.load();
    platform.present(ui);

    std::printf("%-6s %7s %9s %11s %11s %8s\n", "speed", "frames", "pause ms", "nominal ms",
                "measured ms", "off");
    bool ok = true;
    for (const auto& sp : tornel::layout::kSpeeds) {
        // The nominal length is the frame count times the frame pause in milliseconds, as the
        // speed table gives them.
        int frames = tornel::layout::spinFrames(sp);
        int pause = tornel::layout::framePause(sp);
        double nominal = frames * pause;
        double total = 0;
        for (int r = 0; r < runs; ++r) {
            // Each run sets the speed and the reels' start positions again, because the spin
            // leaves the reels where they stopped.
            m.s().reelspeed = static_cast<std::int16_t>(sp.speed);
            for (int k = 1; k <= 5; ++k)
                m.s().spin.reelpos[k] = tornel::layout::restTop((r * 5 + k) % 22 + 1);
            // Only the spin itself is timed; setting up the positions falls outside the
            // measurement.
            auto t0 = std::chrono::steady_clock::now();
            m.reels.spinreels();
            total +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count();
        }
        double measured = total / runs;
        // The deviation is a percentage of nominal: a nominal 1000 ms measured at 1080 ms gives
        // +8.0 %.
        double off = (measured - nominal) / nominal * 100.0;
        ok = ok && off < 10.0 && off > -10.0;
        std::printf("%-6d %7d %9d %11.0f %11.1f %7.1f%%\n", sp.speed, frames, pause, nominal,
                    measured, off);
    }
    std::filesystem::remove_all(folder);
    std::printf("%s\n", ok ? "every speed within 10 %" : "some speed is off by 10 % or more");
    // The verdict is only printed; the exit status is 0 either way.
    return 0;
}
