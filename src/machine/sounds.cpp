/*
 * Maps each Sound to a bank resource by its place in the enum, loads the bank, and plays or stops
 * sounds through the Ui; play and playLooped heed the player's setting, playWhateverTheSetting
 * does not.
 */
#include "machine/sounds.h"

#include <array>

#include "sounds/sound_resources.h"

namespace tornel::machine {

namespace {
// One entry per Sound, in the enum's order: adding or reordering a Sound must change this table
// alike, or a sound plays another's resource.
constexpr std::array<std::string_view, 28> kResources{
    "RESOURCE_ID_102", "RESOURCE_ID_103", "RESOURCE_ID_104", "RESOURCE_ID_105", "RESOURCE_ID_106",
    "RESOURCE_ID_107", "RESOURCE_ID_108", "RESOURCE_ID_109", "RESOURCE_ID_110", "RESOURCE_ID_111",
    "RESOURCE_ID_112", "RESOURCE_ID_113", "RESOURCE_ID_114", "RESOURCE_ID_115", "RESOURCE_ID_117",
    "RESOURCE_ID_118", "RESOURCE_ID_119", "RESOURCE_ID_120", "RESOURCE_ID_121", "RESOURCE_ID_122",
    "RESOURCE_ID_123", "RESOURCE_ID_125", "RESOURCE_ID_126", "RESOURCE_ID_127", "RESOURCE_ID_128",
    "RESOURCE_ID_130", "RESOURCE_ID_131", "RESOURCE_ID_132",
};
}  // namespace

std::string_view resourceOf(Sound sound) {
    // The enum's underlying value is the index, so coin reads entry 0.
    return kResources[static_cast<std::size_t>(sound)];
}

void Sounds::loadsoundbank() {
    for (const auto& sound : assets::soundTable()) {
        std::string name(sound.name);
        // Each sound is loaded under its own name, from the WAVE resource of that name.
        ui_.sounds().load(name, assets::findResource("WAVE", name));
    }
}

void Sounds::play(Sound sound) {
    // Only -1 means sound on; 0 and any other value stay silent.
    if (record_.soundonoff == -1) playWhateverTheSetting(sound);
}

void Sounds::playLooped(Sound sound) {
    if (record_.soundonoff == -1) ui_.sounds().play(std::string(resourceOf(sound)), true);
}

void Sounds::stop() {
    ui_.sounds().stop();
}

void Sounds::playWhateverTheSetting(Sound sound) {
    ui_.sounds().play(std::string(resourceOf(sound)));
}

}  // namespace tornel::machine
