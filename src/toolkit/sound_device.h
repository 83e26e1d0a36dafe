#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tornel::toolkit {

// A platform's sound output, which may go away and come back (a sound server stopped and
// started again, a headset unplugged). Sound ids are those the platform's loadSound gave.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Opens the device again for the sounds already loaded; false when none answers.
    virtual bool reopen() = 0;
    // Lets go of a device that went away, keeping the loaded sounds.
    virtual void close() = 0;
    // Whether the open device still plays; cheap enough to ask at every turn of the loop.
    virtual bool working() = 0;
    virtual void play(int id, bool loop) = 0;
    virtual void stop() = 0;
    // Lets the device sleep while nothing plays.
    virtual void idle() {}
    // The device's name for messages ("pulseaudio", "alsa").
    virtual std::string name() const = 0;
};

// Keeps the game's sound across a device that goes away: says so once, lets the game play on
// silent, and asks for the device again every few seconds on the game's own loop, so a missing
// sound server never holds up a frame. What the player chose (sound on or off) is not touched,
// and the device is opened again as it was, with the same short buffer.
class SoundKeeper {
public:
    static constexpr std::int64_t kRetryMicros = 2'000'000;

    // `open`: whether the device opened at the start. A game that started without one stays
    // silent: only a device that was there is waited for.
    SoundKeeper(SoundDevice& device, bool open, std::function<void(const std::string&)> say)
        : device_(device), present_(open), say_(std::move(say)) {}

    bool present() const { return present_; }
    // The device went away (a removal event, an error of the mixer).
    void lost(std::int64_t now);
    // Notices a device that stopped, lets a working one sleep while nothing plays, and tries a
    // lost one again when the time has come.
    void tick(std::int64_t now);
    // When the next try is due; -1 when none is.
    std::int64_t nextTry() const { return waiting_ ? nextTry_ : -1; }

    void play(int id, bool loop);
    void stop();

private:
    SoundDevice& device_;
    bool present_;
    bool waiting_ = false;
    std::int64_t nextTry_ = 0;
    std::function<void(const std::string&)> say_;
};

}  // namespace tornel::toolkit
