// The jackpot sequence on the virtual clock: bells, the ball's laps to a scripted tile, the show,
// the prize and the meter won starting again.
#include "layout/jackpot_layout.h"
#include "support/spin_fixture.h"

namespace tornel::testing {
namespace {

// A bell on reels 1 and 2 and the live logo on reel 3 (cells 1, 4 and 9); nothing pays.
constexpr Stops kJackpotStops{8, 14, 4, 1, 1};
constexpr int kLiveLogo = 1;
constexpr int kBallStart = 16;  // the fast laps then take 17 ticks

class JackpotTest : public SpinTest {
protected:
    // Meters grown well past their bases; the spin grows them by 50, 30 and 20 more.
    void SetUp() override {
        platform.store.set("allslot", "player1", "grand", "3000000");
        platform.store.set("allslot", "player1", "major", "300000");
        platform.store.set("allslot", "player1", "minor", "5000");
        SpinTest::SetUp();
    }
    // Plays the jackpot spin with the ball scripted from its start to its landing tile; returns
    // the time the reels stopped.
    std::int64_t jackpotspin(int tile) {
        script(kJackpotStops, kLiveLogo);
        platform.random_.pushDraw(kBallStart, 16);
        platform.random_.pushDraw(tile, 16);
        bet(1);
        return ui->now();
    }
    static std::int64_t landing(int tile) {
        // 5 s of bells, 17 ticks of fast laps, then tile k holds the ball k x 100 ms.
        return 5000 + 1700 + 50 * tile * (tile - 1);
    }
    std::int64_t t0 = 0;
    void runTo(std::int64_t t) { ui->runUntil(t0 + t); }
};

TEST_F(JackpotTest, TheBallLandsOnItsTileAndThePrizeIsPaidWithItsCountAndMeterReset) {
    struct Case {
        int tile;
        std::int32_t prize;
        const char* meter;  // the meter won, back at its base after the show
        std::string base;
        std::int16_t machine::GameState::*count;
        int banner;  // first picture of its jackpotwin banner
    };
    const Case cases[] = {
        {1, 5020, "lblminor", "$ 20", &machine::GameState::minorwon, 1},
        {4, 3000050, "lblgrand", "$ 20000", &machine::GameState::grandwon, 9},
        {7, 300030, "lblmajor", "$ 2000", &machine::GameState::majorwon, 5},
        {16, 5020, "lblminor", "$ 20", &machine::GameState::minorwon, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tile " + std::to_string(c.tile));
        s().grand = 3000000, s().major = 300000, s().minor = 5000;
        s().grandwon = s().majorwon = s().minorwon = 0;
        s().bank = 10000, s().jackpotbank = 0;
        t0 = jackpotspin(c.tile);
        const std::int32_t credit = 10000 - 25;
        EXPECT_TRUE(timer("tmrbell").enabled());
        EXPECT_EQ(soundNames().back(), "RESOURCE_ID_131");

        runTo(4900);
        EXPECT_FALSE(ctl("jackpotframe").visible());
        EXPECT_FALSE(ctl("panfreespin").visible());
        runTo(5000);
        EXPECT_TRUE(ctl("jackpotframe").visible());
        EXPECT_FALSE(timer("tmrbell").enabled());
        EXPECT_TRUE(timer("tmrdecidejackpot").enabled());

        runTo(landing(c.tile) - 1);
        EXPECT_EQ(s().jackpot.jackpotprize, 0) << "not decided yet";
        EXPECT_EQ(s().*c.count, 0);
        runTo(landing(c.tile));
        EXPECT_EQ(s().jackpot.ballstop, c.tile);
        EXPECT_EQ(s().jackpot.jackpotprize, c.prize);
        EXPECT_EQ(soundNames().back(), "RESOURCE_ID_125");
        EXPECT_EQ(platform.sounds[platform.sounds.size() - 2].name, "") << "the ball's run stops";
        EXPECT_TRUE(timer("tmrshowjackpot").enabled());
        EXPECT_EQ(ctl("jackpotball11").left(), layout::ballPlace(c.tile).ballLeft);
        // Until the show ends the credit meter shows the credit without the prize.
        EXPECT_EQ(ctl("PANELBANK").caption(), std::to_string(credit));

        runTo(landing(c.tile) + 5900);
        EXPECT_TRUE(ctl("jackpotframe").visible());
        EXPECT_EQ(ctl("jackpotpicture").picture().name, "jackpotwin");
        EXPECT_GE(ctl("jackpotpicture").picture().index, c.banner);
        EXPECT_LE(ctl("jackpotpicture").picture().index, c.banner + 3);
        EXPECT_NE(ctl(c.meter).caption(), c.base);
        runTo(landing(c.tile) + 6000);
        EXPECT_FALSE(ctl("jackpotframe").visible());
        EXPECT_FALSE(timer("tmrshowjackpot").enabled());
        EXPECT_TRUE(ctl("panfreespin").visible());
        EXPECT_EQ(s().bank, credit + c.prize);
        EXPECT_EQ(s().jackpotbank, c.prize);
        EXPECT_EQ(s().*c.count, 1);
        EXPECT_EQ(s().total, 0);
        EXPECT_EQ(ctl("PANELBANK").caption(), std::to_string(credit + c.prize));
        EXPECT_EQ(ctl(c.meter).caption(), c.base);
        ui->runFor(200);
        EXPECT_EQ(ctl(c.meter).caption(), c.base);
    }
}

TEST_F(JackpotTest, BellsSwingOnTheirCellsWhileTheButtonsAreAway) {
    t0 = jackpotspin(1);
    runTo(100);
    EXPECT_FALSE(ctl("panfreespin").visible());
    for (int cell : {1, 4, 9}) {
        EXPECT_TRUE(ctl("flasher", cell).visible()) << cell;
        EXPECT_EQ(ctl("flasher", cell).picture().name, "morphing") << cell;
    }
    EXPECT_EQ(ctl("flasher", 1).picture().index, 2);
    runTo(600);
    EXPECT_EQ(ctl("flasher", 1).picture().index, 7);
    // The space bar spins nothing while the panel is away.
    const std::int32_t games = s().games;
    ui->pressKey(machine->tornel(), 32, " ");
    runTo(700);
    EXPECT_EQ(s().games, games);
    // The bell rings on the first tick and every sixth after it.
    int rings = 0;
    for (const auto& sound : platform.sounds) rings += sound.name == "RESOURCE_ID_131";
    EXPECT_EQ(rings, 3);  // the start, and the ticks at 100 and 700 ms
}

TEST_F(JackpotTest, WithSoundOffTheSequenceIsSilentAndOtherwiseTheSame) {
    s().soundonoff = 0;
    t0 = jackpotspin(4);
    runTo(landing(4) + 6000);
    EXPECT_EQ(s().grandwon, 1);
    EXPECT_EQ(s().grand, 2000000);
    for (const auto& sound : platform.sounds) EXPECT_EQ(sound.name, "") << "heard " << sound.name;
}

}  // namespace
}  // namespace tornel::testing
