// The synthesizer's instruments. Pitched voices take a frequency and the time they
// sound, ring included; percussion has a fixed character.
#pragma once

#include "signal.h"

namespace tornel::synth {

Signal chime(double freq, double seconds);  // glockenspiel bar: clear pitch, bright, ringing
Signal bell(double freq, double seconds);   // struck bell: inharmonic partials, each decaying
Signal pluck(double freq, double seconds);  // plucked string: harmonic, upper partials die first
Signal brass(double freq, double seconds);  // FM brass: swells in and brightens as it does
Signal lead(double freq, double seconds);   // hollow square-wave melody voice with vibrato
Signal bass(double freq, double seconds);
Signal buzz(double freq, double seconds);  // two beating saw tones: harsh, for refusals

Signal coin(double freq);  // a coin's clink: short, high and metallic
Signal kick();
Signal snare();
Signal hat();
Signal crash(double seconds);
Signal tick();   // a small mechanical click
Signal thud();   // a heavy body coming to rest
Signal clack();  // a hard latch snapping shut: short, 1 to 3 kHz

// Adds `voice` scaled by `gain` into `into` from its start, growing it if needed.
void layer(Signal& into, const Signal& voice, double gain);

}  // namespace tornel::synth
