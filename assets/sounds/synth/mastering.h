// The last step of every sound: its room, its ending, its loudness and clean edges.
#pragma once

#include "signal.h"

namespace tornel::synth {

struct Finish {
    double loudness;     // LUFS of the loudest 400 ms, K-weighted (assets/sounds/loudness.h)
    double room = 0;     // level of the room reverb against the dry sound; 0 keeps it dry
    double ringOut = 0;  // seconds over which a one-shot's last sounds decay to silence
};

// Adds the room, lets a one-shot ring out over its last `ringOut` seconds, then sets the
// gain so the sound measures `finish.loudness`, with a look-ahead limiter keeping every
// peak under -1.5 dBFS. A one-shot gets short fades at both ends; a looped one has its
// offset removed and is turned so that it starts on an upward zero crossing just before
// its first beat, so the wrap from last to first sample is as smooth as any other step.
Signal master(const Mix& mix, const Finish& finish);

}  // namespace tornel::synth
