// Take win, return to game, and a waiting win that survives the game being cut off.
#include "support/feature_fixture.h"

namespace tornel::testing {
namespace {

class TakeWinTest : public FeatureTest {
protected:
    // The window as a series without autoplay leaves it: the total waits for take win.
    void seriesOverWith(std::int32_t total) {
        s().free.freespintotal = total;
        s().waitingwin = total;
        s().free.freespinsplayed = 10;
        ctl("panfreespin").setVisible(false);
        ctl("freespinscompleted1").setVisible(true);
        ctl("reel3free").setVisible(true);
        ctl("takewin").setVisible(true);
        ctl("takewin").setEnabled(true);
        machine->record.saverecord();  // as the last free spin's bookkeeping does
    }
    // Three maps at 10 lines x 2 coins, drawn x2, x5, x2: 104 + 180 waiting once drawn.
    void boardWithItsMultipliersDrawn() {
        ui->clickControl(ctl("payline", 3));
        script(kThreeMaps);
        multipliers({7, 2, 7});
        bet(2);
        ui->runFor(100);
    }
};

TEST_F(TakeWinTest, CreditsTheSeriesTotalAndGoesBackToNormalPlay) {
    struct Case {
        std::int32_t total;
        const char* money;
    };
    for (auto c : {Case{1500, "$ 15"}, Case{0, "$ 0"}}) {
        SCOPED_TRACE(c.total);
        const std::int32_t before = s().bank;
        seriesOverWith(c.total);
        ui->clickControl(ctl("takewin"));
        EXPECT_EQ(s().bank, before + c.total);
        EXPECT_EQ(caption("LABWIN"), std::to_string(c.total));
        EXPECT_EQ(caption("lblwin"), c.money);
        EXPECT_EQ(caption("PANELBANK"), std::to_string(before + c.total));
        EXPECT_EQ(stored("tornelslot", "player1", "bank"), std::to_string(before + c.total));
        EXPECT_EQ(s().free.freespintotal, 0);
        EXPECT_EQ(s().free.freespinsplayed, 0);
        EXPECT_FALSE(ctl("takewin").visible());
        EXPECT_FALSE(ctl("takewin").enabled());
        EXPECT_FALSE(ctl("freespinscompleted1").visible());
        EXPECT_TRUE(ctl("panfreespin").visible());
        EXPECT_TRUE(ctl("reel3").visible());
        EXPECT_FALSE(ctl("reel3free").visible());
        EXPECT_TRUE(ctl("doublebutton").enabled());
        EXPECT_TRUE(ctl("btnoptions").enabled());
        EXPECT_EQ(soundNames().back(), "RESOURCE_ID_119");
    }
    EXPECT_EQ(stored("tornelslot", "player1", "waitingwin"), "0");
}

TEST_F(TakeWinTest, ReturnToGameBringsBackTheMarkersAndAWaitingTotal) {
    ctl("lin", 26).setEnabled(true);
    for (const bool waiting : {false, true}) {
        SCOPED_TRACE(waiting);
        if (waiting) seriesOverWith(454);
        // The payline view hides take win and the panel, and shows its return button.
        ctl("takewin").setVisible(false);
        ctl("panfreespin").setVisible(false);
        ctl("Btnreturn2game").setVisible(true);
        ui->clickControl(ctl("Btnreturn2game"));
        EXPECT_FALSE(ctl("Btnreturn2game").visible());
        for (int line = 1; line <= 25; ++line) {
            EXPECT_TRUE(ctl("lin", line).visible());
            EXPECT_FALSE(ctl("lin", line).enabled());
        }
        EXPECT_TRUE(ctl("lin", 26).visible());
        EXPECT_TRUE(ctl("lin", 26).enabled());
        EXPECT_TRUE(timer("tmrlineflash").enabled());
        // A total still waiting is offered again, and no paid spin can clear it first.
        EXPECT_EQ(ctl("takewin").visible(), waiting);
        EXPECT_EQ(ctl("panfreespin").visible(), !waiting);
    }
}

// A win shown and not yet credited survives a crash: the next start pays it. (A series cut off
// part-way is played out by its round's settlement: see round_test.cpp.)
TEST_F(TakeWinTest, AWinLeftWaitingIsPaidAtTheNextStart) {
    struct Case {
        const char* name;
        std::function<void()> play;
        std::int32_t bankAtCut, waiting;
    };
    const Case cases[] = {
        {"the board cut off once the multipliers are drawn",
         [&] { boardWithItsMultipliersDrawn(); }, 10000 - 20, 104 + 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.store.set("tornelslot", "player1", "bank", "10000");
        restart();
        c.play();
        EXPECT_EQ(stored("tornelslot", "player1", "bank"), std::to_string(c.bankAtCut));
        EXPECT_EQ(stored("tornelslot", "player1", "waitingwin"), std::to_string(c.waiting));
        platform.messages.clear();
        restart();
        EXPECT_EQ(s().bank, c.bankAtCut + c.waiting);
        EXPECT_EQ(caption("PANELBANK"), std::to_string(c.bankAtCut + c.waiting));
        EXPECT_EQ(stored("tornelslot", "player1", "bank"), std::to_string(c.bankAtCut + c.waiting));
        EXPECT_EQ(stored("tornelslot", "player1", "waitingwin"), "0");
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_NE(platform.messages[0].text.find("settled as if played to its end: it won $ 2.84"),
                  std::string::npos);
    }
    // Once paid, the next start pays nothing more.
    restart();
    EXPECT_EQ(stored("tornelslot", "player1", "waitingwin"), "0");
    EXPECT_EQ(platform.messages.size(), 1u);
}

// Leaving by the exit pays a win shown and still waiting, as take win or the board would.
TEST_F(TakeWinTest, AnExitPaysAWaitingWinIntoTheCreditOnDisk) {
    struct Case {
        const char* name;
        std::function<void()> play;
        std::int32_t credit;  // on disk after the exit
    };
    const Case cases[] = {
        {"a series total waiting for take win", [&] { seriesOverWith(454); }, 10000 + 454},
        {"the board once the multipliers are drawn", [&] { boardWithItsMultipliersDrawn(); },
         10000 - 20 + 104 + 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.store.set("tornelslot", "player1", "bank", "10000");
        restart();
        c.play();
        ui->clickControl(ctl("Image2"));
        ASSERT_TRUE(machine->ended());
        EXPECT_EQ(stored("tornelslot", "player1", "bank"), std::to_string(c.credit));
        EXPECT_EQ(stored("tornelslot", "player1", "waitingwin"), "0");
        restart();  // nothing is paid twice
        EXPECT_EQ(s().bank, c.credit);
    }
}

// Take win pays whichever player is current: a waiting win moves with a change of player, and
// one a slot was left with is paid when that slot is opened. Never twice, never lost.
TEST_F(TakeWinTest, AWaitingWinIsPaidOnceAcrossAChangeOfPlayer) {
    platform.store.set("tornelslot", "player3", "bank", "500");
    platform.store.set("tornelslot", "player3", "waitingwin", "40");
    machine->record.switchslot(3);
    EXPECT_EQ(s().bank, 540);
    EXPECT_EQ(stored("tornelslot", "player3", "waitingwin"), "0");

    seriesOverWith(454);  // saved under slot 3
    EXPECT_EQ(stored("tornelslot", "player3", "waitingwin"), "454");
    machine->record.switchslot(1);
    EXPECT_EQ(stored("tornelslot", "player3", "waitingwin"), "0");
    ui->clickControl(ctl("takewin"));
    EXPECT_EQ(s().bank, 10000 + 454);
    EXPECT_EQ(stored("tornelslot", "player1", "bank"), "10454");
    EXPECT_EQ(stored("tornelslot", "player1", "waitingwin").value_or("0"), "0");
    EXPECT_EQ(stored("tornelslot", "player3", "waitingwin"), "0");
}

TEST_F(TakeWinTest, ADamagedWaitingWinPaysNothing) {
    platform.store.set("tornelslot", "player1", "waitingwin", "-5");
    restart();
    EXPECT_EQ(s().bank, 10000);
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace tornel::testing
