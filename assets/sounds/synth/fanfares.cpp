// The fanfares: free spins awarded, the jackpot ball's stop and a feature triggered.
#include <array>

#include "compositions.h"
#include "instruments.h"
#include "music.h"
#include "oscillators.h"

namespace tornel::synth {
namespace {

// A snare roll that swells from `from` to `to` gain.
void snareRoll(Mix& mix, double at, double seconds, double from, double to) {
    // This is the time between strokes. A 1-second roll gives about 23 strokes (t = 0, 0.045, …,
    // 0.99).
    constexpr double kStroke = 0.045;
    for (double t = 0.0; t < seconds; t += kStroke) {
        // The gain rises linearly with time. For the opening roll (from 0.1 to 0.6 over 1 s), the
        // stroke at t = 0.45 gets 0.1 + 0.5 × 0.45 = 0.325.
        mix.add(at + t, snare(), from + (to - from) * t / seconds);
    }
}

// Alternating chimes that fade away, for the shimmer over a held chord.
void tremolo(Mix& mix, double low, double high, double at, double seconds, double step,
             double gain) {
    int strike = 0;
    for (double t = 0.0; t < seconds; t += step, ++strike) {
        // Even strikes take `low` and odd strikes take `high`. The gain falls linearly to about
        // 20% of `gain` by the end, so a 2.2 s run at 0.1 s steps gives 22 strikes that fade out.
        mix.add(at + t, chime(hz(strike % 2 ? high : low), 0.3), gain * (1.0 - 0.8 * t / seconds));
    }
}

}  // namespace

void freeSpinsAwarded(Mix& mix) {
    // A swelling drum roll, then a march fanfare in C at 140 beats a minute.
    snareRoll(mix, 0.0, 1.0, 0.1, 0.6);
    // This builds a six-harmonic saw, with partial n at amplitude 1/n.
    std::array<Partial, 6> saw{};
    for (std::size_t n = 1; n <= saw.size(); ++n) {
        saw[n - 1] = {static_cast<double>(n), 1.0 / static_cast<double>(n), 0.0};
    }
    // The 0.8 s attack makes this tone swell under the 1-second roll, alongside the rising snare
    // gain.
    mix.add(0.0, additive(hz(48), hz(72), 1.0, saw, {.attack = 0.8, .decay = 0.0, .release = 0.05}),
            0.25);

    constexpr double kStart = 1.0;
    // At 140 beats a minute, one beat lasts about 0.4286 s. Beat 18 therefore falls at 1.0 + 18 ×
    // 0.4286 ≈ 8.71 s.
    constexpr double kBeat = 60.0 / 140.0;
    // The two notes at beat 18 sound together and are held for 4 beats, giving an octave on the
    // final chord.
    const std::array<Note, 26> melody{{
        {0, 0.33, 67},    {0.33, 0.33, 67},  {0.67, 0.33, 67},  {1, 1.5, 72},    {2.5, 0.5, 76},
        {3, 1, 79},       {4, 0.5, 76},      {4.5, 0.5, 79},    {5, 3, 84},      {8, 0.33, 69},
        {8.33, 0.33, 69}, {8.67, 0.33, 69},  {9, 1.5, 74},      {10.5, 0.5, 77}, {11, 1, 81},
        {12, 0.5, 79},    {12.5, 0.5, 77},   {13, 1, 76},       {14, 1, 74},     {15, 1, 71},
        {16, 0.33, 67},   {16.33, 0.33, 71}, {16.67, 0.33, 74}, {17, 1, 79},     {18, 4, 84},
        {18, 4, 72},
    }};
    play(mix, brass, melody, kStart, kBeat, 0.5);

    struct Harmony {
        double beat;
        double beats;
        std::array<double, 4> pitches;
    };
    // A pitch of 0 marks an unused voice, so most chords use only three of their four slots.
    const std::array<Harmony, 8> harmony{{
        {1, 4, {60, 64, 67, 0}},
        {5, 3, {64, 67, 72, 0}},
        {9, 3, {62, 65, 69, 0}},
        {12, 1, {62, 65, 67, 71}},
        {13, 1, {60, 64, 67, 0}},
        {14, 2, {59, 62, 67, 0}},
        {16, 2, {59, 62, 67, 0}},
        {18, 4, {60, 64, 67, 76}},
    }};
    for (const Harmony& h : harmony) {
        for (double pitch : h.pitches) {
            // This check skips the unused 0 slots, so they add no sound.
            if (pitch > 0)
                mix.add(kStart + h.beat * kBeat, brass(hz(pitch), h.beats * kBeat), 0.22);
        }
    }

    // Oom-pah bass on every beat, root and fifth in turn, then the low tonic to finish.
    const std::array<double, 17> bassLine{48, 43, 48, 43, 48, 43, 48, 43, 50,
                                          45, 50, 43, 48, 43, 47, 43, 43};
    for (std::size_t i = 0; i < bassLine.size(); ++i) {
        // Entry i lands on beat i + 1, so the 17 notes cover beats 1 to 17. Each note lasts 0.9 of
        // a beat, which keeps the bass detached.
        mix.add(kStart + (1.0 + static_cast<double>(i)) * kBeat, bass(hz(bassLine[i]), 0.9 * kBeat),
                0.6);
    }
    // The bass moves down to hz(36) for the four-beat final chord, entering on the same beat as
    // the brass.
    mix.add(kStart + 18 * kBeat, bass(hz(36), 4 * kBeat), 0.7);

    for (int b = 1; b <= 17; ++b) {
        // Odd beats get a kick and even beats a quieter snare. A hat falls on each off-beat half
        // between them.
        mix.add(kStart + b * kBeat, b % 2 ? kick() : snare(), b % 2 ? 0.45 : 0.25);
        mix.add(kStart + (b + 0.5) * kBeat, hat(), 0.15);
    }
    mix.add(kStart + kBeat, crash(1.5), 0.3);
    mix.add(kStart + 18 * kBeat, kick(), 0.5);
    // The kick and crash mark the start of the final chord, on the same beat as the held brass and
    // the coin shower.
    mix.add(kStart + 18 * kBeat, crash(1.7), 0.4);

    // Chime runs answering the brass, and coins raining over the last chord.
    const std::array<double, 4> runC{84, 88, 91, 96};
    const std::array<double, 4> runDm{81, 86, 89, 93};
    const std::array<double, 8> runEnd{84, 88, 91, 96, 91, 96, 100, 108};
    for (std::size_t i = 0; i < runC.size(); ++i) {
        // The runs step in quarter beats, starting at beats 5 and 11, each on the beat where a new
        // brass phrase lands.
        mix.add(kStart + (5 + 0.25 * static_cast<double>(i)) * kBeat, chime(hz(runC[i]), 0.5), 0.3);
        mix.add(kStart + (11 + 0.25 * static_cast<double>(i)) * kBeat, chime(hz(runDm[i]), 0.5),
                0.3);
    }
    for (std::size_t i = 0; i < runEnd.size(); ++i) {
        // The closing run of eight chimes covers beats 18 to 19.75 over the final chord.
        mix.add(kStart + (18 + 0.25 * static_cast<double>(i)) * kBeat, chime(hz(runEnd[i]), 0.8),
                0.3);
    }
    coinShower(mix, kStart + 18 * kBeat, kStart + 21 * kBeat, 16, 121, 0.2);
}

void jackpotBallStops(Mix& mix) {
    // The ball drops into its pocket with a bell, then a IV-V-I cadence crowns the win.
    mix.add(0.0, thud(), 0.4);
    // The bell rings at 0 s together with the thud and a quiet crash, so the ball's landing reads
    // as a single strike.
    mix.add(0.0, bell(hz(84), 1.5), 0.6);
    mix.add(0.0, crash(0.8), 0.12);

    // The cadence starts 0.45 s after the drop. With half-second beats, its final chord at beat
    // 3.5 lands at 0.45 + 1.75 = 2.2 s.
    constexpr double kStart = 0.45;
    constexpr double kBeat = 0.5;
    // Beat 0 is a four-note chord and beat 1 another four-note chord. A three-note rising figure
    // at beats 2 to 3 leads into the five-note chord held from beat 3.5.
    const std::array<Note, 16> brassPart{{
        {0, 1, 65},
        {0, 1, 69},
        {0, 1, 72},
        {0, 1, 77},
        {1, 1, 67},
        {1, 1, 71},
        {1, 1, 74},
        {1, 1, 79},
        {2, 0.5, 72},
        {2.5, 0.5, 76},
        {3, 0.5, 79},
        {3.5, 3.5, 60},
        {3.5, 3.5, 64},
        {3.5, 3.5, 67},
        {3.5, 3.5, 72},
        {3.5, 3.5, 84},
    }};
    play(mix, brass, brassPart, kStart, kBeat, 0.3);
    const std::array<Note, 4> bassLine{{{0, 1, 41}, {1, 1, 43}, {2, 1.5, 36}, {3.5, 3.5, 36}}};
    play(mix, bass, bassLine, kStart, kBeat, 0.7);
    for (double b : {0.0, 1.0, 2.0, 3.5}) mix.add(kStart + b * kBeat, kick(), 0.45);
    // The roll runs from beat 2 for 1.5 beats (0.75 s, about 17 strokes) and ends where the final
    // chord begins.
    snareRoll(mix, kStart + 2 * kBeat, 1.5 * kBeat, 0.1, 0.45);

    const double resolution = kStart + 3.5 * kBeat;
    mix.add(resolution, crash(2.5), 0.35);
    tremolo(mix, 91, 96, resolution, 2.2, 0.1, 0.3);
    mix.add(resolution, bell(hz(72), 3.6), 0.4);
    // The plucked chord starts at 2.2 + 1.75 = 3.95 s. With 1.9 s it reaches 5.85 s, just within
    // the 5.87 s that the sound table gives this sound.
    chord(mix, pluck, {72, 76, 79, 84}, resolution + 3.5 * kBeat, 1.9, 0.3);
    coinShower(mix, resolution, resolution + 1.5, 14, 125, 0.22);
}

void featureTriggered(Mix& mix) {
    // A siren-like sweep up two octaves, a burst of chimes, then a shimmering chord.
    const std::array<Partial, 4> tone{{{1, 1, 0}, {2, 0.5, 0}, {3, 0.3, 0}, {4, 0.2, 0}}};
    mix.add(0.0,
            additive(hz(60), hz(84), 0.8, tone, {.attack = 0.05, .decay = 0.0, .release = 0.1},
                     {.depth = 0.01, .rate = 9.0, .delay = 0.0}),
            0.35);
    mix.add(0.0, noise(0.8, 132, 800, 6000, 1.0, {.attack = 0.6, .decay = 0.0, .release = 0.15}),
            0.3);
    const std::array<double, 7> burst{72, 76, 79, 84, 88, 91, 96};
    // The seven chimes are 60 ms apart, so they run from 0.6 s to 0.96 s, just before the hit at
    // 1.05 s.
    for (std::size_t i = 0; i < burst.size(); ++i) {
        mix.add(0.6 + 0.06 * static_cast<double>(i), chime(hz(burst[i]), 0.5), 0.6);
    }
    // The hit waits until the 0.8 s sweep and its noise have ended and the chime burst is over.
    constexpr double kHit = 1.05;
    chord(mix, brass, {60, 64, 67, 72}, kHit, 1.35, 0.3);
    mix.add(kHit, bass(hz(48), 1.4), 0.6);
    mix.add(kHit, kick(), 0.45);
    mix.add(kHit, crash(1.5), 0.25);
    // The 0.08 s steps over 1.15 s give 15 alternating chimes, the last at about 2.17 s.
    tremolo(mix, 96, 100, kHit, 1.15, 0.08, 0.3);
}

}  // namespace tornel::synth
