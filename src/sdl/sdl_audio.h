#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tornel::sdl {

// Sounds from memory on one channel. Without an audio device every call does nothing.
class Audio {
public:
    Audio();
    ~Audio();
    bool available() const { return open_; }
    const std::string& driver() const { return driver_; }
    int load(std::span<const std::uint8_t> wav);
    void play(int id, bool loop);
    void stop();
    // Lets the device sleep while nothing plays, so an idle game costs no CPU for silence.
    void idle();

private:
    bool open_ = false;
    bool paused_ = false;
    std::string driver_;
    std::vector<Mix_Chunk*> chunks_;
};

}  // namespace tornel::sdl
