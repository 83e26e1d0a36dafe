// Start to first frame, CPU of an idle open window over 10 s, and resident memory.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "machine/machine.h"
#include "sdl/sdl_platform.h"
#include "toolkit/ui.h"

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // Adds user and system CPU time, whole seconds plus microseconds divided by a million, for
    // this process.
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long statusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    // The rfind at position 0 is a prefix test, so passing the field with its colon matches only
    // that line. The number after the field is read with atol, which skips the padding.
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    // Returns -1 when the file cannot be read or has no such line, for example on a system without
    // /proc.
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    int idleSeconds = argc > 1 ? std::atoi(argv[1]) : 10;
    auto t0 = std::chrono::steady_clock::now();
    auto folder = std::filesystem::temp_directory_path() / "tornel-bench-startup";
    tornel::sdl::SdlPlatform platform(1, folder);
    auto platformUp = std::chrono::steady_clock::now();
    tornel::toolkit::Ui ui(platform);
    tornel::machine::Machine machine(ui);
    machine.load();
    platform.present(ui);
    auto t1 = std::chrono::steady_clock::now();
    // First frame counts the platform's construction plus the platform's own first-frame figure,
    // so loading the machine after it is left out. The loaded time below covers everything up to
    // the present.
    double firstFrameMs = std::chrono::duration<double, std::milli>(platformUp - t0).count() +
                          platform.firstFrameMicros() / 1000.0;
    double loadedMs = std::chrono::duration<double, std::milli>(t1 - t0).count();

    // CPU is sampled just around the idle run, so start-up work is not counted in it.
    double cpu0 = cpuSeconds();
    ui.runFor(idleSeconds * 1000);
    double cpu = cpuSeconds() - cpu0;

    std::printf("video driver:        %s (renderer %s)\n", platform.videoDriver().c_str(),
                platform.painterOf("tornel").c_str());
    std::printf("start to first frame: %.1f ms (sounds and record loaded at %.1f ms)\n",
                firstFrameMs, loadedMs);
    std::printf("idle CPU over %d s:   %.3f s (%.2f %% of one core)\n", idleSeconds, cpu,
                100.0 * cpu / idleSeconds);
    std::printf("resident memory:     %ld kB now, %ld kB peak\n", statusKb("VmRSS:"),
                statusKb("VmHWM:"));
    std::filesystem::remove_all(folder);
    return 0;
}
