// Renders each sound of the bank from its composition.
#pragma once

#include "signal.h"
#include "sounds/sound_resources.h"

namespace tornel::synth {

// The finished samples of `sound`, exactly its length; empty when the name has no
// composition.
Signal renderSound(const assets::SoundSpec& sound);

}  // namespace tornel::synth
