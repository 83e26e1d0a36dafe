#include "app/game_session.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "game/machine.h"
#include "pictures/picture_bank.h"
#include "sdl/sdl_platform.h"
#include "toolkit/config_dir.h"
#include "toolkit/ui.h"

namespace tornel::app {

int runGame(int scale) {
    std::unique_ptr<sdl::SdlPlatform> platform;
    try {
        platform = std::make_unique<sdl::SdlPlatform>(scale, toolkit::configFolder());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tornelslots: %s\n", e.what());
        return 1;
    }
    // Without a display SDL falls back to an invisible window; a game nobody can see is of no
    // use unless someone asked for exactly that (headless runs set SDL_VIDEODRIVER themselves).
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (platform->offscreen() && !(asked && platform->videoDriver() == asked)) {
        std::fprintf(stderr,
                     "tornelslots: there is no display to show the game on (is DISPLAY or "
                     "WAYLAND_DISPLAY set?); set SDL_VIDEODRIVER=offscreen to run it unseen\n");
        return 1;
    }
    toolkit::Ui ui(*platform);
    std::unique_ptr<toolkit::FileTraceSink> traceFile = toolkit::traceFromEnvironment();
    if (traceFile && traceFile->ok())
        ui.trace().addSink(traceFile.get());
    else if (traceFile)
        std::fprintf(stderr, "tornelslots: cannot write the trace to %s\n",
                     std::getenv("TORNELSLOTS_TRACE"));
    {
        game::Machine machine(ui);
        machine.load();
        platform->present(ui);
#ifndef NDEBUG
        // Every picture the windows name, shown or not, must be in the bank.
        for (const auto& w : ui.windows()) {
            if (!w->picture().empty() && !assets::findPicture(w->picture().key()))
                std::fprintf(stderr, "tornelslots: picture '%s' is missing\n",
                             w->picture().key().c_str());
            for (const toolkit::Control* c : w->controls())
                if (!c->picture().empty() && !assets::findPicture(c->picture().key()))
                    std::fprintf(stderr, "tornelslots: picture '%s' of %s is missing\n",
                                 c->picture().key().c_str(), c->id().c_str());
        }
#endif
        ui.run();
    }
    if (traceFile) ui.trace().removeSink(traceFile.get());
    return 0;
}

}  // namespace tornel::app
