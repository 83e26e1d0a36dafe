// The reel animation: every frame's Tops, the settle, the sounds and the pauses.
#include "layout/layout.h"
#include "support/spin_fixture.h"

namespace tornel::testing {
namespace {

class ReelAnimationTest : public SpinTest {
protected:
    struct Frame {
        std::int64_t at;
        std::array<int, 6> tops;
    };
    // Runs the animation to the given stops and records the Tops shown at every frame.
    std::vector<Frame> animate(int speed, std::array<int, 6> stops) {
        s().reelspeed = static_cast<std::int16_t>(speed);
        for (int k = 1; k <= 5; ++k) s().spin.reelpos[k] = -stops[k] * 1875;
        std::vector<Frame> frames;
        platform.onPresent = [&] {
            if (!ui->pausing()) return;
            Frame f{ui->now(), {}};
            for (int k = 1; k <= 5; ++k) f.tops[k] = ctl("reel" + std::to_string(k)).top();
            frames.push_back(f);
        };
        machine->reels.spinreels();
        platform.onPresent = nullptr;
        return frames;
    }
};

TEST_F(ReelAnimationTest, FastestSpeedShowsEveryFrameAtTwoMilliseconds) {
    std::int64_t start = ui->now();
    auto frames = animate(1, {0, 1, 5, 9, 13, 17});
    const auto& row = layout::speedRow(1);
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(layout::spinFrames(row)));
    EXPECT_EQ(ui->now() - start, layout::spinFrames(row) * layout::framePause(row));
    EXPECT_EQ(layout::framePause(row), 2);
    // Reel 1's sweeps: 4050, 2175 and 300 twips above its rest Top, six times.
    for (int i = 0; i < 18; ++i) EXPECT_EQ(frames[i].tops[1], -1875 - 4050 + (i % 3) * 1875) << i;
    // Then it lands 580 below its rest Top and reaches it 29 frames later, and stays.
    EXPECT_EQ(frames[18].tops[1], -1875 + 580);
    EXPECT_EQ(frames[18 + 29].tops[1], -1875);
    EXPECT_EQ(frames[18 + 28].tops[1], -1875 + 20);
    // Reel 2 runs 600 low during its own final sweeps; reels to its right run with it.
    EXPECT_EQ(frames[18].tops[2], -5 * 1875 - 4050 + 600);
    EXPECT_EQ(frames[18].tops[3], -5 * 1875 - 4050);
    // Every reel ends exactly at rest.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(frames.back().tops[k], -(4 * k - 3) * 1875) << k;
}

TEST_F(ReelAnimationTest, SlowestSpeedTakesFifteenMillisecondsAFrame) {
    std::int64_t start = ui->now();
    auto frames = animate(10, {0, 22, 22, 22, 22, 22});
    const auto& row = layout::speedRow(10);
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(layout::spinFrames(row)));
    EXPECT_EQ(ui->now() - start, layout::spinFrames(row) * layout::framePause(row));
    EXPECT_EQ(layout::framePause(row), 15);
    EXPECT_EQ(frames[1].tops[1] - frames[0].tops[1], 400);
    // Reel 5 runs 2980 low, then settles alone over the last 31 frames.
    EXPECT_EQ(frames[66 + 3 * 33].tops[5], -22 * 1875 - 4050 + 2980);
    EXPECT_EQ(frames[229 - 31].tops[5], -22 * 1875 + 600);
    EXPECT_EQ(frames.back().tops[5], -22 * 1875);
}

TEST_F(ReelAnimationTest, ReelStopsAreHeardAndMapsChimeByTheirRules) {
    // Maps at the bottom of reel 1 and reel 4, nowhere else.
    s().spin.outcome.scattercell = {0, 3, 0, 0, 10, 0};
    s().spin.outcome.scattercount = 1;
    animate(4, {0, 10, 1, 1, 5, 1});
    EXPECT_EQ(soundNames(),
              (std::vector<std::string>{"RESOURCE_ID_107", "RESOURCE_ID_104", "RESOURCE_ID_104",
                                        "RESOURCE_ID_104", "RESOURCE_ID_104"}));
    platform.sounds.clear();
    s().spin.outcome.scattercount = 2;
    animate(4, {0, 10, 1, 1, 5, 1});
    EXPECT_EQ(soundNames()[4], "RESOURCE_ID_110");
    EXPECT_EQ(traced("reels").back(),
              R"({"t":)" + std::to_string(ui->now()) +
                  R"(,"ev":"reels","stops":[0,0,0,0,0],"tops":[-18750,-1875,-1875,-9375,-1875]})");
}

TEST_F(ReelAnimationTest, FreeSpinMovesOnlyTheMiddleReelsSilently) {
    s().reelspeed = 1;
    for (int k = 1; k <= 5; ++k) s().spin.reelpos[k] = -3 * 1875;
    ctl("reel1").moveQuietly(0, -7 * 1875);
    machine->reels.spinfreereels();
    EXPECT_EQ(ctl("reel1").top(), -7 * 1875);  // reels 1 and 5 stand still
    for (int k = 2; k <= 4; ++k) {
        EXPECT_EQ(ctl("reel" + std::to_string(k) + "free").top(), -3 * 1875) << k;
        EXPECT_TRUE(ctl("reel" + std::to_string(k) + "free").visible());
        EXPECT_FALSE(ctl("reel" + std::to_string(k)).visible());
    }
    EXPECT_TRUE(platform.sounds.empty());
    EXPECT_TRUE(timer("Timer4").enabled());
    EXPECT_TRUE(timer("tmrlineflash").enabled());
}

}  // namespace
}  // namespace tornel::testing
