// The machine's own noises and the interface sounds: short, dry and distinct.
#include <algorithm>
#include <array>

#include "compositions.h"
#include "instruments.h"
#include "music.h"
#include "oscillators.h"

namespace tornel::synth {
namespace {

// The map chimes climb a major pentatonic scale, one step a reel.
constexpr std::array<double, 5> kMapChimePitches{84, 86, 88, 91, 96};  // C6 D6 E6 G6 C7

void mapChime(Mix& mix, int reel) {
    const double pitch = kMapChimePitches[static_cast<std::size_t>(reel - 1)];
    const double seconds = mix.seconds();
    mix.add(0.0, chime(hz(pitch), seconds));
    mix.add(0.0, chime(hz(pitch + 12), seconds * 0.6), 0.15);
}

}  // namespace

void coinInserted(Mix& mix) {
    // The coin strikes the slot, then bounces once at a higher, lighter ring.
    mix.add(0.0, tick(), 0.3);
    mix.add(0.0, coin(2900));
    mix.add(0.06, coin(3400), 0.5);
}

void betRefused(Mix& mix) {
    mix.add(0.02, buzz(130, 0.24));
    mix.add(0.30, buzz(110, 0.30));
}

void reelStop(Mix& mix) {
    // The reel's weight lands as its stop latch snaps into the notch: the low body for
    // weight, a wooden knock near 800 Hz and a hard, short clack between 1 and 3 kHz. The
    // knock and the clack carry the stop on small speakers, which lose the body.
    const std::array<Partial, 2> body{{{1.0, 1.0, 0.0}, {2.0, 0.25, 0.03}}};
    mix.add(0.0, additive(95, 50, 0.16, body, {.attack = 0.003, .decay = 0.09, .release = 0.03}),
            0.7);
    const std::array<Partial, 2> knock{{{1.0, 1.0, 0.0}, {2.4, 0.3, 0.01}}};
    mix.add(0.0,
            additive(820, 760, 0.06, knock, {.attack = 0.001, .decay = 0.025, .release = 0.02}),
            0.35);
    mix.add(0.0, clack(), 1.0);
}

void gambleLost(Mix& mix) {
    // Three muted falling steps and a longer, wobbling last one, each sagging away like
    // a sigh rather than held.
    auto muted = [](double pitch, double seconds, double wobble) {
        return fm(hz(pitch), seconds, {.ratio = 1.0, .index = 2.0, .indexFollowsEnvelope = true},
                  {.attack = 0.02, .decay = seconds * 0.4, .release = 0.06},
                  {.depth = wobble, .rate = 6.0, .delay = 0.05});
    };
    mix.add(0.00, muted(67, 0.25, 0.0));
    mix.add(0.27, muted(66, 0.25, 0.0));
    mix.add(0.54, muted(65, 0.25, 0.0));
    mix.add(0.81, muted(64, 0.35, 0.02));
}

void mapChimeReel1(Mix& mix) {
    mapChime(mix, 1);
}
void mapChimeReel2(Mix& mix) {
    mapChime(mix, 2);
}
void mapChimeReel3(Mix& mix) {
    mapChime(mix, 3);
}
void mapChimeReel4(Mix& mix) {
    mapChime(mix, 4);
}
void mapChimeReel5(Mix& mix) {
    mapChime(mix, 5);
}

void spinStart(Mix& mix) {
    // The lever drops, the reel motor winds up and the ratchet ticks ever faster.
    mix.add(0.0, thud(), 0.6);
    std::array<Partial, 8> motor{};
    for (std::size_t n = 1; n <= motor.size(); ++n) {
        motor[n - 1] = {static_cast<double>(n), 1.0 / static_cast<double>(n), 0.0};
    }
    mix.add(0.0, additive(60, 220, 0.8, motor, {.attack = 0.1, .decay = 0.0, .release = 0.3}), 0.3);
    mix.add(0.0, noise(0.8, 53, 500, 4000, 0.8, {.attack = 0.3, .decay = 0.0, .release = 0.4}),
            0.35);
    double interval = 0.075;
    for (double at = 0.05; at < 0.7; at += interval) {
        mix.add(at, tick(), 0.5 + 0.5 * at / 0.8);
        interval = std::max(interval * 0.88, 0.028);
    }
}

void menuBlip(Mix& mix) {
    const std::array<Partial, 2> partials{{{1.0, 1.0, 0.0}, {2.0, 0.3, 0.03}}};
    mix.add(0.0,
            additive(880, 1320, 0.13, partials, {.attack = 0.003, .decay = 0.04, .release = 0.03}));
}

void buttonClick(Mix& mix) {
    // A key's snap: a bright edge over a short, woody body. The body sits above 1 kHz, so a
    // small speaker that gives nothing in the low mids still plays the whole click.
    const std::array<Partial, 2> body{{{1.0, 1.0, 0.0}, {2.3, 0.3, 0.02}}};
    mix.add(0.0,
            additive(1250, 950, 0.09, body, {.attack = 0.001, .decay = 0.03, .release = 0.02}));
    mix.add(0.002, tick(), 0.3);
}

void jackpotBell(Mix& mix) {
    // An electric bell: the hammer strikes sixteen times a second, then the dome rings out.
    const double seconds = mix.seconds();
    int strike = 0;
    for (double at = 0.0; at < 0.9; at += 0.0625, ++strike) {
        mix.add(at, bell(1050, seconds - at), strike % 2 ? 0.8 : 1.0);
    }
}

}  // namespace tornel::synth
