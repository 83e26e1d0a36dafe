// The game's sound bank: 28 WAV files rendered by the project's synthesizer at build
// time and embedded in the binary, looked up by resource type and name.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tornel::assets {
struct SoundSpec {
    std::string_view name;
    double seconds;
    bool looped;
};
// The 28 sounds in the order of the bank (RESOURCE_ID_102 first, RESOURCE_ID_132 last).
const std::vector<SoundSpec>& soundTable();
// The bytes of an embedded resource of the given type ("WAVE"); an empty span when there is none.
std::span<const std::uint8_t> findResource(std::string_view type, std::string_view name);
}  // namespace tornel::assets
