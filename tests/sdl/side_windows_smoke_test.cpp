// The side windows on the real SDL backend: each is a window of its own, drawn as the model holds
// it, and gone from the desktop when closed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "sdl/sdl_platform.h"
#include "toolkit/ui.h"
#include "windows/side_windows.h"

namespace {

namespace fs = std::filesystem;

TEST(SideWindowsSmoke, OptionsWindowIsItsOwnWindowWithTheNoteInYellow) {
    fs::path folder = fs::temp_directory_path() / ("tornel-side-" + std::to_string(::getpid()));
    {
        tornel::sdl::SdlPlatform platform(1, folder);
        tornel::toolkit::Ui ui(platform);
        tornel::machine::Machine machine(ui);
        tornel::windows::SideWindows side(machine);
        machine.load();
        side.menu.btnoptionsmousedown();
        platform.present(ui);
        SDL_Surface* options = platform.surfaceOf("frmtorneloptions");
        ASSERT_NE(options, nullptr);
        EXPECT_NE(options, platform.surfaceOf("tornel"));
        EXPECT_EQ(options->w, 8580 / 15);
        // The note box lies in the screen-size frame: yellow where no text is drawn.
        tornel::toolkit::Rect note = side.options.window()("Text1").absoluteBounds();
        int yellow = 0;
        SDL_LockSurface(options);
        for (int y = note.top / 15; y < note.bottom() / 15; ++y)
            for (int x = note.left / 15; x < note.right() / 15; ++x) {
                Uint32 v = 0;
                std::memcpy(&v,
                            static_cast<Uint8*>(options->pixels) + y * options->pitch +
                                x * options->format->BytesPerPixel,
                            options->format->BytesPerPixel);
                Uint8 r, g, b;
                SDL_GetRGB(v, options->format, &r, &g, &b);
                if (r > 230 && g > 230 && b < 40) ++yellow;
            }
        SDL_UnlockSurface(options);
        EXPECT_GT(yellow, note.width / 15 * note.height / 15 / 2);
        side.options.okplayer();
        platform.present(ui);
        EXPECT_EQ(platform.surfaceOf("frmtorneloptions"), nullptr);
        EXPECT_TRUE(machine.tornel().enabled());
    }
    fs::remove_all(folder);
}

}  // namespace
