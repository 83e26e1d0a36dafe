// Looks up the WAV files that embedded_sounds.S (written by tornel_synth) places back
// to back in read-only data, in the order of soundTable().
#include "sounds/sound_resources.h"

extern "C" {
// The bank's WAV files, concatenated.
extern const std::uint8_t tornel_sound_bank[];
// soundTable().size() + 1 byte offsets into the bank: file i spans offsets[i] to offsets[i + 1].
extern const std::uint32_t tornel_sound_offsets[];
}

namespace tornel::assets {

std::span<const std::uint8_t> findResource(std::string_view type, std::string_view name) {
    if (type != "WAVE") return {};
    const auto& table = soundTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].name != name) continue;
        const std::uint32_t begin = tornel_sound_offsets[i];
        return {tornel_sound_bank + begin, tornel_sound_offsets[i + 1] - begin};
    }
    return {};
}

}  // namespace tornel::assets
