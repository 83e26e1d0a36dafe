// Win jingles. They grow with the win: a few chime notes for the smallest, then
// arpeggios, short tunes with chords and bass, and for the largest brass, bells and
// a shower of coins. All are in C major so any two played in turn agree.
#include <array>

#include "compositions.h"
#include "instruments.h"
#include "music.h"

namespace tornel::synth {
namespace {

// A chord progression as (beat, beats, pitches) blocks, played by one instrument.
struct ChordBlock {
    // Start of the block in beats from the jingle's start; playChords turns it into seconds by
    // multiplying by the beat length, so {4, 2, ...} at a 0.15 s beat starts at 0.6 s.
    double beat;
    // Length of the block in beats, scaled the same way: 2 beats at 0.15 s lasts 0.3 s, and every
    // voice of the block is sounded for that long.
    double beats;
    std::array<double, 4> pitches;  // 0 marks an unused voice
};

void playChords(Mix& mix, Instrument instrument, std::span<const ChordBlock> blocks, double beat,
                double gain) {
    // Blocks are independent: each voice is added at its own time and length, so blocks may
    // overlap or leave gaps, and their order in the span does not matter.
    for (const ChordBlock& block : blocks) {
        for (double pitch : block.pitches) {
            // Skipping zero pitches lets a triad share the four-voice array: {60, 64, 67, 0} adds
            // three voices, not four.
            if (pitch > 0)
                mix.add(block.beat * beat, instrument(hz(pitch), block.beats * beat), gain);
        }
    }
}

// Pitches struck one after another `step` seconds apart, each ringing `seconds`.
void arpeggio(Mix& mix, Instrument instrument, std::span<const double> pitches, double at,
              double step, double seconds, double gain) {
    // Note i starts i steps after `at`, so with a step shorter than `seconds` the notes overlap
    // and ring together. For example, three notes at step 0.09 start at 0, 0.09 and 0.18 s.
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        mix.add(at + static_cast<double>(i) * step, instrument(hz(pitches[i]), seconds), gain);
    }
}

}  // namespace

void winTwinkle(Mix& mix) {
    const std::array<double, 3> notes{84, 88, 91};  // C6 E6 G6
    // Each chime rings 0.95 s while the next starts 0.09 s later, so all three sound together by
    // 0.18 s.
    arpeggio(mix, chime, notes, 0.0, 0.09, 0.95, 1.0);
    const std::array<double, 3> body{72, 76, 79};
    // The same rise an octave lower on pluck, on the same times and at lower gain, gives the
    // chimes a body without a second rhythm.
    arpeggio(mix, pluck, body, 0.0, 0.09, 0.95, 0.3);
}

void winBlip(Mix& mix) {
    mix.add(0.0, chime(hz(91), 0.3));
    // The upper note enters 0.08 s into the first, 0.22 s before the first ends, so the two
    // overlap.
    mix.add(0.08, chime(hz(96), 0.25), 0.9);
    mix.add(0.08, pluck(hz(72), 0.25), 0.3);
}

void winArpeggio(Mix& mix) {
    const std::array<double, 4> notes{72, 76, 79, 84};
    arpeggio(mix, pluck, notes, 0.0, 0.07, 0.5, 1.0);
    // With four notes at a 0.07 s step, the last one starts at 3 × 0.07 = 0.21 s, and the top
    // chime and the bass land on it.
    mix.add(0.21, chime(hz(96), 0.5), 0.35);
    mix.add(0.21, bass(hz(48), 0.5), 0.5);
}

void winArpeggioChord(Mix& mix) {
    const std::array<double, 6> rise{72, 76, 79, 84, 88, 91};
    // Six notes at 0.06 s: the last starts at 0.30 s and rings until 0.65 s, past the 0.42 s entry
    // of the chord and the bass.
    arpeggio(mix, pluck, rise, 0.0, 0.06, 0.35, 0.8);
    // The chime doubles the pluck on exactly the same times, so the two blend into one rising
    // line.
    arpeggio(mix, chime, rise, 0.0, 0.06, 0.35, 0.3);
    chord(mix, pluck, {72, 76, 79, 84}, 0.42, 1.0, 0.4);
    mix.add(0.42, bass(hz(48), 1.0), 0.6);
    const std::array<double, 5> trill{91, 88, 91, 88, 96};
    // The trill starts at 0.5 s and its five notes fall at 0.08 s intervals, the last at 0.82 s,
    // over the held chord.
    arpeggio(mix, chime, trill, 0.5, 0.08, 0.5, 0.35);
}

void greeting(Mix& mix) {
    // "Ta-ta-ta-taaa" on brass, the held note crowned with chimes.
    const std::array<Note, 4> call{{{0, 1, 67}, {1, 1, 72}, {2, 1, 76}, {3, 7, 79}}};
    // With a 0.14 s beat, the held fourth note at beat 3 starts at 0.42 s; the chord, the bass and
    // the crown below start at that same 0.42 s, so that time must change with the beat.
    play(mix, brass, call, 0.0, 0.14, 0.6);
    chord(mix, brass, {60, 64}, 0.42, 1.0, 0.3);
    mix.add(0.42, bass(hz(48), 1.0), 0.6);
    const std::array<double, 4> crown{84, 88, 91, 96};
    arpeggio(mix, chime, crown, 0.42, 0.08, 0.7, 0.4);
}

void winChimeTune(Mix& mix) {
    constexpr double kBeat = 0.15;
    const std::array<Note, 9> melody{{{0, 1, 76},
                                      {1, 1, 79},
                                      {2, 1, 84},
                                      {3, 1, 79},
                                      {4, 1, 81},
                                      {5, 1, 84},
                                      {6, 1, 83},
                                      {7, 1, 86},
                                      {9, 5, 84}}};
    // Beat 8 is left empty, so the closing note at beat 9 (9 × 0.15 = 1.35 s) comes after a pause.
    play(mix, chime, melody, 0.0, kBeat, 1.0, 0.3);
    // The blocks run back to back, 0+4, 4+2, 6+3 and 9+7, covering beats 0 to 16. The last block
    // starts on beat 9 with the melody's closing note.
    const std::array<ChordBlock, 4> chords{{{0, 4, {60, 64, 67, 0}},
                                            {4, 2, {60, 65, 69, 0}},
                                            {6, 3, {59, 62, 67, 0}},
                                            {9, 7, {60, 64, 67, 72}}}};
    playChords(mix, pluck, chords, kBeat, 0.35);
    // The bass follows the chord blocks' starts and lengths exactly, one root per block.
    const std::array<Note, 4> bassLine{{{0, 4, 48}, {4, 2, 41}, {6, 3, 43}, {9, 7, 48}}};
    play(mix, bass, bassLine, 0.0, kBeat, 0.6);
}

void winLeadTune(Mix& mix) {
    constexpr double kBeat = 0.16;
    const std::array<Note, 9> melody{{{0, 1, 79},
                                      {1, 1, 76},
                                      {2, 1, 72},
                                      {3, 1, 76},
                                      {4, 1, 81},
                                      {5, 1, 84},
                                      {6, 1, 83},
                                      {7, 1, 86},
                                      {8, 6, 84}}};
    // Here the closing note is on beat 8, with no rest, at 8 × 0.16 = 1.28 s.
    play(mix, lead, melody, 0.0, kBeat, 0.7, 0.15);
    const std::array<ChordBlock, 4> chords{{{0, 4, {60, 64, 67, 0}},
                                            {4, 2, {60, 65, 69, 0}},
                                            {6, 2, {59, 62, 67, 0}},
                                            {8, 7, {60, 64, 67, 72}}}};
    playChords(mix, pluck, chords, kBeat, 0.35);
    // The last root drops an octave lower than the first to weight the closing chord.
    const std::array<Note, 4> bassLine{{{0, 4, 48}, {4, 2, 41}, {6, 2, 43}, {8, 7, 36}}};
    play(mix, bass, bassLine, 0.0, kBeat, 0.7);
    const std::array<double, 3> sparkle{96, 100, 103};
    // Placed at 8 × kBeat, the sparkle starts with the closing note and chord whatever the beat
    // length.
    arpeggio(mix, chime, sparkle, 8 * kBeat, 0.08, 0.6, 0.25);
}

void winHarmonyTune(Mix& mix) {
    constexpr double kBeat = 0.17;
    const std::array<Note, 9> melody{{{0, 1, 84},
                                      {1, 1, 86},
                                      {2, 1, 88},
                                      {3, 1, 91},
                                      {4, 1, 88},
                                      {5, 1, 84},
                                      {6, 1, 86},
                                      {7, 1, 79},
                                      {8, 6, 84}}};
    // The harmony shares the melody's beats and lengths note for note, so each melody note has a
    // second voice under it.
    const std::array<Note, 9> harmony{{{0, 1, 79},
                                       {1, 1, 79},
                                       {2, 1, 84},
                                       {3, 1, 88},
                                       {4, 1, 84},
                                       {5, 1, 81},
                                       {6, 1, 83},
                                       {7, 1, 74},
                                       {8, 6, 76}}};
    play(mix, lead, melody, 0.0, kBeat, 0.6, 0.3);
    play(mix, chime, harmony, 0.0, kBeat, 0.55, 0.3);
    const std::array<ChordBlock, 4> chords{{{0, 4, {60, 64, 67, 0}},
                                            {4, 2, {57, 60, 64, 0}},
                                            {6, 2, {55, 59, 62, 0}},
                                            {8, 7, {60, 64, 67, 72}}}};
    playChords(mix, pluck, chords, kBeat, 0.3);
    // The bass moves every two beats while the chords change at 4, 6 and 8, so the root changes
    // inside the first block.
    const std::array<Note, 5> bassLine{
        {{0, 2, 48}, {2, 2, 43}, {4, 2, 45}, {6, 2, 43}, {8, 7, 36}}};
    play(mix, bass, bassLine, 0.0, kBeat, 0.7);
    coinShower(mix, 1.4, 2.3, 8, 120, 0.25);
}

void bigWinCascade(Mix& mix) {
    // Chimes tumble through F, G and C, each chord hit by brass over a kick.
    constexpr double kStep = 0.075;
    // Each run of eight notes at 0.075 s spans 0.525 s from its first start to its last. It
    // therefore ends before the next run begins 0.6 s later.
    const std::array<double, 8> overF{77, 81, 84, 89, 93, 96, 93, 89};
    const std::array<double, 8> overG{79, 83, 86, 91, 95, 98, 95, 91};
    const std::array<double, 7> overC{84, 88, 91, 96, 100, 103, 108};
    arpeggio(mix, chime, overF, 0.0, kStep, 0.35, 0.5);
    arpeggio(mix, chime, overG, 0.6, kStep, 0.35, 0.5);
    arpeggio(mix, chime, overC, 1.2, kStep, 0.5, 0.5);
    chord(mix, brass, {65, 69, 72}, 0.0, 0.5, 0.4);
    chord(mix, brass, {67, 71, 74}, 0.6, 0.5, 0.4);
    chord(mix, brass, {67, 72, 76, 79}, 1.2, 1.1, 0.4);
    // The 0.55 s bass notes also stop before the next hit at 0.6 s, so roots do not overlap.
    mix.add(0.0, bass(hz(41), 0.55), 0.7);
    mix.add(0.6, bass(hz(43), 0.55), 0.7);
    mix.add(1.2, bass(hz(36), 1.1), 0.7);
    for (double at : {0.0, 0.6, 1.2}) mix.add(at, kick(), 0.5);
    mix.add(1.2, crash(1.1), 0.3);
    coinShower(mix, 1.2, 2.1, 12, 122, 0.25);
}

void jackpotBallRun(Mix& mix) {
    // The ball circles the wheel: a rolling arpeggio, up and back down each chord, a tick
    // on every step. 32 steps fill the loop exactly, so it repeats in time.
    const double step = mix.seconds() / 32;
    const std::array<std::array<double, 8>, 4> rolls{{
        {72, 76, 79, 84, 88, 84, 79, 76},  // C
        {69, 72, 76, 81, 84, 81, 76, 72},  // Am
        {65, 69, 72, 77, 81, 77, 72, 69},  // F
        {67, 71, 74, 79, 83, 79, 74, 71},  // G
    }};
    const std::array<double, 4> roots{48, 45, 41, 43};
    for (std::size_t c = 0; c < rolls.size(); ++c) {
        const double start = static_cast<double>(c) * 8 * step;
        for (std::size_t i = 0; i < rolls[c].size(); ++i) {
            const double at = start + static_cast<double>(i) * step;
            // The first note of each chord is louder (0.7 against 0.55) to mark the chord change.
            mix.add(at, chime(hz(rolls[c][i]), 0.3), i == 0 ? 0.7 : 0.55);
            mix.add(at, tick(), 0.25);
        }
        // The bass holds for 7.5 of its chord's 8 steps, so it ends half a step before the next
        // root.
        mix.add(start, bass(hz(roots[c]), 7.5 * step), 0.6);
    }
}

void biggestWin(Mix& mix) {
    // Two brass hits, then the full chord with a bell, rising chimes and a coin shower.
    for (double at : {0.0, 0.25, 0.5}) mix.add(at, kick(), 0.5);
    // Stabs of 0.2 s on a 0.25 s spacing leave a 0.05 s gap between hits. Each hit lines up with a
    // kick from the loop above.
    chord(mix, brass, {60, 64, 67, 72}, 0.0, 0.2, 0.35);
    chord(mix, brass, {60, 64, 67, 72}, 0.25, 0.2, 0.35);
    chord(mix, brass, {60, 64, 67, 72, 76}, 0.5, 1.8, 0.35);
    mix.add(0.0, bass(hz(36), 0.2), 0.5);
    mix.add(0.25, bass(hz(36), 0.2), 0.5);
    chord(mix, bass, {36, 48}, 0.5, 1.8, 0.5);
    mix.add(0.5, crash(2.0), 0.35);
    mix.add(0.5, bell(hz(84), 1.9), 0.3);
    const std::array<double, 7> rise{84, 88, 91, 96, 100, 103, 108};
    // The rise starts at 0.5 s, and its last note starts at 0.86 s. The fall starts at 1.3 s,
    // after the rise's last note has stopped at 1.66 s... rather, while it still rings until 1.66
    // s.
    arpeggio(mix, chime, rise, 0.5, 0.06, 0.8, 0.45);
    const std::array<double, 7> fall{103, 100, 96, 91, 88, 84, 79};
    arpeggio(mix, chime, fall, 1.3, 0.07, 0.7, 0.35);
    coinShower(mix, 0.5, 2.1, 18, 126, 0.3);
}

}  // namespace tornel::synth
