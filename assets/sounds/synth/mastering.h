// The last step of every sound: level and clean edges.
#pragma once

#include "signal.h"

namespace tornel::synth {

// Scales the mix so its loudest sample is `peak`. A one-shot sound gets short fades at
// both ends; a looped one has its offset removed and is turned so that it starts on an
// upward zero crossing just before its first beat, so the wrap from last to first
// sample is as smooth as any other step.
Signal master(const Mix& mix, double peak);

}  // namespace tornel::synth
