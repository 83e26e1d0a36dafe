/*
 * Moves SoundKeeper between a present device and a waiting one: lost() closes it and schedules a
 * try, tick() watches a present device or retries a lost one, and play and stop reach only a
 * present device.
 */
#include "toolkit/sound_device.h"

namespace tornel::toolkit {

void SoundKeeper::lost(std::int64_t now) {
    if (!present_) return;
    const std::string name = device_.name();
    device_.close();
    present_ = false;
    waiting_ = true;
    // With kRetryMicros at 2,000,000, a loss at 5,000,000 brings the first reopen try at
    // 7,000,000.
    nextTry_ = now + kRetryMicros;
    say_("the sound device (" + name + ") went away: the game plays silent until it is back");
}

void SoundKeeper::tick(std::int64_t now) {
    if (present_) {
        if (device_.working())
            device_.idle();
        else
            lost(now);
        return;
    }
    if (!waiting_ || now < nextTry_) return;
    if (!device_.reopen()) {
        nextTry_ = now + kRetryMicros;
        return;
    }
    present_ = true;
    waiting_ = false;
    say_("the sound device (" + device_.name() + ") is back");
}

void SoundKeeper::play(int id, bool loop) {
    if (present_) device_.play(id, loop);
}

void SoundKeeper::stop() {
    if (present_) device_.stop();
}

}  // namespace tornel::toolkit
