// A whole free-spin series with scripted stops: the award, the bookkeeping, the series end.
#include "support/feature_fixture.h"

namespace tornel::testing {
namespace {

class FreeSpinsTest : public FeatureTest {
protected:
    // The entering spin (47 cents) and nine free spins of 40 each, to the end of the series.
    void playSeries() {
        scriptSeries(kWildsBoth, {kFreeWin40, kFreeWin40, kFreeWin40, kFreeWin40, kFreeWin40,
                                  kFreeWin40, kFreeWin40, kFreeWin40, kFreeWin40});
        trace.lines.clear();
        bet(1);
    }
};

TEST_F(FreeSpinsTest, TheWildsOnReelsOneAndFiveAwardTenSpinsCountingTheEnteringOne) {
    playSeries();
    // The entering spin is booked as paid, then its win counts twice into the total.
    EXPECT_EQ(s().spin.spinwin, 47);
    EXPECT_TRUE(machine->freespins.playing());
    EXPECT_EQ(s().free.freespins, 10);
    EXPECT_EQ(s().free.freespinsplayed, 1);
    EXPECT_EQ(s().free.freespintotal, 94);
    EXPECT_EQ(s().howmanyspins, 1);
    EXPECT_EQ(s().bank, 10000 - 25);
    EXPECT_EQ(s().grand, 0);  // a spin that awards a series grows no meter
    EXPECT_EQ(caption("LABWIN"), "94");
    EXPECT_EQ(caption("Lblcurrentwin"), "47");
    EXPECT_EQ(stored("tornelslot", "player1", "bank"), "9975");
    EXPECT_EQ(stored("tornelslot", "player1", "waitingwin"), "94");
    EXPECT_TRUE(ctl("ctlfrees1").visible());
    EXPECT_EQ(ctl("ctlfrees1").left(), 1600);
    EXPECT_FALSE(ctl("panfreespin").visible());
    EXPECT_TRUE(timer("tmrfrees").enabled());
    EXPECT_TRUE(timer("Timerrespin").enabled());
    ASSERT_FALSE(platform.sounds.empty());
    EXPECT_EQ(platform.sounds.back().name, "RESOURCE_ID_127");
    EXPECT_TRUE(platform.sounds.back().loop);

    // The banner blinks 200 ms on, 200 ms off, then gives way to the spins left. The winning
    // line's flash holds the window 150 ms a tick; its rhythm is tested on its own.
    timer("tmrlineflash").stop();
    std::vector<bool> blink;
    for (int i = 0; i < 20; ++i) {
        ui->runFor(100);
        blink.push_back(ctl("ctlfrees1").visible());
    }
    EXPECT_EQ(blink, (std::vector<bool>{false, true,  true,  false, false, true,  true,
                                        false, false, true,  true,  false, false, true,
                                        true,  false, false, true,  true,  false}));
    EXPECT_TRUE(ctl("ctrlfreesleft1").visible());
    EXPECT_EQ(caption("spinsleft"), "9");
}

TEST_F(FreeSpinsTest, NineFreeSpinsGatherTheTotalWithoutTouchingTheCredit) {
    playSeries();
    trace.lines.clear();  // from here on, only the series
    platform.sounds.clear();
    runUntil([&] {
        // Reels 1 and 5 wave as wild all through the series.
        if (s().free.freespinsplayed > 1)
            for (int cell : {1, 2, 3, 13, 14, 15}) {
                EXPECT_TRUE(ctl("flasher", cell).visible()) << cell;
                EXPECT_GE(ctl("flasher", cell).picture().index, 13) << cell;
            }
        return seriesOver();
    });
    ASSERT_TRUE(seriesOver());
    EXPECT_EQ(captionsOf("spinsleft"),
              (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(s().free.freespintotal, 94 + 9 * 40);
    EXPECT_EQ(s().bank, 10000 - 25);
    EXPECT_EQ(s().games, 1);
    EXPECT_EQ(s().wager, 25);
    // Every cent the series pays counts as won: the entering win twice.
    EXPECT_EQ(s().total, 454);
    EXPECT_EQ(stored("tornelslot", "player1", "waitingwin"), "454");
    // Nine free spins shown; reels 1 and 5 never moved from where the wilds stopped.
    const auto reels = traced("reels");
    ASSERT_EQ(reels.size(), 9u);
    for (const auto& l : reels) EXPECT_NE(l.find("\"tops\":[-3750,"), std::string::npos) << l;
    EXPECT_NE(reels.back().find(",-24375]"), std::string::npos);
    EXPECT_TRUE(ctl("reel2free").visible());
    // No free spin wishes good luck or plays the spin start's sound.
    for (const auto& text : captionsOf("LABWIN"))
        EXPECT_EQ(text.find("Good Luck"), std::string::npos) << text;
    for (const auto& name : soundNames()) EXPECT_NE(name, "RESOURCE_ID_113");
}

class SeriesEndTest : public FreeSpinsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SeriesEndTest, WaitsForTakeWinOrForAutoplay) {
    const bool autoplay = GetParam();
    if (autoplay) s().play.autoplaymode = machine::AutoplayMode::running;
    playSeries();
    runUntil([&] { return seriesOver(); });
    ASSERT_TRUE(seriesOver());
    EXPECT_EQ(s().free.freespins, 0);
    EXPECT_TRUE(ctl("freespinscompleted1").visible());
    EXPECT_FALSE(ctl("ctrlfreesleft1").visible());
    EXPECT_FALSE(ctl("spinsleft").visible());
    EXPECT_FALSE(timer("Timerrespin").enabled());
    EXPECT_TRUE(ctl("btnoptions").enabled());
    if (autoplay) {
        EXPECT_EQ(s().play.autopause, 40);
        EXPECT_TRUE(timer("tmrautospin").enabled());
        EXPECT_FALSE(ctl("takewin").visible());
    } else {
        EXPECT_EQ(caption("LABWIN"), "454");
        EXPECT_EQ(caption("lblwin"), "$ 4.54");
        EXPECT_TRUE(ctl("takewin").visible());
        EXPECT_TRUE(ctl("takewin").enabled());
        EXPECT_FALSE(timer("tmrautospin").enabled());
    }
}
INSTANTIATE_TEST_SUITE_P(AutoplayOffOn, SeriesEndTest, ::testing::Bool());

// Autoplay turned off in the rest after a series, before it took the total: take win is offered,
// since the button panel stays away until the total is taken. (The off button lies on that
// panel, so the press comes from code here.)
TEST_F(FreeSpinsTest, AutoplayTurnedOffBeforeItTookTheTotalOffersTakeWin) {
    noticeSeen();
    scriptSeries(kWildsBoth, {kFreeWin40, kFreeWin40, kFreeWin40, kFreeWin40, kFreeWin40,
                              kFreeWin40, kFreeWin40, kFreeWin40, kFreeWin40});
    ui->clickControl(ctl("autoplayon"));
    runUntil([&] { return seriesOver(); });
    ASSERT_TRUE(seriesOver());
    ui->runFor(1000);
    EXPECT_FALSE(ctl("takewin").visible());
    machine->autoplay.autoplayoffmousedown();
    EXPECT_TRUE(ctl("takewin").visible());
    EXPECT_TRUE(ctl("takewin").enabled());
    ui->runFor(10000);
    EXPECT_EQ(s().games, 1);
    EXPECT_EQ(s().free.freespintotal, 454);

    ui->clickControl(ctl("takewin"));
    EXPECT_EQ(s().bank, 10000 - 25 + 454);
    EXPECT_TRUE(ctl("panfreespin").visible());
    EXPECT_FALSE(ctl("takewin").visible());
    EXPECT_TRUE(ctl("pplay", 1).enabled());
}

// The waving wilds of reels 1 and 5 stay on the reels: the payline view opened before the total
// is taken shows none of them, and take win is offered again on the way back.
TEST_F(FreeSpinsTest, ThePaylineViewAfterASeriesShowsNoWildsOverIt) {
    playSeries();
    runUntil([&] { return seriesOver(); });
    ASSERT_TRUE(seriesOver());
    ui->runFor(500);
    machine->viewer.viewpaylines();
    for (int t = 0; t < 20; ++t) {
        ui->runFor(50);
        for (int cell = 1; cell <= 15; ++cell)
            ASSERT_FALSE(ctl("flasher", cell).visible()) << cell << " at " << t;
    }
    ui->clickControl(ctl("Btnreturn2game"));
    EXPECT_TRUE(ctl("takewin").visible());
}

}  // namespace
}  // namespace tornel::testing
