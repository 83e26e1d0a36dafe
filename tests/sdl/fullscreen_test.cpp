// F11 on the real SDL back end, drawn offscreen: the main window fills the display with its frame
// fitted, aspect kept and centred; a click lands on the control under it; F11 again brings the
// window back at its size; the choice is kept for the next start. A window the player resizes
// fits its frame the same way. The fitted frame is drawn at the fitted scale itself, and a
// pointer on any pixel of a control reaches that control.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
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

TEST_F(Fullscreen, TheFrameIsDrawnAtTheFittedScaleAndEveryPixelOfAControlReachesIt) {
    tornel::sdl::SdlPlatform platform(1, folder);
    ASSERT_TRUE(platform.offscreen()) << "run with SDL_VIDEODRIVER=offscreen";
    tornel::toolkit::Ui ui(platform);
    tornel::machine::Machine machine(ui);
    machine.load();
    platform.present(ui);
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    const auto bounds = machine.tornel()("notes").absoluteBounds();
    struct Case {
        int width, height;
    };
    // Bars above and below, bars at the sides, a whole scale, a scale below 1, and back.
    for (Case c :
         {Case{1000, 1000}, Case{1500, 700}, Case{1640, 1204}, Case{700, 700}, Case{820, 602}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        SDL_SetWindowSize(window, c.width, c.height);
        ui.runFor(30);
        const bool own = c.width == 820 && c.height == 602;
        const double fit = own ? 1.0 : std::min(c.width / 820.0, c.height / 602.0);
        EXPECT_DOUBLE_EQ(platform.frameScale(), fit);
        SDL_Surface* frame = platform.surfaceOf("tornel");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->w, std::min(c.width, static_cast<int>(std::lround(820 * fit))));
        EXPECT_EQ(frame->h, std::min(c.height, static_cast<int>(std::lround(602 * fit))));
        SDL_Rect bars{};
        SDL_RenderGetViewport(SDL_GetRenderer(window), &bars);
        // The first and the last pixel the button is drawn on, and its middle.
        const int first = static_cast<int>(std::floor(bounds.left * fit / 15));
        const int last = static_cast<int>(std::floor((bounds.left + bounds.width) * fit / 15)) - 1;
        const int top = static_cast<int>(std::floor(bounds.top * fit / 15));
        const int bottom =
            static_cast<int>(std::floor((bounds.top + bounds.height) * fit / 15)) - 1;
        for (auto [x, y] : {std::pair{first, top}, std::pair{last, bottom},
                            std::pair{(first + last) / 2, (top + bottom) / 2}}) {
            const std::int32_t before = machine.s().bank;
            click(window, bars.x + x, bars.y + y);
            ui.runFor(100);
            EXPECT_EQ(machine.s().bank, before + 5000) << "at pixel " << x << ", " << y;
        }
    }
}

}  // namespace
