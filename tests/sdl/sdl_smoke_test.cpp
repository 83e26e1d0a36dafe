// Smoke tests of the real SDL backend, drawn offscreen (SDL_VIDEODRIVER=offscreen).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "game/machine.h"
#include "sdl/sdl_platform.h"
#include "toolkit/ui.h"

namespace {

namespace fs = std::filesystem;
using tornel::toolkit::Rect;

struct Pixel {
    Uint8 r, g, b;
};

Pixel pixelAt(SDL_Surface* s, int x, int y) {
    Uint32 v = 0;
    SDL_LockSurface(s);
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    std::memcpy(&v, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    SDL_UnlockSurface(s);
    Pixel p{};
    SDL_GetRGB(v, s->format, &p.r, &p.g, &p.b);
    return p;
}

// Counts the pixels of a region (window twips) that are strongly yellow, as meter text is.
int yellowPixels(SDL_Surface* s, Rect twips, int scale) {
    int n = 0;
    for (int y = twips.top * scale / 15; y < twips.bottom() * scale / 15; ++y)
        for (int x = twips.left * scale / 15; x < twips.right() * scale / 15; ++x) {
            Pixel p = pixelAt(s, x, y);
            if (p.r > 200 && p.g > 200 && p.b < 90) ++n;
        }
    return n;
}

class SdlSmoke : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("tornel-sdl-" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_P(SdlSmoke, MainWindowOpensAndShowsTheMeters) {
    int scale = GetParam();
    tornel::sdl::SdlPlatform platform(scale, folder);
    ASSERT_TRUE(platform.offscreen()) << "run with SDL_VIDEODRIVER=offscreen";
    tornel::toolkit::Ui ui(platform);
    {
        tornel::game::Machine machine(ui);
        machine.load();
        machine.s.bank = 123456;
        machine.s.grand = 500000;
        machine.showrecord();
        platform.present(ui);

        SDL_Surface* s = platform.surfaceOf("tornel");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, 820 * scale);
        EXPECT_EQ(s->h, 602 * scale);
        // The credit and the grand jackpot are drawn in yellow where their meters stand.
        EXPECT_GT(yellowPixels(s, machine.ctl("PANELBANK").absoluteBounds(), scale), 20 * scale);
        EXPECT_GT(yellowPixels(s, machine.ctl("lblgrand").absoluteBounds(), scale), 20 * scale);
        // The reel area shows the strips, not the bare window.
        Pixel reel = pixelAt(s, 2000 * scale / 15, 3000 * scale / 15);
        EXPECT_FALSE(reel.r == 255 && reel.g == 255 && reel.b == 255);

        // A change redraws only what changed and shows up in the pixels.
        int before = yellowPixels(s, machine.ctl("PANELBANK").absoluteBounds(), scale);
        machine.s.bank = 8;
        machine.showrecord();
        platform.present(ui);
        EXPECT_LT(yellowPixels(s, machine.ctl("PANELBANK").absoluteBounds(), scale), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, SdlSmoke, ::testing::Values(1, 2));

TEST(SdlPlatformTest, DisplayModeSwitchIsCheckedAndAlwaysRestored) {
    auto folder = fs::temp_directory_path() / ("tornel-sdl-mode-" + std::to_string(::getpid()));
    tornel::sdl::SdlPlatform platform(1, folder);
    tornel::toolkit::Ui ui(platform);
    tornel::game::Machine machine(ui);
    machine.load();
    platform.present(ui);
    auto before = platform.screenSize();
    // Either the display really switched, or it refused and nothing changed; either way the
    // restore brings back the mode the desktop had.
    if (platform.changeDisplayMode(800, 600)) {
        EXPECT_EQ(platform.screenSize().width, 800);
        EXPECT_EQ(platform.screenSize().height, 600);
    } else {
        EXPECT_EQ(platform.screenSize().width, before.width);
    }
    EXPECT_TRUE(platform.restoreDisplayMode());
    EXPECT_EQ(platform.screenSize().width, before.width);
    EXPECT_EQ(platform.screenSize().height, before.height);
    fs::remove_all(folder);
}

TEST(SdlPlatformTest, OpeningAnAddressThatLooksLikeAnOptionIsRefused) {
    auto folder = fs::temp_directory_path() / "tornel-sdl-url";
    tornel::sdl::SdlPlatform platform(1, folder);
    EXPECT_FALSE(platform.openUrl("--help"));
    EXPECT_FALSE(platform.openUrl(""));
}

}  // namespace
