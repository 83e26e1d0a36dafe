#include "game/machine.h"
#include "sounds/sound_resources.h"

namespace tornel::game {

void Machine::loadsoundbank() {
    // In the bank's order; a sound that cannot be loaded stays silent.
    for (const auto& sound : assets::soundTable()) {
        std::string name(sound.name);
        ui_.sounds().load(name, assets::findResource("WAVE", name));
    }
}

void Machine::playsound(const std::string& resource) {
    ui_.sounds().play(resource);
}

}  // namespace tornel::game
