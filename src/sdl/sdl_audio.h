#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "toolkit/sound_device.h"

namespace tornel::sdl {

// Sounds from memory on one channel. Without an audio device every call does nothing.
class Audio final : public toolkit::SoundDevice {
public:
    Audio();
    ~Audio() override;
    bool available() const { return open_; }
    const std::string& driver() const { return driver_; }
    int load(std::span<const std::uint8_t> wav);

    bool reopen() override;
    void close() override;
    bool working() override;
    void play(int id, bool loop) override;
    void stop() override;
    // Lets the device sleep while nothing plays, so an idle game costs no CPU for silence.
    void idle() override;
    std::string name() const override { return driver_; }

private:
    bool openDevice();
    // Brings the loaded sounds to the format of a device that came back in another one.
    void convertChunks(const SDL_AudioSpec& from);

    bool open_ = false;
    bool paused_ = false;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec format_{};  // the format the loaded sounds are in
    std::string driver_;
    std::vector<Mix_Chunk*> chunks_;
};

}  // namespace tornel::sdl
