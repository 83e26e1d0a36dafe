// Writing notes into a mix: pitches as MIDI note numbers, times in beats.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "signal.h"

namespace tornel::synth {

// Equal temperament, note 69 = A4 = 440 Hz.
double hz(double midi);

using Instrument = Signal (*)(double freq, double seconds);

struct Note {
    double beat;   // start, in beats from the phrase's start
    double beats;  // written length
    double pitch;  // MIDI note number
    double gain = 1.0;
};

// Places a phrase starting `start` seconds into the mix at `beat` seconds a beat. Each
// note sounds its written length plus `ring` seconds, so struck voices can ring on.
void play(Mix& mix, Instrument instrument, std::span<const Note> notes, double start, double beat,
          double gain, double ring = 0.0);

// All `pitches` together at `at` seconds for `seconds`.
void chord(Mix& mix, Instrument instrument, std::initializer_list<double> pitches, double at,
           double seconds, double gain);

// `count` coin clinks scattered between `from` and `to` seconds, at pitches and times
// drawn from a fixed seed so every build sounds alike.
void coinShower(Mix& mix, double from, double to, int count, std::uint32_t seed, double gain);

}  // namespace tornel::synth
