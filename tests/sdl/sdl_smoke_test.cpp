// Smoke tests of the real SDL backend, drawn offscreen (SDL_VIDEODRIVER=offscreen).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "machine/machine.h"
#include "pictures/picture_bank.h"
#include "sdl/sdl_platform.h"
#include "toolkit/ui.h"

namespace {

namespace fs = std::filesystem;
using tornel::toolkit::Rect;

// One pixel's colour as read back from a surface, without alpha.
struct Pixel {
    Uint8 r, g, b;
};

// Reads one pixel of any format: it copies BytesPerPixel bytes at row y (pitch bytes per row) and
// byte offset x * BytesPerPixel, then lets SDL_GetRGB unpack them through the surface's format.
// The surface is locked around the read, and x and y must lie inside it.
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

// Loose thresholds accept the blended edges of drawn text; (230, 220, 40), for example, counts as
// yellow.
bool yellow(Pixel p) {
    return p.r > 200 && p.g > 200 && p.b < 90;
}
// White needs all three channels above 230.
bool white(Pixel p) {
    return p.r > 230 && p.g > 230 && p.b > 230;
}

// Counts the pixels of a region (window twips) in a colour meter text is drawn in.
int pixelsLike(SDL_Surface* s, Rect twips, int scale, bool (*like)(Pixel) = yellow) {
    // Twips become pixels as twips * scale / 15, and the right and bottom edges are excluded. At
    // scale 2, for example, left 1500 becomes pixel 200.
    int n = 0;
    for (int y = twips.top * scale / 15; y < twips.bottom() * scale / 15; ++y)
        for (int x = twips.left * scale / 15; x < twips.right() * scale / 15; ++x)
            if (like(pixelAt(s, x, y))) ++n;
    return n;
}

// The parameter is the drawing scale. Each test gets its own temporary folder, named by process id
// and emptied both before and after the test.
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
    // Pixel reads need the offscreen driver, so the test stops here under any other driver.
    ASSERT_TRUE(platform.offscreen()) << "run with SDL_VIDEODRIVER=offscreen";
    tornel::toolkit::Ui ui(platform);
    {
        tornel::machine::Machine machine(ui);
        machine.load();
        machine.s().bank = 123456;
        // showrecord below carries the values set here onto the meter labels.
        machine.s().grand = 500000;
        machine.s().major = 100000;
        machine.showrecord();
        platform.present(ui);

        SDL_Surface* s = platform.surfaceOf("tornel");
        ASSERT_NE(s, nullptr);
        // The window's surface is its 820 x 602 pixel frame multiplied by the scale.
        EXPECT_EQ(s->w, 820 * scale);
        EXPECT_EQ(s->h, 602 * scale);
        // The credit and the meters are drawn in their colours where they stand.
        EXPECT_GT(pixelsLike(s, machine.tornel()("PANELBANK").absoluteBounds(), scale), 20 * scale);
        EXPECT_GT(pixelsLike(s, machine.tornel()("lblgrand").absoluteBounds(), scale, white),
                  20 * scale);
        // The grand meter is drawn in white, so none of its pixels may pass as yellow.
        EXPECT_EQ(pixelsLike(s, machine.tornel()("lblgrand").absoluteBounds(), scale), 0);
        EXPECT_GT(pixelsLike(s, machine.tornel()("lblmajor").absoluteBounds(), scale), 20 * scale);
        // The reel area shows the strips, not the bare window.
        Pixel reel = pixelAt(s, 2000 * scale / 15, 3000 * scale / 15);
        EXPECT_FALSE(reel.r == 255 && reel.g == 255 && reel.b == 255);

        // A change redraws only what changed and shows up in the pixels.
        int before = pixelsLike(s, machine.tornel()("PANELBANK").absoluteBounds(), scale);
        machine.s().bank = 8;
        machine.showrecord();
        platform.present(ui);
        EXPECT_LT(pixelsLike(s, machine.tornel()("PANELBANK").absoluteBounds(), scale), before);
    }
}

// Take win and return to game are pictures: where their picture is solid the screen shows it,
// where it is clear the window behind shows through, with no button frame or fill of their own.
TEST_P(SdlSmoke, TakeWinAndReturnAreBarePictures) {
    int scale = GetParam();
    tornel::sdl::SdlPlatform platform(scale, folder);
    tornel::toolkit::Ui ui(platform);
    tornel::machine::Machine machine(ui);
    machine.load();
    platform.present(ui);
    SDL_Surface* s = platform.surfaceOf("tornel");
    ASSERT_NE(s, nullptr);
    for (const char* name : {"takewin", "Btnreturn2game"}) {
        SCOPED_TRACE(name);
        auto& button = machine.tornel()(name);
        const Rect b = button.absoluteBounds();
        const int x0 = b.left * scale / 15, y0 = b.top * scale / 15;
        // The button's own picture, rendered at the same scale, is the reference for every pixel
        // it covers.
        const tornel::assets::Bitmap face = tornel::assets::renderPicture(name, scale);
        ASSERT_GT(face.width, 0);
        // The window under the button is captured before the button is shown, so clear pixels can
        // be compared with what lay there.
        std::vector<Pixel> behind;
        for (int y = 0; y < face.height; ++y)
            for (int x = 0; x < face.width; ++x) behind.push_back(pixelAt(s, x0 + x, y0 + y));

        button.setVisible(true);
        platform.present(ui);
        int solid = 0, clear = 0, wrong = 0;
        for (int y = 0; y < face.height; ++y)
            for (int x = 0; x < face.width; ++x) {
                const std::uint32_t p = face.pixels[y * face.width + x];
                const Pixel on = pixelAt(s, x0 + x, y0 + y);
                Pixel want{};
                // Picture pixels hold alpha in the top byte and RGB below it. Opaque pixels must
                // show their own colour, fully clear ones must show the background, and partly
                // clear ones are skipped because they blend the two.
                if (p >> 24 == 255) {
                    want = {Uint8(p >> 16), Uint8(p >> 8), Uint8(p)};
                    ++solid;
                } else if (p >> 24 == 0) {
                    want = behind[y * face.width + x];
                    ++clear;
                } else {
                    continue;
                }
                // A summed difference of up to 6 across the three channels is allowed for
                // rounding.
                if (std::abs(on.r - want.r) + std::abs(on.g - want.g) + std::abs(on.b - want.b) > 6)
                    ++wrong;
            }
        // Over half of the picture must be opaque, which shows the real face was drawn.
        EXPECT_GT(solid, face.width * face.height / 2);
        EXPECT_GT(clear, face.width + face.height);  // the rounded face leaves its margin clear
        EXPECT_EQ(wrong, 0);
        // Hidden again, so the window goes back to how it was loaded before the next name is
        // checked.
        button.setVisible(false);
        platform.present(ui);
    }
}

// Every TEST_P in the suite runs twice, at scale 1 and at scale 2.
INSTANTIATE_TEST_SUITE_P(Scales, SdlSmoke, ::testing::Values(1, 2));

// No fixture is used here, so the folder is built and removed by hand.
TEST(SdlPlatformTest, DisplayModeSwitchIsCheckedAndAlwaysRestored) {
    auto folder = fs::temp_directory_path() / ("tornel-sdl-mode-" + std::to_string(::getpid()));
    tornel::sdl::SdlPlatform platform(1, folder);
    tornel::toolkit::Ui ui(platform);
    tornel::machine::Machine machine(ui);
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

TEST(SdlPlatformTest, EveryKindOfControlIsDrawn) {
    using K = tornel::toolkit::ControlKind;
    auto folder = fs::temp_directory_path() / ("tornel-sdl-kinds-" + std::to_string(::getpid()));
    tornel::sdl::SdlPlatform platform(1, folder);
    tornel::toolkit::Ui ui(platform);
    // Built without the machine: 8580 x 5745 twips gives a 572 x 383 pixel surface at scale 1.
    auto& w = ui.createWindow("opts", 8580, 5745);
    const tornel::toolkit::Colour grey{212, 208, 200};
    w.setBackColour(grey);
    auto& frame = w.add(K::Frame, "Framespeed");
    frame.setBounds({300, 300, 3690, 1335});
    frame.setCaption("Reel Speed");
    frame.setBackColour(grey);
    tornel::toolkit::Control* option[2];
    for (int i = 0; i < 2; ++i) {
        // Both options share the name "opt" with indexes 1 and 2, and the frame is their parent.
        option[i] = &w.add(K::OptionButton, "opt", i + 1, &frame);
        option[i]->setBounds({150, 300 + i * 330, 1500, 300});
        option[i]->setBackColour(grey);
        option[i]->setCaption(i ? "Slow" : "Fast");
    }
    // Only the second option is chosen, so only its circle should carry a dot.
    option[1]->setValue(true);
    auto& box = w.add(K::TextBox, "txtname");
    box.setBounds({300, 2000, 2500, 360});
    box.setCaption("Zo\xc3\xab");
    auto& line = w.add(K::Line, "Lineflash", 1);
    line.setLine(4500, 300, 8000, 2500);
    line.setBorderWidth(10);
    line.setForeColour({255, 0, 255});
    ui.showWindow(w);
    platform.present(ui);
    SDL_Surface* s = platform.surfaceOf("opts");
    ASSERT_NE(s, nullptr);
    // Counts pixels darker than 80 in every channel, turning twips into pixels at scale 1 by
    // dividing by 15.
    auto darkIn = [&](tornel::toolkit::Rect r) {
        int n = 0;
        for (int y = r.top / 15; y < r.bottom() / 15; ++y)
            for (int x = r.left / 15; x < r.right() / 15; ++x) {
                Pixel p = pixelAt(s, x, y);
                if (p.r < 80 && p.g < 80 && p.b < 80) ++n;
            }
        return n;
    };
    // The chosen option has its dot: the middle of its circle is dark, the other's is not.
    auto dotOf = [&](tornel::toolkit::Control& o) {
        tornel::toolkit::Rect b = o.absoluteBounds();
        // A 90-twip (6 pixel) square that starts 45 twips inside the control's left edge and is
        // centred on its height.
        return tornel::toolkit::Rect{b.left + 45, b.top + b.height / 2 - 45, 90, 90};
    };
    EXPECT_GT(darkIn(dotOf(*option[1])), 0);
    EXPECT_EQ(darkIn(dotOf(*option[0])), 0);
    EXPECT_GT(darkIn(box.absoluteBounds()), 10);    // the typed name
    EXPECT_GT(darkIn(frame.absoluteBounds()), 10);  // the captions
    // The line runs from (4500, 300) to (8000, 2500) twips; its midpoint (6250, 1400) is pixel
    // (416, 93).
    Pixel mid = pixelAt(s, 6250 / 15, 1400 / 15);   // halfway along the line
    // The pixel must be close to the magenta (255, 0, 255) given as the line's colour.
    EXPECT_TRUE(mid.r > 200 && mid.g < 60 && mid.b > 200);
    fs::remove_all(folder);
}

TEST(SdlPlatformTest, ImageListOverlayDrawsTheSecondPictureOverTheFirst) {
    auto folder = fs::temp_directory_path() / ("tornel-sdl-overlay-" + std::to_string(::getpid()));
    tornel::sdl::SdlPlatform platform(1, folder);
    tornel::toolkit::Ui ui(platform);
    auto& w = ui.createWindow("gamble", 3000, 2400);
    tornel::toolkit::ImageList cards{"imagelistcards", 24};
    auto& face = w.add(tornel::toolkit::ControlKind::PictureBox, "face");
    face.setBounds({0, 0, 1500, 2295});
    face.setPicture(cards[1]);
    auto& peeled = w.add(tornel::toolkit::ControlKind::PictureBox, "peeled");
    // The second box starts 1500 twips (100 pixels) to the right, which is why the comparison
    // below adds 100 to x.
    peeled.setBounds({1500, 0, 1500, 2295});
    peeled.setPicture(cards.overlay(1, 10));  // the back still covers the face
    ui.showWindow(w);
    platform.present(ui);
    SDL_Surface* s = platform.surfaceOf("gamble");
    ASSERT_NE(s, nullptr);
    // The middle of the card: the face's heart on the left, the card back on the right.
    int differing = 0;
    // A 40 x 40 pixel patch, 1600 pixels in all, is compared with the same patch in the right-hand
    // box.
    for (int y = 60; y < 100; ++y)
        for (int x = 30; x < 70; ++x) {
            Pixel a = pixelAt(s, x, y), b = pixelAt(s, x + 100, y);
            // A summed difference above 60 counts as a different pixel, and more than 400 of the
            // 1600 must differ.
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++differing;
        }
    EXPECT_GT(differing, 400);
    fs::remove_all(folder);
}

TEST(SdlPlatformTest, OpeningAnAddressThatLooksLikeAnOptionIsRefused) {
    auto folder = fs::temp_directory_path() / "tornel-sdl-url";
    tornel::sdl::SdlPlatform platform(1, folder);
    // Both a string that starts with "--" and an empty string must be rejected.
    EXPECT_FALSE(platform.openUrl("--help"));
    EXPECT_FALSE(platform.openUrl(""));
}

}  // namespace
