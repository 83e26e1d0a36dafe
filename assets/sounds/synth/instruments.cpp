/*
 * Builds the instrument voices as Signals from the additive, fm and noise generators, each shaped
 * by an envelope. Composite voices are summed with layer. Pitched voices scale their envelope
 * times to the note length, so short notes still attack and release cleanly. Percussion has fixed
 * lengths and fixed generator settings, so each call returns the same sound.
 */
#include "instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "oscillators.h"

namespace tornel::synth {

void layer(Signal& into, const Signal& voice, double gain) {
    // Growing with zeros lets a longer voice extend the result. A shorter voice leaves the tail of
    // `into` as it was.
    if (into.size() < voice.size()) into.resize(voice.size(), 0.0);
    for (std::size_t i = 0; i < voice.size(); ++i) into[i] += gain * voice[i];
}

Signal chime(double freq, double seconds) {
    // Mode ratios of a free metal bar; the fundamental dominates so the pitch reads clearly.
    const std::array<Partial, 4> partials{{
        {1.0, 1.0, 0.0},
        {2.76, 0.35, 0.12},
        {5.40, 0.16, 0.05},
        {8.93, 0.07, 0.025},
    }};
    // Release is capped at a quarter of the note. A 0.1 s chime gets a 0.025 s release, while
    // anything of 0.2 s or longer gets 0.05 s.
    return additive(
        freq, freq, seconds, partials,
        {.attack = 0.002, .decay = seconds / 3.5, .release = std::min(0.05, seconds / 4)});
}

Signal bell(double freq, double seconds) {
    // Partials of a cast bell relative to its strike note: hum, prime, minor-third tierce,
    // quint, nominal and the upper ring; the high ones fade first.
    const double s = seconds;
    // The third field is proportional to the note's length and shrinks as the ratio rises. For a
    // 1.5 s bell, the hum gets 0.75 s and the top partial 0.06 s.
    const std::array<Partial, 9> partials{{
        {0.5, 0.35, s * 0.5},
        {1.0, 1.0, s * 0.4},
        {1.2, 0.45, s * 0.3},
        {1.5, 0.3, s * 0.25},
        {2.0, 0.6, s * 0.2},
        {2.5, 0.22, s * 0.12},
        {3.0, 0.25, s * 0.1},
        {4.2, 0.16, s * 0.06},
        {5.4, 0.1, s * 0.04},
    }};
    return additive(freq, freq, seconds, partials,
                    {.attack = 0.001, .decay = 0.0, .release = 0.03});
}

Signal pluck(double freq, double seconds) {
    std::array<Partial, 10> partials{};
    for (std::size_t n = 1; n <= partials.size(); ++n) {
        const double k = static_cast<double>(n);
        // The amplitude falls as k^-1.3 and the third field as 1/k. For a 1 s note, the tenth
        // partial has amplitude of about 0.05 and 0.04 s against the fundamental's 0.4 s.
        partials[n - 1] = {k, 1.0 / std::pow(k, 1.3), seconds * 0.4 / k};
    }
    return additive(
        freq, freq, seconds, partials,
        {.attack = 0.003, .decay = seconds * 0.45, .release = std::min(0.04, seconds / 4)});
}

Signal brass(double freq, double seconds) {
    // A short note keeps its attack within a quarter of its length. A 0.1 s note gets 0.025 s
    // instead of 0.035 s.
    const Envelope env{.attack = std::min(0.035, seconds / 4),
                       .decay = 2.5,
                       .release = std::min(0.08, seconds / 3)};
    const Vibrato vibrato{.depth = 0.004, .rate = 5.5, .delay = 0.15};
    // Two slightly detuned sections make the tone broad instead of a single reed.
    Signal out =
        fm(freq, seconds, {.ratio = 1.0, .index = 3.2, .indexFollowsEnvelope = true}, env, vibrato);
    // Detuning by 0.4% makes the two layers beat. At 440 Hz, they are about 1.8 Hz apart.
    layer(out,
          fm(freq * 1.004, seconds, {.ratio = 1.0, .index = 2.6, .indexFollowsEnvelope = true}, env,
             vibrato),
          0.8);
    return out;
}

Signal lead(double freq, double seconds) {
    std::array<Partial, 10> partials{};
    for (std::size_t n = 1; n <= partials.size(); ++n) {
        // Odd harmonics make the square's hollow tone; a little of the even ones softens it.
        const double k = static_cast<double>(n);
        // Odd harmonics keep amplitude 1/k, while even harmonics drop to 0.15/k. The second
        // harmonic sits at 0.075, against 0.333 for the third.
        partials[n - 1] = {k, (n % 2 ? 1.0 : 0.15) / k, 0.0};
    }
    Signal out = additive(freq, freq, seconds, partials,
                          {.attack = 0.008, .decay = 0.9, .release = std::min(0.15, seconds / 4)},
                          {.depth = 0.005, .rate = 5.8, .delay = 0.12});
    // A glassy strike on top gives each note a bright edge.
    layer(out, chime(freq * 2, std::min(seconds, 0.3)), 0.25);
    return out;
}

Signal bass(double freq, double seconds) {
    const std::array<Partial, 3> partials{{{1.0, 1.0, 0.0}, {2.0, 0.4, 0.15}, {3.0, 0.15, 0.08}}};
    return additive(freq, freq, seconds, partials,
                    {.attack = 0.005, .decay = 0.35, .release = std::min(0.04, seconds / 4)});
}

Signal buzz(double freq, double seconds) {
    std::array<Partial, 40> saw{};
    for (std::size_t n = 1; n <= saw.size(); ++n) {
        saw[n - 1] = {static_cast<double>(n), 1.0 / static_cast<double>(n), 0.0};
    }
    const Envelope env{.attack = 0.01, .decay = 0.0, .release = std::min(0.04, seconds / 4)};
    Signal out = additive(freq, freq, seconds, saw, env);
    // The second saw sits 6% higher, so at 100 Hz the two tones are 6 Hz apart.
    layer(out, additive(freq * 1.06, freq * 1.06, seconds, saw, env), 0.8);
    return out;
}

Signal coin(double freq) {
    const std::array<Partial, 5> partials{{
        {1.0, 1.0, 0.05},
        {1.53, 0.7, 0.04},
        {2.41, 0.5, 0.03},
        {3.17, 0.35, 0.025},
        {4.6, 0.2, 0.015},
    }};
    // Every coin lasts 0.2 s, whatever its frequency.
    return additive(freq, freq, 0.2, partials, {.attack = 0.0005, .decay = 0.0, .release = 0.01});
}

Signal kick() {
    const std::array<Partial, 2> partials{{{1.0, 1.0, 0.0}, {2.0, 0.15, 0.03}}};
    // The frequency arguments of 140 and 45 differ, combined with a short noise burst at 0.4 gain.
    Signal out =
        additive(140, 45, 0.18, partials, {.attack = 0.001, .decay = 0.07, .release = 0.02});
    layer(out,
          noise(0.01, 7, 3000, 3000, 0.7, {.attack = 0.0005, .decay = 0.003, .release = 0.002}),
          0.4);
    return out;
}

Signal snare() {
    Signal out =
        noise(0.18, 11, 2500, 1800, 0.6, {.attack = 0.001, .decay = 0.05, .release = 0.02});
    // A single-partial tone at 190 and 170, at half gain, adds a body under the noise.
    const std::array<Partial, 1> body{{{1.0, 1.0, 0.0}}};
    layer(out, additive(190, 170, 0.1, body, {.attack = 0.001, .decay = 0.04, .release = 0.02}),
          0.5);
    return out;
}

Signal hat() {
    return noise(0.06, 23, 9000, 9000, 0.8, {.attack = 0.0005, .decay = 0.015, .release = 0.01});
}

Signal crash(double seconds) {
    // Two noise layers with different settings are summed. Both decays scale with the requested
    // length.
    Signal out = noise(seconds, 31, 6000, 5000, 0.5,
                       {.attack = 0.002, .decay = seconds * 0.25, .release = 0.05});
    layer(out,
          noise(seconds, 37, 3500, 3000, 1.5,
                {.attack = 0.002, .decay = seconds * 0.15, .release = 0.05}),
          0.5);
    return out;
}

Signal tick() {
    Signal out =
        noise(0.02, 41, 3500, 3500, 1.2, {.attack = 0.0003, .decay = 0.004, .release = 0.003});
    const std::array<Partial, 1> ping{{{1.0, 1.0, 0.0}}};
    layer(out,
          additive(1800, 1800, 0.02, ping, {.attack = 0.0005, .decay = 0.006, .release = 0.004}),
          0.5);
    return out;
}

Signal thud() {
    const std::array<Partial, 2> body{{{1.0, 1.0, 0.0}, {2.0, 0.2, 0.03}}};
    Signal out = additive(110, 48, 0.15, body, {.attack = 0.002, .decay = 0.045, .release = 0.03});
    layer(out, noise(0.05, 43, 400, 250, 0.7, {.attack = 0.001, .decay = 0.012, .release = 0.01}),
          0.6);
    // The click from tick is layered in at a quarter of full gain, over the low tone and the
    // noise.
    layer(out, tick(), 0.25);
    return out;
}

Signal clack() {
    // Two modes of a small steel part over a burst of noise in the same band.
    const std::array<Partial, 2> modes{{{1.0, 1.0, 0.022}, {1.47, 0.6, 0.014}}};
    // The two modes use ratios 1 and 1.47 of the base frequency.
    Signal out =
        additive(1900, 1850, 0.08, modes, {.attack = 0.0005, .decay = 0.0, .release = 0.01});
    layer(out,
          noise(0.03, 47, 2400, 2000, 1.4, {.attack = 0.0003, .decay = 0.006, .release = 0.005}),
          0.3);
    return out;
}

}  // namespace tornel::synth
