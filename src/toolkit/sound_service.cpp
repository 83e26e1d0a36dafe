/*
 * Maps sound names to the ids the platform returns on load, and plays or stops them through the
 * platform, tracing each request.
 */
#include "toolkit/sound_service.h"

#include "toolkit/platform.h"
#include "toolkit/trace.h"

namespace tornel::toolkit {

bool SoundService::load(const std::string& name, std::span<const std::uint8_t> wav) {
    if (wav.empty()) return false;
    int id = platform_.loadSound(name, wav);
    if (id <= 0) return false;
    ids_[name] = id;
    return true;
}

void SoundService::play(const std::string& name, bool loop) {
    // Traced before the lookup, so playing an unloaded sound still shows in the trace.
    trace_.event("sound").str("name", name).flag("loop", loop);
    auto it = ids_.find(name);
    if (it == ids_.end()) return;
    platform_.playSound(it->second, loop);
}

void SoundService::stop() {
    trace_.event("sound_stop");
    platform_.stopSound();
}

}  // namespace tornel::toolkit
