// The free-spin music: eight bars of a bouncy tune in C that loop for as long as the
// series runs. Bar lengths divide the loop exactly, and the last bar's ringing notes
// wrap onto the first, so the repeat is seamless.
#include <array>

#include "compositions.h"
#include "instruments.h"
#include "music.h"

namespace tornel::synth {
namespace {

constexpr int kBars = 8;
constexpr int kSlotsPerBar = 8;  // eighth notes

struct Bar {
    std::array<double, 4> chord;  // stab voicing; 0 marks an unused voice
    double root;                  // bass root
    double fifth;                 // bass fifth
};

// I vi ii V I vi IV V7: the V7 of the last bar leads back into the first.
constexpr std::array<Bar, kBars> kProgression{{
    {{60, 64, 67, 0}, 48, 55},   // C
    {{57, 60, 64, 0}, 45, 52},   // Am
    {{57, 62, 65, 0}, 50, 57},   // Dm
    {{55, 59, 62, 0}, 43, 50},   // G
    {{60, 64, 67, 0}, 48, 55},   // C
    {{57, 60, 64, 0}, 45, 52},   // Am
    {{57, 60, 65, 0}, 41, 48},   // F
    {{55, 59, 62, 65}, 43, 50},  // G7
}};

// The tune as (bar, eighth slot, eighths, pitch).
struct MelodyNote {
    int bar;
    double slot;
    double slots;
    double pitch;
};
constexpr std::array<MelodyNote, 50> kMelody{{
    {0, 0, 1, 76}, {0, 1, 1, 79}, {0, 2, 2, 84}, {0, 4, 1, 83}, {0, 5, 1, 84}, {0, 6, 2, 79},
    {1, 0, 1, 76}, {1, 1, 1, 81}, {1, 2, 2, 84}, {1, 4, 1, 83}, {1, 5, 1, 81}, {1, 6, 2, 76},
    {2, 0, 1, 77}, {2, 1, 1, 81}, {2, 2, 2, 86}, {2, 4, 1, 84}, {2, 5, 1, 81}, {2, 6, 2, 77},
    {3, 0, 2, 79}, {3, 2, 1, 83}, {3, 3, 1, 86}, {3, 4, 2, 86}, {3, 6, 1, 83}, {3, 7, 1, 79},
    {4, 0, 1, 76}, {4, 1, 1, 79}, {4, 2, 2, 84}, {4, 4, 1, 83}, {4, 5, 1, 84}, {4, 6, 2, 79},
    {5, 0, 1, 76}, {5, 1, 1, 81}, {5, 2, 2, 84}, {5, 4, 1, 83}, {5, 5, 1, 81}, {5, 6, 1, 76},
    {5, 7, 1, 79}, {6, 0, 1, 77}, {6, 1, 1, 81}, {6, 2, 2, 84}, {6, 4, 1, 86}, {6, 5, 1, 84},
    {6, 6, 2, 81}, {7, 0, 1, 79}, {7, 1, 1, 77}, {7, 2, 1, 74}, {7, 3, 1, 71}, {7, 4, 2, 74},
    {7, 6, 1, 77}, {7, 7, 1, 83},
}};

// A rising chime run in the last half bar, sweeping back into the top of the loop.
constexpr std::array<double, 8> kTurnaround{79, 83, 86, 91, 95, 98, 101, 103};

}  // namespace

void freeSpinMusic(Mix& mix) {
    const double loop = mix.seconds();
    const double slot = loop / (kBars * kSlotsPerBar);
    auto at = [slot](int bar, double s) { return (bar * kSlotsPerBar + s) * slot; };

    for (const MelodyNote& note : kMelody) {
        // Slightly detached, so repeated notes speak.
        mix.add(at(note.bar, note.slot), lead(hz(note.pitch), 0.9 * note.slots * slot), 0.5);
    }

    for (int b = 0; b < kBars; ++b) {
        const Bar& bar = kProgression[static_cast<std::size_t>(b)];
        // Oom-pah bass: root, root pickup, fifth, octave pickup.
        mix.add(at(b, 0), bass(hz(bar.root), 2.8 * slot), 0.6);
        mix.add(at(b, 3), bass(hz(bar.root), 0.9 * slot), 0.45);
        mix.add(at(b, 4), bass(hz(bar.fifth), 2.8 * slot), 0.55);
        mix.add(at(b, 7), bass(hz(bar.root + 12), 0.9 * slot), 0.4);
        // Off-beat chord stabs give the skip of the tune.
        for (int s = 1; s < kSlotsPerBar; s += 2) {
            for (double pitch : bar.chord) {
                if (pitch > 0) mix.add(at(b, s), pluck(hz(pitch), 0.6 * slot), 0.18);
            }
        }
        // A chime on the chord's top note marks each bar.
        mix.add(at(b, 0), chime(hz(bar.chord[2] + 24), 0.8), 0.15);
        // Kick on one and three, snare on two and four, hats on every eighth.
        for (int s = 0; s < kSlotsPerBar; ++s) {
            if (s % 4 == 0) mix.add(at(b, s), kick(), 0.7);
            if (s % 4 == 2) mix.add(at(b, s), snare(), 0.3);
            mix.add(at(b, s), hat(), s % 2 ? 0.3 : 0.15);
        }
    }

    // Snare pickup and chime run at the end of the last bar.
    for (double s : {6.5, 7.0, 7.5}) mix.add(at(kBars - 1, s), snare(), 0.25);
    for (std::size_t i = 0; i < kTurnaround.size(); ++i) {
        mix.add(at(kBars - 1, 4 + 0.5 * static_cast<double>(i)), chime(hz(kTurnaround[i]), 0.4),
                0.25);
    }
}

}  // namespace tornel::synth
