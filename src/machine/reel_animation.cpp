// The reel animation of a spin: sweeps, landings and the settle, with the reel-stop sounds.
#include "machine/reel_animation.h"

#include <array>

#include "layout/layout.h"
#include "machine/credit.h"
#include "machine/line_flash.h"
#include "machine/wild_wave.h"

namespace tornel::machine {

using layout::kLanding;
using layout::kSettleStep;
using layout::kSweepSpan;

namespace {

// Where reel k runs during its own final sweeps, relative to the others.
constexpr std::array<int, 6> kFinalOffset{0, 0, 600, 600, 0, 2980};
// Indexed by reel number 1 to 5, with entry 0 unused. On reel 1 the map sound takes the place of
// the stop sound; reels 2 to 5 play the stop sound and then their map sound.
constexpr std::array<Sound, 6> kMapSound{Sound::mapReel1, Sound::mapReel1, Sound::mapReel2,
                                         Sound::mapReel3, Sound::mapReel4, Sound::mapReel5};

// The Tops of one sweep towards a rest Top.
template <typename Frame>
void sweep(int rest, int step, Frame&& frame) {
    // Calls frame once for each Top, rising from kSweepSpan above rest towards rest by step. The
    // last frame sits exactly at rest only when kSweepSpan is a multiple of step.
    for (int y = rest - kSweepSpan; y <= rest; y += step) frame(y);
}

// A reel that has stopped rises from its landing place into its rest place, 20 twips a frame.
struct Settler {
    toolkit::Control* reel = nullptr;
    int target = 0;
    int settle = 0;
    // Landing a reel takes the settle over from the reel before, which stays where its last
    // advance left it.
    void land(toolkit::Control& c, int rest) {
        reel = &c;
        target = rest + kLanding;
        settle = 0;
    }
    void advance() {
        // Once the reel has fully risen, further calls do nothing, so the frame loops can call
        // this on every frame. With no reel set, the count still runs but nothing moves.
        if (settle >= kLanding) return;
        settle += kSettleStep;
        if (reel) reel->moveQuietly(0, target - settle);
    }
};

}  // namespace

ReelAnimation::ReelAnimation(Context& c, CreditAndBets& credit, WildWave& wildwave,
                             LineFlash& lineflash)
    : c_(c), credit_(credit), wildwave_(wildwave), lineflash_(lineflash) {}

void ReelAnimation::tracereels(const std::array<toolkit::Control*, 6>& strips) {
    std::array<int, 5> stops{}, tops{};
    for (int k = 1; k <= 5; ++k) {
        stops[k - 1] = c_.s.spin.reelstop[k];
        tops[k - 1] = strips[k]->top();
    }
    c_.ui.trace().event("reels").nums("stops", stops).nums("tops", tops);
}

// Sweeps all five normal strips together, then stops them from left to right. While each stopped
// reel rises, the reels after it keep sweeping.
void ReelAnimation::spinreels() {
    std::array<toolkit::Control*, 6> reel{};
    for (int k = 1; k <= 5; ++k) {
        reel[k] = &c_.w.reel(k);
        reel[k]->setVisible(true);
    }
    for (int k = 2; k <= 4; ++k) c_.w.reelfree(k).setVisible(false);
    credit_.showcredit();
    c_.ui.doevents();

    // The speed row gives the Top step per frame, the number of final sweeps for each reel and the
    // frame pause.
    const layout::SpeedRow& row = layout::speedRow(c_.s.reelspeed);
    const int pause = layout::framePause(row);
    Settler settler;

    for (int i = 0; i < 6; ++i)
        sweep(c_.s.spin.reelpos[1], row.step, [&](int y) {
            for (int k = 1; k <= 5; ++k) reel[k]->moveQuietly(0, y);
            c_.ui.pause(pause);
        });
    settler.land(*reel[1], c_.s.spin.reelpos[1]);
    c_.sounds.play(c_.s.spin.outcome.scattercell[1] ? kMapSound[1] : Sound::reelStop);

    for (int k = 2; k <= 5; ++k) {
        for (int i = 0; i < row.sweeps; ++i)
            sweep(c_.s.spin.reelpos[k], row.step, [&](int y) {
                settler.advance();
                // The reel about to stop runs shifted by kFinalOffset[k], while the reels after it
                // keep the plain Top.
                reel[k]->moveQuietly(0, y + kFinalOffset[k]);
                for (int j = k + 1; j <= 5; ++j) reel[j]->moveQuietly(0, y);
                c_.ui.pause(pause);
            });
        settler.land(*reel[k], c_.s.spin.reelpos[k]);
        c_.sounds.play(Sound::reelStop);
        // Reels 4 and 5 chime for a map only when it can still make a scatter.
        const auto& o = c_.s.spin.outcome;
        // Reels 2 and 3 chime for any map cell. For k of 4 with a scatter count of 1, only the
        // stop sound plays.
        if (o.scattercell[k] && (k < 4 || o.scattercount >= 2)) c_.sounds.play(kMapSound[k]);
    }
    // Reel 5 lands last and has had no frames to rise in. It is put at its landing place and
    // advanced frame by frame until settle reaches kLanding.
    reel[5]->moveQuietly(0, settler.target);
    c_.ui.pause(pause);
    while (settler.settle < kLanding) {
        settler.advance();
        c_.ui.pause(pause);
    }
    tracereels(reel);
    c_.w.btnoptions->setEnabled(true);
}

// Free spins keep reels 1 and 5 standing and swap reels 2 to 4 for their free strips. The wild
// wave starts before the reels move, and the line flash starts after they rest.
void ReelAnimation::spinfreereels() {
    auto& w = c_.w;
    wildwave_.start();
    for (int cell = 4; cell <= 12; ++cell) w.flasher(cell).setVisible(false);
    std::array<toolkit::Control*, 6> reel{};
    reel[1] = &w.reel(1);
    reel[5] = &w.reel(5);
    for (int k = 2; k <= 4; ++k) {
        w.reel(k).setVisible(false);
        reel[k] = &w.reelfree(k);
        reel[k]->setVisible(true);
    }
    c_.ui.doevents();

    const layout::SpeedRow& row = layout::speedRow(c_.s.reelspeed);
    const int extra = row.extra;
    Settler settler;  // reel 1 stands still: its settle counts but moves nothing

    for (int i = 0; i < 6; ++i)
        sweep(c_.s.spin.reelpos[1], row.freeStep, [&](int y) {
            for (int k = 2; k <= 4; ++k) reel[k]->moveQuietly(0, y);
            // These opening frames pause reelspeed plus extra. The reel-2 sweeps below have no
            // pause, and the later sweeps pause only extra.
            c_.ui.pause(c_.s.reelspeed + extra);
        });
    settler.target = c_.s.spin.reelpos[1] + kLanding;
    for (int i = 0; i < row.sweeps; ++i)
        sweep(c_.s.spin.reelpos[2], row.freeStep, [&](int y) {
            settler.advance();
            reel[2]->moveQuietly(0, y + kLanding);
            reel[3]->moveQuietly(0, y);
            reel[4]->moveQuietly(0, y);
        });
    // Each pass lands reel k-1 and then sweeps reel k. On the pass for 5 no strip sweeps, so its
    // frames only let reel 4 rise.
    for (int k = 3; k <= 5; ++k) {
        settler.land(*reel[k - 1], c_.s.spin.reelpos[k - 1]);
        for (int i = 0; i < row.sweeps; ++i)
            sweep(c_.s.spin.reelpos[k], row.freeStep, [&](int y) {
                settler.advance();
                if (k <= 4) reel[k]->moveQuietly(0, y + (k == 3 ? kLanding : 0));
                if (k == 3) reel[4]->moveQuietly(0, y);
                c_.ui.pause(extra);
            });
    }
    tracereels(reel);
    lineflash_.start();
}

}  // namespace tornel::machine
