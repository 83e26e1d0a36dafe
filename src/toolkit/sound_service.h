#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace tornel::toolkit {

class Platform;
class Trace;

// The game's sounds by name: loaded once into the platform's format, played on one channel.
class SoundService {
public:
    SoundService(Platform& platform, Trace& trace) : platform_(platform), trace_(trace) {}
    // false when the platform cannot take the sound; playing it later then does nothing.
    bool load(const std::string& name, std::span<const std::uint8_t> wav);
    bool loaded(const std::string& name) const { return ids_.count(name) > 0; }
    void play(const std::string& name, bool loop = false);
    void stop();

private:
    Platform& platform_;
    Trace& trace_;
    std::map<std::string, int, std::less<>> ids_;
};

}  // namespace tornel::toolkit
