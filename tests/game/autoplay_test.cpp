// Autoplay, the rest between free spins (`Timerrespin`), the small timers and the menu panel's
// opening, on the virtual clock.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/spin_fixture.h"

namespace tornel::testing {
namespace {

constexpr Stops kWin30{1, 1, 20, 1, 1};  // 30 cents at 25 lines x 1 coin

const char* const kNotice =
    " ..............PLEASE READ.................\n"
    " When you use this function all other Functions are\n"
    "   unavailable to you until you turn the Autoplay OFF \n"
    " To turn Autoplay OFF Click on the Autoplayoff button.\n"
    "  \n"
    "  This message will not appear again";

class AutoplayTest : public SpinTest {
protected:
    // Posts a press and release on a control, to be dispatched by the game's next doevents.
    void postPress(toolkit::Control& c) {
        toolkit::Rect b = c.absoluteBounds();
        int x = b.left + b.width / 2, y = b.top + b.height / 2;
        ui->post({toolkit::InputEvent::Kind::MouseDown, "tornel", x, y});
        ui->post({toolkit::InputEvent::Kind::MouseUp, "tornel", x, y});
    }
    void moveTo(int x, int y) {
        ui->post({toolkit::InputEvent::Kind::MouseMove, "tornel", x, y});
        ui->doevents();
    }
};

TEST_F(AutoplayTest, PlaysTheSpinsTheCreditCoversThenTheRefusalEndsIt) {
    noticeSeen();
    s().bank = 75;       // three spins of 25 lines at 1 coin
    s().reelspeed = 10;  // reels that turn longer than a beat of the autoplay timer
    int collected = 0;
    machine->autoplay.takewin = [&] { ++collected; };

    ui->clickControl(ctl("autoplayon"));
    EXPECT_EQ(s().games, 1);  // the first spin plays at the press, and only that one
    EXPECT_EQ(traced("reels").size(), 1u);
    EXPECT_TRUE(machine->autoplay.running());
    EXPECT_TRUE(ctl("autoplayoff").enabled());
    for (const char* name : {"pplay", "payline"}) EXPECT_FALSE(ctl(name, 1).enabled()) << name;
    EXPECT_FALSE(ctl("coinsin").enabled());
    EXPECT_FALSE(ctl("notes").enabled());

    ui->runFor(20000);
    EXPECT_EQ(s().games, 3);
    EXPECT_EQ(s().bank, 0);
    EXPECT_EQ(collected, 3);  // before every automatic press, the refused one included
    EXPECT_FALSE(machine->autoplay.running());
    EXPECT_TRUE(ctl("pannomoney").visible());
    EXPECT_EQ(soundNames().back(), "RESOURCE_ID_103");
    for (const char* name : {"pplay", "payline"}) EXPECT_TRUE(ctl(name, 1).enabled()) << name;
    EXPECT_TRUE(ctl("coinsin").enabled());
    EXPECT_TRUE(ctl("notes").enabled());

    // Each automatic press follows 1.5 s after the last spin settled, on a 400 ms beat.
    auto starts = timesOf({"\"sound\"", "RESOURCE_ID_113"});
    // Each spin is saved twice: decided, before its reels move, and settled.
    auto saves = timesOf({"\"store\"", "\"player1\"", "\"bank\""});
    ASSERT_EQ(saves.size(), 6u);
    const std::vector<std::int64_t> settled{saves[1], saves[3], saves[5]};
    ASSERT_EQ(starts.size(), 4u);
    for (std::size_t i = 0; i < settled.size(); ++i) {
        EXPECT_GE(starts[i + 1] - settled[i], 1500) << i;
        EXPECT_LT(starts[i + 1] - settled[i], 1900) << i;
    }
}

TEST_F(AutoplayTest, NoticeIsShownOncePerInstallation) {
    ui->clickControl(ctl("autoplayon"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, kNotice);
    EXPECT_EQ(platform.messages[0].title, "tornelslots");
    EXPECT_EQ(platform.messages[0].icon, toolkit::MsgIcon::Information);
    EXPECT_EQ(platform.messages[0].buttons, toolkit::MsgButtons::Ok);
    EXPECT_EQ(platform.store.committed("tornelslot", "notice", "autoplay"), "-1");
    EXPECT_EQ(s().games, 1);  // the spin follows the notice

    ui->clickControl(ctl("autoplayoff"));
    ui->clickControl(ctl("autoplayon"));
    EXPECT_EQ(platform.messages.size(), 1u);
    ui->clickControl(ctl("autoplayoff"));

    // What the store says at the next press decides; a damaged flag leaves the one in memory.
    struct Case {
        const char* stored;
        std::int16_t inMemory;
        bool shown;
    };
    for (auto c : {Case{"0", -1, true}, Case{"-1", 0, false}, Case{"yes", 0, true},
                   Case{"yes", -1, false}, Case{"70000", -1, false}}) {
        SCOPED_TRACE(c.stored);
        platform.store.set("tornelslot", "notice", "autoplay", c.stored);
        s().play.autoplaynotice = c.inMemory;
        platform.messages.clear();
        ui->clickControl(ctl("autoplayon"));
        EXPECT_EQ(platform.messages.size(), c.shown ? 1u : 0u);
        EXPECT_EQ(platform.store.get("tornelslot", "notice", "autoplay"), "-1");
        ui->clickControl(ctl("autoplayoff"));
    }
}

TEST_F(AutoplayTest, NoticeIsStoredSeenEvenWhenTheFirstSpinIsRefused) {
    // Nothing else is saved when the spin is refused: the flag must reach the disk by itself,
    // or the next start shows the notice again.
    struct Case {
        const char* why;
        std::int32_t bank;
        int coinsperline;
    };
    for (auto c : {Case{"credit too low", 24, 1}, Case{"a bet no button offers", 10000, 4}}) {
        SCOPED_TRACE(c.why);
        // A new installation.
        machine.reset();
        ui = std::make_unique<toolkit::Ui>(platform);
        platform.store = {};
        platform.store.set("tornelslot", "player1", "bank", std::to_string(c.bank));
        platform.messages.clear();
        start();
        s().bet.coinsperline = c.coinsperline;
        ui->clickControl(ctl("autoplayon"));
        EXPECT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(s().games, 0);
        EXPECT_EQ(platform.store.committed("tornelslot", "notice", "autoplay"), "-1");
    }
}

TEST_F(AutoplayTest, OffWhileWaitingGivesTheButtonsBackAtOnce) {
    noticeSeen();
    script(kWin30);
    ui->clickControl(ctl("autoplayon"));
    EXPECT_EQ(s().spin.spinwin, 30);
    EXPECT_FALSE(ctl("doublebutton").enabled());  // no gamble under autoplay
    ui->runFor(1000);

    ui->clickControl(ctl("autoplayoff"));
    EXPECT_FALSE(machine->autoplay.running());
    EXPECT_FALSE(timer("tmrautospin").enabled());
    EXPECT_TRUE(machine->tornel().keyPreview());
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(ctl("pplay", i).enabled()) << i;
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(ctl("payline", i).enabled()) << i;
    for (const char* name : {"btnoptions", "coinsin", "notes"})
        EXPECT_TRUE(ctl(name).enabled()) << name;
    EXPECT_FALSE(ctl("takewin").visible());  // no series waits
    ui->runFor(10000);
    EXPECT_EQ(s().games, 1);
}

TEST_F(AutoplayTest, OffDuringASpinLetsThatSpinFinishFirst) {
    noticeSeen();
    ui->clickControl(ctl("autoplayon"));
    bool pressed = false, offSeenMidSpin = false, buttonsMidSpin = false;
    platform.onPresent = [&] {
        if (!pressed && s().games == 2 && ui->pausing()) {
            pressed = true;
            postPress(ctl("autoplayoff"));
        }
        if (pressed && !machine->autoplay.running() && machine->spinstart.running()) {
            offSeenMidSpin = true;
            buttonsMidSpin |= ctl("pplay", 1).enabled() || ctl("coinsin").enabled();
        }
    };
    ui->runFor(5000);
    platform.onPresent = nullptr;
    ASSERT_TRUE(offSeenMidSpin);
    EXPECT_FALSE(buttonsMidSpin);
    EXPECT_EQ(s().games, 2);
    EXPECT_TRUE(ctl("pplay", 1).enabled());
    EXPECT_TRUE(ctl("coinsin").enabled());
    ui->runFor(10000);
    EXPECT_EQ(s().games, 2);
}

TEST_F(AutoplayTest, RespinPlaysTheNextFreeSpinAfterTheRest) {
    s().free.freespinmode = machine::SeriesMode::playing;
    s().free.freespins = 10;
    s().free.freespinsplayed = 3;
    ctl("Lblcurrentwin").setCaption("40");
    trace.lines.clear();
    timer("Timerrespin").start();
    ui->runFor(2400);
    EXPECT_TRUE(traced("reels").empty());
    EXPECT_EQ(ctl("spinsleft").caption(), "");

    ui->runFor(200);
    EXPECT_EQ(traced("reels").size(), 1u);
    EXPECT_EQ(ctl("spinsleft").caption(), "6");
    // The last win is cleared as the free spin starts; the spin then shows its own.
    bool cleared = false;
    for (const auto& line : traced("caption"))
        cleared |= line.find("\"control\":\"Lblcurrentwin\",\"text\":\"\"") != std::string::npos;
    EXPECT_TRUE(cleared);
    EXPECT_FALSE(machine->tornel().keyPreview());
}

TEST_F(AutoplayTest, TickCountsTenthsAndButtonRefreshUndoesAStuckPress) {
    bet(1);
    s().play.tickcount = 48;
    s().grand = 2000150;
    machine->tornel().setKeyPreview(false);
    ui->runFor(350);
    EXPECT_EQ(s().play.ticks, 3);
    EXPECT_EQ(s().play.tickcount, 1);  // 49, 50, then round to 1
    EXPECT_TRUE(machine->tornel().keyPreview());
    EXPECT_EQ(ctl("lblgrand").caption(), "$ 20001.5");

    // A press whose release never came: the picture comes back, the enabled state stays.
    ctl("pplay", 3).setVisible(false);
    ctl("pplay", 3).setEnabled(false);
    ctl("autoplayon").setVisible(false);
    ui->runFor(200);
    EXPECT_TRUE(ctl("pplay", 3).visible());
    EXPECT_FALSE(ctl("pplay", 3).enabled());
    EXPECT_TRUE(ctl("autoplayon").visible());
}

TEST_F(AutoplayTest, MenuOpensOverItsButtonButNotDuringFreeSpins) {
    auto& button = ctl("btnopenmenu");
    toolkit::Rect b = button.absoluteBounds();
    const int backgroundX = 1500, backgroundY = 600;
    ASSERT_EQ(machine->tornel().hitTest(backgroundX, backgroundY), nullptr);

    moveTo(b.left + b.width / 2, b.top + b.height / 2);
    EXPECT_TRUE(ctl("menupic").visible());
    moveTo(backgroundX, backgroundY);
    EXPECT_FALSE(ctl("menupic").visible());

    s().free.freespinmode = machine::SeriesMode::playing;
    moveTo(b.left + b.width / 2, b.top + b.height / 2);
    EXPECT_FALSE(ctl("menupic").visible());
}

}  // namespace
}  // namespace tornel::testing
