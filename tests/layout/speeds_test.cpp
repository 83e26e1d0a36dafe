// The reel animation's frames and pauses at every speed setting.
#include <gtest/gtest.h>

#include "layout/layout.h"

namespace tornel::layout {
namespace {

TEST(Speeds, FramesOfASpinAtEverySpeed) {
    // Six sweeps of every reel, then the final sweeps of reels 2 to 5, the landing and the
    // settle: the animation tests and the benchmark count on these.
    struct Case {
        int speed, frames, pause;
    };
    for (auto c :
         {Case{1, 169, 2}, Case{2, 181, 4}, Case{4, 211, 7}, Case{8, 269, 12}, Case{10, 229, 15}}) {
        EXPECT_EQ(spinFrames(speedRow(c.speed)), c.frames) << c.speed;
        EXPECT_EQ(framePause(speedRow(c.speed)), c.pause) << c.speed;
    }
    EXPECT_EQ(speedRow(3).speed, 1);  // a setting not in the table spins at the fastest
}

}  // namespace
}  // namespace tornel::layout
