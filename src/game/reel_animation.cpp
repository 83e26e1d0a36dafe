#include <array>

#include "game/machine.h"

namespace tornel::game {

namespace {

struct SpeedRow {
    int speed;
    int step;      // twips per frame, normal spin
    int freeStep;  // twips per frame, free spin
    int extra;     // ms added to the frame pause
    int sweeps;    // final sweeps per reel
};
constexpr std::array<SpeedRow, 5> kSpeeds{{
    {1, 1875, 1200, 1, 10},
    {2, 1000, 1000, 2, 6},
    {4, 800, 800, 3, 6},
    {8, 600, 600, 4, 7},
    {10, 400, 400, 5, 3},
}};

const SpeedRow& speedRow(int reelspeed) {
    for (const auto& r : kSpeeds)
        if (r.speed == reelspeed) return r;
    return kSpeeds[0];  // start-up and the options keep the speed in the table
}

constexpr int kSweepSpan = 4050;  // a sweep starts this far above the rest Top
constexpr int kLanding = 600;     // a reel lands this far low and rises into place
constexpr int kSettleStep = 20;
// Where reel k runs during its own final sweeps, relative to the others.
constexpr std::array<int, 6> kFinalOffset{0, 0, 600, 600, 0, 2980};
constexpr std::array<const char*, 6> kMapSound{nullptr,           "RESOURCE_ID_107",
                                               "RESOURCE_ID_108", "RESOURCE_ID_109",
                                               "RESOURCE_ID_110", "RESOURCE_ID_111"};

// The Tops of one sweep towards a rest Top.
template <typename Frame>
void sweep(int rest, int step, Frame&& frame) {
    for (int y = rest - kSweepSpan; y <= rest; y += step) frame(y);
}

}  // namespace

// A reel that has stopped rises from its landing place into its rest place, 20 twips a frame.
struct Machine::Settler {
    toolkit::Control* reel = nullptr;
    int target = 0;
    int settle = 0;
    void land(toolkit::Control& c, int rest) {
        reel = &c;
        target = rest + kLanding;
        settle = 0;
    }
    void advance() {
        if (settle >= kLanding) return;
        settle += kSettleStep;
        if (reel) reel->moveQuietly(0, target - settle);
    }
};

void Machine::tracereels(const std::array<toolkit::Control*, 6>& strips) {
    std::array<int, 5> stops{}, tops{};
    for (int k = 1; k <= 5; ++k) {
        stops[k - 1] = s.reelstop[k];
        tops[k - 1] = strips[k]->top();
    }
    ui_.trace().event("reels").nums("stops", stops).nums("tops", tops);
}

void Machine::spinreels() {
    std::array<toolkit::Control*, 6> reel{};
    for (int k = 1; k <= 5; ++k) {
        reel[k] = &ctl("reel" + std::to_string(k));
        reel[k]->setVisible(true);
    }
    for (int k = 2; k <= 4; ++k) ctl("reel" + std::to_string(k) + "free").setVisible(false);
    showcredit();
    ui_.doevents();

    const SpeedRow& row = speedRow(s.reelspeed);
    const int pause = s.reelspeed + row.extra;
    const bool sound = s.soundonoff == -1;
    Settler settler;

    for (int i = 0; i < 6; ++i)
        sweep(s.reelpos[1], row.step, [&](int y) {
            for (int k = 1; k <= 5; ++k) reel[k]->moveQuietly(0, y);
            ui_.pause(pause);
        });
    settler.land(*reel[1], s.reelpos[1]);
    if (sound) playsound(s.scattercell[1] ? kMapSound[1] : "RESOURCE_ID_104");

    for (int k = 2; k <= 5; ++k) {
        for (int i = 0; i < row.sweeps; ++i)
            sweep(s.reelpos[k], row.step, [&](int y) {
                settler.advance();
                reel[k]->moveQuietly(0, y + kFinalOffset[k]);
                for (int j = k + 1; j <= 5; ++j) reel[j]->moveQuietly(0, y);
                ui_.pause(pause);
            });
        settler.land(*reel[k], s.reelpos[k]);
        if (sound) {
            playsound("RESOURCE_ID_104");
            // Reels 4 and 5 chime for a map only when it can still make a scatter.
            if (s.scattercell[k] && (k < 4 || s.scattercount >= 2)) playsound(kMapSound[k]);
        }
    }
    reel[5]->moveQuietly(0, settler.target);
    ui_.pause(pause);
    while (settler.settle < kLanding) {
        settler.advance();
        ui_.pause(pause);
    }
    tracereels(reel);
    ctl("btnoptions").setEnabled(true);
}

void Machine::spinfreereels() {
    timer("Timer4").start();
    for (int cell = 4; cell <= 12; ++cell) ctl("flasher", cell).setVisible(false);
    std::array<toolkit::Control*, 6> reel{};
    reel[1] = &ctl("reel1");
    reel[5] = &ctl("reel5");
    for (int k = 2; k <= 4; ++k) {
        ctl("reel" + std::to_string(k)).setVisible(false);
        reel[k] = &ctl("reel" + std::to_string(k) + "free");
        reel[k]->setVisible(true);
    }
    ui_.doevents();

    const SpeedRow& row = speedRow(s.reelspeed);
    const int extra = row.extra;
    Settler settler;  // reel 1 stands still: its settle counts but moves nothing

    for (int i = 0; i < 6; ++i)
        sweep(s.reelpos[1], row.freeStep, [&](int y) {
            for (int k = 2; k <= 4; ++k) reel[k]->moveQuietly(0, y);
            ui_.pause(s.reelspeed + extra);
        });
    settler.target = s.reelpos[1] + kLanding;
    for (int i = 0; i < row.sweeps; ++i)
        sweep(s.reelpos[2], row.freeStep, [&](int y) {
            settler.advance();
            reel[2]->moveQuietly(0, y + kLanding);
            reel[3]->moveQuietly(0, y);
            reel[4]->moveQuietly(0, y);
        });
    for (int k = 3; k <= 5; ++k) {
        settler.land(*reel[k - 1], s.reelpos[k - 1]);
        for (int i = 0; i < row.sweeps; ++i)
            sweep(s.reelpos[k], row.freeStep, [&](int y) {
                settler.advance();
                if (k <= 4) reel[k]->moveQuietly(0, y + (k == 3 ? kLanding : 0));
                if (k == 3) reel[4]->moveQuietly(0, y);
                ui_.pause(extra);
            });
    }
    tracereels(reel);
    timer("tmrlineflash").start();
}

}  // namespace tornel::game
