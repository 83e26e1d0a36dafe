/*
 * Starts SDL video and events and tries again when a display variable is set but the start failed,
 * or when it landed on an unseen driver nobody asked for. There are at most five tries, with waits
 * of 50, 100, 200 and 400 ms between them. The last try throws when video did not start at all and
 * otherwise accepts whatever driver it got.
 */
#include "sdl/video_start.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace tornel::sdl {

namespace {

// 750 ms of back-off in all before the last try.
constexpr int kBackoffMs[] = {50, 100, 200, 400};

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return v != nullptr && *v != '\0';
}

}  // namespace

bool unseenVideoDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

bool videoStartWorthRetry(bool displaySet, std::string_view askedDriver, bool started,
                          std::string_view driver) {
    // Without a display there is nothing to wait for, so the first result stands.
    if (!displaySet) return false;
    if (!started) return true;
    // An unseen driver is kept when it is the one named in SDL_VIDEODRIVER.
    return unseenVideoDriver(driver) && driver != askedDriver;
}

void startVideo() {
    const bool display = envSet("DISPLAY") || envSet("WAYLAND_DISPLAY");
    const char* askedEnv = std::getenv("SDL_VIDEODRIVER");
    const std::string asked = askedEnv ? askedEnv : "";
    for (std::size_t attempt = 0;; ++attempt) {
        const bool started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        const std::string error = started ? "" : SDL_GetError();
        const char* current = started ? SDL_GetCurrentVideoDriver() : nullptr;
        const std::string driver = current ? current : "";
        // Attempt 4 is the last, as the back-off table has four entries.
        const bool last = attempt == std::size(kBackoffMs);
        if (last || !videoStartWorthRetry(display, asked, started, driver)) {
            if (!started) throw std::runtime_error("cannot start the video system: " + error);
            return;
        }
        // Only the first retry is reported, so a slow display prints one line.
        if (attempt == 0)
            std::fprintf(stderr, "tornelslots: the display did not answer (%s); trying again\n",
                         started ? ("video driver " + driver).c_str() : error.c_str());
        // A start that landed on an unwanted driver is shut down, so the next SDL_Init starts
        // afresh.
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        SDL_Delay(static_cast<Uint32>(kBackoffMs[attempt]));
    }
}

}  // namespace tornel::sdl
