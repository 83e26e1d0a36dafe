// A short, light room for the musical sounds: a few early echoes and a tail of about
// 0.7 s, with its bass taken out so the room never muddies the tune.
#pragma once

#include "signal.h"

namespace tornel::synth {

// The room's answer to `dry` alone (mix it in to taste), as long as `dry`. A looped
// sound is played into the room twice round and the second turn kept, so the tail of
// its end sounds over its start as it does when the loop repeats.
Signal room(const Signal& dry, bool looped);

}  // namespace tornel::synth
