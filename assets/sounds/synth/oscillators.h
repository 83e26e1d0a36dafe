// The synthesizer's sound sources: additive tones, two-operator FM and filtered
// noise, each shaped by an amplitude envelope.
#pragma once

#include <cstdint>
#include <span>

#include "signal.h"

namespace tornel::synth {

// Amplitude over a note: a linear attack, an exponential decay, and a release ramp
// that brings the note to zero at its end so it never stops with a click.
struct Envelope {
    double attack = 0.004;  // seconds of linear rise
    double decay = 0.0;     // time constant of the exponential fall after the attack; 0 holds
    double release = 0.02;  // seconds of fall to zero at the end of the note
    double at(double t, double length) const;
};

// One sine component of an additive tone, at `ratio` times the tone's frequency.
// `decay` is its own extra time constant (0 for none), so upper partials can die first
// as in struck or plucked bodies.
struct Partial {
    double ratio;
    double gain;
    double decay = 0.0;
};

// Slow periodic pitch wobble, starting after `delay` seconds.
struct Vibrato {
    double depth = 0.0;  // fraction of the frequency
    double rate = 5.5;   // Hz
    double delay = 0.1;
};

// Sum of partials whose pitch glides exponentially from `from` to `to` Hz over the
// note. Partials above the audible band are left out, which keeps the tone alias-free.
Signal additive(double from, double to, double seconds, std::span<const Partial> partials,
                const Envelope& env, const Vibrato& vibrato = {});

// Two-operator FM: a sine carrier at the tone's frequency, phase-modulated by a sine at
// `ratio` times it. The brightness is the modulation index, which either decays with
// its own time constant or follows the amplitude envelope (brass: louder is brighter).
struct FmPatch {
    double ratio = 1.0;
    double index = 1.0;
    double indexDecay = 0.0;
    bool indexFollowsEnvelope = false;
};
Signal fm(double freq, double seconds, const FmPatch& patch, const Envelope& env,
          const Vibrato& vibrato = {});

// White noise from a fixed seed through a band-pass whose centre glides from `from` to
// `to` Hz; `q` sets the width (0.5 wide, 5 narrow).
Signal noise(double seconds, std::uint32_t seed, double from, double to, double q,
             const Envelope& env);

}  // namespace tornel::synth
