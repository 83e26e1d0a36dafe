// The SDL sound device let go of and opened again, as after a sound server's restart, on SDL's
// dummy driver: the sounds loaded before play again.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "sdl/sdl_audio.h"

namespace {

// Half a second of a 440 Hz tone as a mono 16-bit WAV.
std::vector<std::uint8_t> tone() {
    const int rate = 22050, samples = rate / 2;
    std::vector<std::uint8_t> w;
    auto put = [&w](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) w.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto tag = [&w](const char* t) { w.insert(w.end(), t, t + 4); };
    tag("RIFF");
    put(36 + samples * 2, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(samples * 2, 4);
    for (int i = 0; i < samples; ++i)
        put(static_cast<std::uint16_t>(
                static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / rate))),
            2);
    return w;
}

TEST(SdlAudio, LoadedSoundsPlayAgainOnceTheDeviceIsOpenedAgain) {
    // SDL's dummy device plays in real time on any machine, sound card or not.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    tornel::sdl::Audio audio;
    ASSERT_TRUE(audio.available()) << SDL_GetError();
    const auto wav = tone();
    const int id = audio.load(wav);
    ASSERT_GT(id, 0);
    EXPECT_TRUE(audio.working());
    audio.play(id, false);
    EXPECT_EQ(Mix_Playing(0), 1);

    audio.close();
    EXPECT_FALSE(audio.working());
    audio.play(id, false);  // nothing to play on: nothing happens
    audio.stop();

    ASSERT_TRUE(audio.reopen());
    EXPECT_TRUE(audio.working());
    audio.play(id, false);
    EXPECT_EQ(Mix_Playing(0), 1);
    // An idle device sleeps and wakes for the next sound.
    audio.stop();
    audio.idle();
    audio.play(id, true);
    EXPECT_EQ(Mix_Playing(0), 1);
    EXPECT_TRUE(audio.working());
}

}  // namespace
