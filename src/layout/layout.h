// The main window's fixed geometry, written once (constants, no state): the window, the reel
// windows, the button panel and the reel animation at each speed. The machine, the pictures, the
// tools and the benchmarks place and move things by these figures. Twips.
#pragma once

#include <array>

namespace tornel::layout {

// The main window's client area: 820 x 602 pixels at scale 1, in twips (15 a pixel).
inline constexpr int kWindowWidth = 12300;
inline constexpr int kWindowHeight = 9030;

// The button panel lies across the window from here down.
inline constexpr int kPanelTop = 6960;
inline constexpr int kPanelHeight = 2085;

inline constexpr int kCellSize = 1875;       // twips, square
inline constexpr int kReelWindowTop = 1025;  // top of the reel windows in the main window
inline constexpr int kReelWindowLeft1 = 1063;
inline constexpr int kReelPitch = 2000;  // reels are centred 2000 twips apart

inline constexpr int reelWindowLeft(int reel) {
    return kReelWindowLeft1 + (reel - 1) * kReelPitch;
}

// The Top of a strip picture at rest on a stop: the window then shows positions stop to
// stop + 2.
inline constexpr int restTop(int stop) {
    return -stop * kCellSize;
}

// The reel animation at each reel speed setting.
struct SpeedRow {
    int speed;     // the setting: 1, 2, 4, 8 or 10; 1 is the fastest
    int step;      // twips per frame, normal spin
    int freeStep;  // twips per frame, free spin
    int extra;     // ms added to the frame pause
    int sweeps;    // final sweeps per reel
};
inline constexpr std::array<SpeedRow, 5> kSpeeds{{
    {1, 1875, 1200, 1, 10},
    {2, 1000, 1000, 2, 6},
    {4, 800, 800, 3, 6},
    {8, 600, 600, 4, 7},
    {10, 400, 400, 5, 3},
}};

// The row of a speed setting; start-up and the options keep the setting in the table, and
// anything else spins at the fastest.
constexpr const SpeedRow& speedRow(int reelspeed) {
    for (const auto& r : kSpeeds)
        if (r.speed == reelspeed) return r;
    return kSpeeds[0];
}

inline constexpr int kSweepSpan = 4050;  // a sweep starts this far above the rest Top
inline constexpr int kLanding = 600;     // a reel lands this far low and rises into place
inline constexpr int kSettleStep = 20;   // twips the landed reel rises a frame

// Frames of one sweep, of one normal spin's animation and its length in ms at a speed.
constexpr int sweepFrames(int step) {
    return kSweepSpan / step + 1;
}
constexpr int spinFrames(const SpeedRow& r) {
    return 6 * sweepFrames(r.step) + 4 * r.sweeps * sweepFrames(r.step) + 1 +
           kLanding / kSettleStep;
}
constexpr int framePause(const SpeedRow& r) {
    return r.speed + r.extra;
}

}  // namespace tornel::layout
