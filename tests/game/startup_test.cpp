// Start-up of the main window: what the player sees and hears once the game has opened.
#include "game/money.h"
#include "support/machine_fixture.h"

namespace tornel::testing {
namespace {

using StartupTest = MachineTest;

TEST_F(StartupTest, NewInstallationOpensOnAnEmptySlotOne) {
    auto& m = start();
    auto& w = m.tornel();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.left(), 0);
    EXPECT_EQ(w.top(), 0);
    EXPECT_EQ(w.clientWidth(), 12300);
    EXPECT_EQ(w.clientHeight(), 9030);
    EXPECT_EQ(w.caption(), "Current Player       ");
    EXPECT_EQ(m.s.playerslot, "1");
    EXPECT_EQ(m.ctl("PANELBANK").caption(), "0");
    EXPECT_EQ(m.ctl("Lblcredit").caption(), "$ 0");
    for (const char* meter : {"lblgrand", "lblmajor", "lblminor"})
        EXPECT_EQ(m.ctl(meter).caption(), "$ 0") << meter;
    EXPECT_EQ(m.ctl("LABWIN").caption(), "");
    EXPECT_EQ(m.ctl("lbllast").caption(), "");
    EXPECT_EQ(m.s.linesplayed, 25);
    EXPECT_EQ(m.s.coinsperline, 1);
    EXPECT_EQ(m.s.machinepay, 5);
    EXPECT_EQ(m.s.reelspeed, 1);
    EXPECT_EQ(m.s.soundonoff, 0);
    EXPECT_EQ(m.s.winroll, 0);
    EXPECT_TRUE(platform.sounds.empty());  // sound is off until the player turns it on
    EXPECT_EQ(platform.pointer, toolkit::Pointer::Default);
    EXPECT_TRUE(m.ctl("LABLASTBET").visible());
    EXPECT_FALSE(m.ctl("LABTHISWIN").visible());
    EXPECT_FALSE(m.ctl("menupic").visible());
    EXPECT_FALSE(m.ctl("pannomoney").visible());
}

TEST_F(StartupTest, MarkersAreLitAndDisabledAndOverlaysPreparedButHidden) {
    auto& m = start();
    for (int line = 1; line <= 25; ++line) {
        auto& marker = m.ctl("lin", line);
        EXPECT_EQ(marker.picture(), (toolkit::PictureRef{"linepics", line}));
        EXPECT_FALSE(marker.enabled());
        EXPECT_TRUE(marker.visible());
    }
    EXPECT_EQ(m.ctl("lin", 26).picture(), (toolkit::PictureRef{"linepics", 1}));
    for (int cell = 1; cell <= 15; ++cell) {
        EXPECT_EQ(m.ctl("flasher", cell).picture(), (toolkit::PictureRef{"ImageList1", 12}));
        EXPECT_FALSE(m.ctl("flasher", cell).visible());
    }
    // The overlays lie on their cells: reel 2 counts upwards, reel 4 too.
    EXPECT_EQ(m.ctl("flasher", 6).top(), m.ctl("flasher", 7).top());
    EXPECT_EQ(m.ctl("flasher", 4).top(), m.ctl("flasher", 3).top());
    EXPECT_EQ(m.ctl("flasher", 12).left(), m.ctl("flasher", 10).left());
}

TEST_F(StartupTest, OnlyTheButtonRefreshRuns) {
    start();
    for (auto& t : ui->timers())
        EXPECT_EQ(t->enabled(), t->name() == "tmrshowbuttons") << t->name();
    EXPECT_EQ(ui->findTimer("tmrshowbuttons")->interval(), 200);
    EXPECT_EQ(ui->timers().size(), 13u);
}

TEST_F(StartupTest, StoredRecordIsShownAndGreetedWithSound) {
    auto put = [&](const char* app, const char* key, const char* v) {
        platform.store.set(app, "player1", key, v);
    };
    put("tornelslot", "currentplayer", " Zoë = [#1] ");
    put("tornelslot", "bank", "1250");
    put("tornelslot", "soundonoff", "-1");
    put("tornelslot", "reelspeed", "0");
    put("tornelslot", "machinepay", "0");
    put("allslot", "grand", "500005");
    put("allslot", "major", "10000");
    put("allslot", "minor", "5");
    platform.store.set("tornelslot", "player4", "bank",
                       "999");  // last used, but never opened first
    auto& m = start();
    EXPECT_EQ(m.tornel().caption(), "Current Player        Zoë = [#1] ");
    EXPECT_EQ(m.ctl("PANELBANK").caption(), "1250");
    EXPECT_EQ(m.ctl("Lblcredit").caption(), "$ 12.5");
    EXPECT_EQ(m.ctl("lblgrand").caption(), "$ 5000.05");
    EXPECT_EQ(m.ctl("lblmajor").caption(), "$ 100");
    EXPECT_EQ(m.ctl("lblminor").caption(), "$ 0.05");
    EXPECT_EQ(m.s.reelspeed, 1);
    EXPECT_EQ(m.s.machinepay, 5);
    ASSERT_EQ(soundNames(), std::vector<std::string>{"RESOURCE_ID_117"});
}

TEST_F(StartupTest, EverySoundOfTheBankIsLoadedAndAFailedOneStaysSilent) {
    platform.failSoundLoads = 1;  // the first, RESOURCE_ID_102
    auto& m = start();
    EXPECT_FALSE(ui->sounds().loaded("RESOURCE_ID_102"));
    for (const char* name : {"RESOURCE_ID_103", "RESOURCE_ID_117", "RESOURCE_ID_132"})
        EXPECT_TRUE(ui->sounds().loaded(name)) << name;
    m.playsound("RESOURCE_ID_102");
    EXPECT_TRUE(platform.sounds.empty());
}

TEST(MoneyText, ShortestDecimalForm) {
    struct Case {
        std::int32_t cents;
        const char* text;
    };
    for (auto c : {Case{0, "$ 0"}, Case{5, "$ 0.05"}, Case{10, "$ 0.1"}, Case{1200, "$ 12"},
                   Case{1250, "$ 12.5"}, Case{1201, "$ 12.01"}, Case{-350, "$ -3.5"},
                   Case{2147483647, "$ 21474836.47"}, Case{-2147483647 - 1, "$ -21474836.48"}})
        EXPECT_EQ(game::moneytext(c.cents), c.text) << c.cents;
}

}  // namespace
}  // namespace tornel::testing
