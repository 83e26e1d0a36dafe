// The game's sound bank: 28 WAV files rendered by the project's synthesizer at build
// time and embedded in the binary, looked up by resource type and name.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tornel::assets {
// What a sound tells the player, which sets how loud it is against the others.
enum class SoundRole {
    Feedback,  // a button or a coin answering the player: audible but small
    Machine,   // the reels and the bet: clear, never louder than a win
    MapChime,  // a map landing: a little above the machine, building as the maps add up
    Win,       // win jingles, louder as the win grows
    Loss,      // a lost gamble: heard, but below every win
    Fanfare,   // the jackpot bell and the features: the loudest of the game
    Music,     // the free-spin loop, under the wins it is interrupted by
};

// The role's name in reports: "feedback", "machine", "map chime", ...
std::string_view roleName(SoundRole role);

struct SoundSpec {
    std::string_view name;
    double seconds;
    bool looped;
    SoundRole role;
    // The loudness the bank is mastered to: K-weighted, of the loudest 400 ms, in LUFS
    // (see loudness.h).
    double loudness;
};
// The 28 sounds in the order of the bank (RESOURCE_ID_102 first, RESOURCE_ID_132 last).
const std::vector<SoundSpec>& soundTable();
// The bytes of an embedded resource of the given type ("WAVE"); an empty span when there is none.
std::span<const std::uint8_t> findResource(std::string_view type, std::string_view name);
}  // namespace tornel::assets
