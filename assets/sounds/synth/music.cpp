/*
 * Turns notes into voices placed in a Mix. A MIDI pitch becomes Hz through hz, an Instrument
 * renders that frequency to its own Signal, and Mix::add places it at a time in seconds with a
 * gain. play converts beats to seconds, chord stacks pitches at one moment, and coinShower
 * scatters coin voices using a seeded generator.
 */
#include "music.h"

#include <cmath>

#include "instruments.h"

namespace tornel::synth {

// Example: note 81 gives 440 × 2^(12/12) = 880 Hz, and note 60 gives about 261.6 Hz.
double hz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

void play(Mix& mix, Instrument instrument, std::span<const Note> notes, double start, double beat,
          double gain, double ring) {
    for (const Note& note : notes) {
        mix.add(start + note.beat * beat, instrument(hz(note.pitch), note.beats * beat + ring),
                gain * note.gain);
    }
}

void chord(Mix& mix, Instrument instrument, std::initializer_list<double> pitches, double at,
           double seconds, double gain) {
    for (double pitch : pitches) mix.add(at, instrument(hz(pitch), seconds), gain);
}

void coinShower(Mix& mix, double from, double to, int count, std::uint32_t seed, double gain) {
    // A linear congruential sequence is plenty for scattering a handful of clinks.
    std::uint32_t state = seed;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits of the state divided by 2^24 give a value in [0, 1).
        return (state >> 8) / 16777216.0;
    };
    for (int i = 0; i < count; ++i) {
        // Each clink gets one of count equal slots plus a jitter of up to 0.8 slot. From 0 to 1 s
        // with count 4, the second clink lands between 0.25 and 0.45 s.
        const double at = from + (to - from) * (i + 0.8 * next()) / count;
        mix.add(at, coin(2400 + 1400 * next()), gain * (0.6 + 0.4 * next()));
    }
}

}  // namespace tornel::synth
