// F11 on the real SDL back end, drawn offscreen: the main window fills the display with its frame
// fitted, aspect kept and centred; a click lands on the control under it; F11 again brings the
// window back at its size; the choice is kept for the next start. A window the player resizes
// fits its frame the same way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "machine/machine.h"
#include "sdl/sdl_platform.h"
#include "toolkit/ui.h"

namespace {

namespace fs = std::filesystem;

class Fullscreen : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("tornel-full-" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static void press(SDL_Window* window, SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window);
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    // A click at a place of the window in screen pixels.
    static void click(SDL_Window* window, int x, int y) {
        for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            if (type == SDL_MOUSEMOTION) {
                e.motion.windowID = SDL_GetWindowID(window);
                e.motion.x = x;
                e.motion.y = y;
            } else {
                e.button.windowID = SDL_GetWindowID(window);
                e.button.button = SDL_BUTTON_LEFT;
                e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                e.button.clicks = 1;
                e.button.x = x;
                e.button.y = y;
            }
            SDL_PushEvent(&e);
        }
    }

    fs::path folder;
};

TEST_F(Fullscreen, F11FitsTheFrameAndAClickReachesTheControlUnderIt) {
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "first start" : "next start");
        tornel::sdl::SdlPlatform platform(1, folder);
        ASSERT_TRUE(platform.offscreen()) << "run with SDL_VIDEODRIVER=offscreen";
        tornel::toolkit::Ui ui(platform);
        tornel::machine::Machine machine(ui);
        machine.load();
        platform.present(ui);
        SDL_Window* window = SDL_GetWindowFromID(1);
        ASSERT_NE(window, nullptr);
        if (start == 0) {
            EXPECT_FALSE(platform.fullscreen());
            press(window, SDLK_F11);
            ui.runFor(50);
        }
        // The second start comes back fullscreen by itself.
        ASSERT_TRUE(platform.fullscreen());
        EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_DisplayMode desktop{};
        SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &desktop);
        EXPECT_EQ(w, desktop.w);
        EXPECT_EQ(h, desktop.h);

        // Where the notes button stands once the 820 x 602 frame is fitted and centred.
        const double fit = std::min(w / 820.0, h / 602.0);
        const double left = (w - 820 * fit) / 2, top = (h - 602 * fit) / 2;
        auto bounds = machine.tornel()("notes").absoluteBounds();
        const double cx = (bounds.left + bounds.width / 2) / 15.0;
        const double cy = (bounds.top + bounds.height / 2) / 15.0;
        const std::int32_t before = machine.s().bank;
        click(window, static_cast<int>(left + cx * fit), static_cast<int>(top + cy * fit));
        ui.runFor(100);
        EXPECT_EQ(machine.s().bank, before + 5000);

        if (start == 1) {
            press(window, SDLK_F11);
            ui.runFor(50);
            EXPECT_FALSE(platform.fullscreen());
            EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
            SDL_GetWindowSize(window, &w, &h);
            EXPECT_EQ(w, 820);
            EXPECT_EQ(h, 602);
            EXPECT_EQ(platform.settings().get("tornelslots", "display", "fullscreen"), "0");

            // Resized by the player, the window fits its frame the same way.
            SDL_SetWindowSize(window, 1000, 1000);
            ui.runFor(50);
            const double fit2 = 1000 / 820.0, top2 = (1000 - 602 * fit2) / 2;
            const std::int32_t then = machine.s().bank;
            click(window, static_cast<int>(cx * fit2), static_cast<int>(top2 + cy * fit2));
            ui.runFor(100);
            EXPECT_EQ(machine.s().bank, then + 5000);
        }
    }
}

}  // namespace
