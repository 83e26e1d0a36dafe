#include "app/game_session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "machine/machine.h"
#include "pictures/picture_bank.h"
#include "sdl/sdl_platform.h"
#include "toolkit/config_dir.h"
#include "toolkit/instance_lock.h"
#include "toolkit/ui.h"
#include "windows/side_windows.h"

namespace tornel::app {

int runGame(int scale) {
    const std::filesystem::path folder = toolkit::configFolder();
    std::unique_ptr<sdl::SdlPlatform> platform;
    try {
        platform = std::make_unique<sdl::SdlPlatform>(scale, folder, true);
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
    // One copy per settings folder; a second one ends before it reads or writes any record, and
    // so does a copy that cannot hold the lock: it never plays unlocked.
    toolkit::InstanceLock lock(folder);
    if (lock.state() != toolkit::InstanceLock::State::kHeld) {
        std::string why, what;
        if (lock.state() == toolkit::InstanceLock::State::kTaken) {
            const std::string running =
                lock.holder() > 0 ? " (process " + std::to_string(lock.holder()) + ")" : "";
            why = "tornelslots is already running" + running + " with the player records in " +
                  folder.string() + ".";
            what = "Only one copy can keep them: this one ends.";
        } else {
            why = "tornelslots cannot lock its player records in " + folder.string() + ": " +
                  lock.why() + ".";
            what =
                "Without the lock another copy could save over your play, so the game does "
                "not start.\nRemove what is in the way or make the folder writable, then "
                "start it again.";
        }
        std::string line = why + " " + what;
        std::replace(line.begin(), line.end(), '\n', ' ');
        std::fprintf(stderr, "tornelslots: %s\n", line.c_str());
        if (!platform->offscreen()) {
            toolkit::Ui ui(*platform);
            ui.messageBox(why + "\n" + what, "tornelslots", toolkit::MsgIcon::Exclamation,
                          toolkit::MsgButtons::Ok);
        }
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
        machine::Machine machine(ui);
        windows::SideWindows side(machine);
        machine.load();
        platform->present(ui);
#ifndef NDEBUG
        // Every picture the windows name, shown or not, must be in the bank.
        auto check = [](const toolkit::PictureRef& ref, const std::string& owner) {
            for (const auto& part : ref.parts())
                if (!assets::findPicture(part.key()))
                    std::fprintf(stderr, "tornelslots: picture '%s' of %s is missing\n",
                                 part.key().c_str(), owner.c_str());
        };
        for (const auto& w : ui.windows()) {
            check(w->picture(), w->name());
            for (const toolkit::Control* c : w->controls()) check(c->picture(), c->id());
        }
#endif
        ui.run();
    }
    if (traceFile) ui.trace().removeSink(traceFile.get());
    // The record is saved and the trace written line by line: nothing is left to keep.
    platform->endProgram(0);
}

}  // namespace tornel::app
