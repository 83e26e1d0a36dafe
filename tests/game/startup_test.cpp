// Start-up of the main window: what the player sees and hears once the game has opened.
#include "machine/money.h"
#include "support/machine_fixture.h"

namespace tornel::testing {
namespace {

using StartupTest = MachineTest;

// A fresh store holds no record, so start() opens slot one with zero credit and default settings;
// each caption here is the empty-state form of what StoredRecordIsShownAndGreetedWithSound checks
// with stored values.
TEST_F(StartupTest, NewInstallationOpensOnAnEmptySlotOne) {
    auto& m = start();
    auto& w = m.tornel();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.left(), 0);
    EXPECT_EQ(w.top(), 0);
    EXPECT_EQ(w.clientWidth(), 12300);
    EXPECT_EQ(w.clientHeight(), 9030);
    // The trailing spaces belong to the caption: a stored player name is appended straight after
    // them, as the check on the stored record's caption shows.
    EXPECT_EQ(w.caption(), "Current Player       ");
    EXPECT_EQ(s().playerslot, "1");
    EXPECT_EQ(ctl("PANELBANK").caption(), "0");
    EXPECT_EQ(ctl("Lblcredit").caption(), "$ 0");
    for (const char* meter : {"lblgrand", "lblmajor", "lblminor"})
        EXPECT_EQ(ctl(meter).caption(), "$ 0") << meter;
    EXPECT_EQ(ctl("LABWIN").caption(), "");
    EXPECT_EQ(ctl("lbllast").caption(), "");
    EXPECT_EQ(s().bet.linesplayed, 25);
    EXPECT_EQ(s().bet.coinsperline, 1);
    EXPECT_EQ(s().machinepay, 5);
    EXPECT_EQ(s().reelspeed, 1);
    EXPECT_EQ(s().soundonoff, 0);
    EXPECT_EQ(s().winroll, 0);
    // A soundonoff of 0 means sound is off; the start-up greeting is only heard when "-1" is
    // stored, as StoredRecordIsShownAndGreetedWithSound shows.
    EXPECT_TRUE(platform.sounds.empty());  // sound is off until the player turns it on
    EXPECT_EQ(platform.pointer, toolkit::Pointer::Default);
    EXPECT_TRUE(ctl("LABLASTBET").visible());
    EXPECT_FALSE(ctl("LABTHISWIN").visible());
    EXPECT_FALSE(ctl("menupic").visible());
    EXPECT_FALSE(ctl("pannomoney").visible());
}

TEST_F(StartupTest, MarkersAreLitAndDisabledAndOverlaysPreparedButHidden) {
    start();
    for (int line = 1; line <= 25; ++line) {
        auto& marker = ctl("lin", line);
        // Marker n shows picture n of linepics, its lit form, because all 25 lines are played at
        // start; LineChoiceLightsThePlayedMarkers shows unplayed lines switch to picture n + 25.
        EXPECT_EQ(marker.picture(), (toolkit::PictureRef{"linepics", line}));
        EXPECT_FALSE(marker.enabled());
        EXPECT_TRUE(marker.visible());
    }
    // Marker 26 lies outside the 25 paylines yet still carries picture 1.
    EXPECT_EQ(ctl("lin", 26).picture(), (toolkit::PictureRef{"linepics", 1}));
    for (int cell = 1; cell <= 15; ++cell) {
        // Every overlay starts on picture 12 and hidden; the wild animation later moves one
        // through pictures 13 to 20.
        EXPECT_EQ(ctl("flasher", cell).picture(), (toolkit::PictureRef{"ImageList1", 12}));
        EXPECT_FALSE(ctl("flasher", cell).visible());
    }
    // The overlays lie on their cells: reel 2 counts upwards, reel 4 too.
    EXPECT_EQ(ctl("flasher", 6).top(), ctl("flasher", 7).top());
    EXPECT_EQ(ctl("flasher", 4).top(), ctl("flasher", 3).top());
    // Cells 10 and 12 are the ends of reel 4's three cells, so they share a column whichever way
    // that reel counts.
    EXPECT_EQ(ctl("flasher", 12).left(), ctl("flasher", 10).left());
}

TEST_F(StartupTest, OnlyTheButtonRefreshRuns) {
    start();
    // All 13 timers are checked, so a timer added to the window must also change the count below;
    // only tmrshowbuttons may run after start-up, firing every 200 ms.
    for (auto& t : ui->timers())
        EXPECT_EQ(t->enabled(), t->name() == "tmrshowbuttons") << t->name();
    EXPECT_EQ(ui->findTimer("tmrshowbuttons")->interval(), 200);
    EXPECT_EQ(ui->timers().size(), 13u);
}

TEST_F(StartupTest, StoredRecordIsShownAndGreetedWithSound) {
    // Records are written under player1, the slot start() opens even though player4 was used last.
    auto put = [&](const char* app, const char* key, const char* v) {
        platform.store.set(app, "player1", key, v);
    };
    put("tornelslot", "currentplayer", " Zoë = [#1] ");
    put("tornelslot", "bank", "1250");
    put("tornelslot", "soundonoff", "-1");
    put("tornelslot", "reelspeed", "0");
    // The stored 0 for reelspeed and machinepay reads back as 1 and 5, the new-installation
    // values, so these zeros are replaced by the defaults.
    put("tornelslot", "machinepay", "0");
    put("allslot", "grand", "500005");
    put("allslot", "major", "10000");
    put("allslot", "minor", "5");
    platform.store.set("tornelslot", "player4", "bank",
                       "999");  // last used, but never opened first
    auto& m = start();
    EXPECT_EQ(m.tornel().caption(), "Current Player        Zoë = [#1] ");
    EXPECT_EQ(ctl("PANELBANK").caption(), "1250");
    EXPECT_EQ(ctl("Lblcredit").caption(), "$ 12.5");
    // The jackpot meters hold cents: 500005 shows as "$ 5000.05" and 5 as "$ 0.05", through the
    // same moneytext tested below.
    EXPECT_EQ(ctl("lblgrand").caption(), "$ 5000.05");
    EXPECT_EQ(ctl("lblmajor").caption(), "$ 100");
    EXPECT_EQ(ctl("lblminor").caption(), "$ 0.05");
    EXPECT_EQ(s().reelspeed, 1);
    EXPECT_EQ(s().machinepay, 5);
    // With sound on, the greeting RESOURCE_ID_117 must be the only sound played at start.
    ASSERT_EQ(soundNames(), std::vector<std::string>{"RESOURCE_ID_117"});
}

TEST_F(StartupTest, EverySoundOfTheBankIsLoadedAndAFailedOneStaysSilent) {
    // Only the first load fails; the game still opens, the other sounds load, and playing the
    // failed one produces nothing even through playWhateverTheSetting, which ignores the sound
    // setting.
    platform.failSoundLoads = 1;  // the first, RESOURCE_ID_102
    auto& m = start();
    EXPECT_FALSE(ui->sounds().loaded("RESOURCE_ID_102"));
    for (const char* name : {"RESOURCE_ID_103", "RESOURCE_ID_117", "RESOURCE_ID_132"})
        EXPECT_TRUE(ui->sounds().loaded(name)) << name;
    m.c.sounds.playWhateverTheSetting(machine::Sound::coin);
    EXPECT_TRUE(platform.sounds.empty());
}

TEST_F(StartupTest, HandlesNameTheControlsTheGameNames) {
    auto& w = start().c.w;
    const std::pair<const machine::Ctl*, const char*> singles[] = {
        {&w.Picture1, "Picture1"},
        {&w.Picture5, "Picture5"},
        {&w.reel1, "reel1"},
        {&w.reel5, "reel5"},
        {&w.reel2free, "reel2free"},
        {&w.reel4free, "reel4free"},
        {&w.PANELBANK, "PANELBANK"},
        {&w.Lblcredit, "Lblcredit"},
        {&w.LABWIN, "LABWIN"},
        {&w.lblwin, "lblwin"},
        {&w.lbllast, "lbllast"},
        {&w.Lblcurrentwin, "Lblcurrentwin"},
        {&w.lblgrand, "lblgrand"},
        {&w.lblmajor, "lblmajor"},
        {&w.lblminor, "lblminor"},
        {&w.spinsleft, "spinsleft"},
        {&w.LABLASTBET, "LABLASTBET"},
        {&w.LABTHISWIN, "LABTHISWIN"},
        {&w.Image2, "Image2"},
        {&w.btnopenmenu, "btnopenmenu"},
        {&w.menupic, "menupic"},
        {&w.pannomoney, "pannomoney"},
        {&w.panfreespin, "panfreespin"},
        {&w.coinsin, "coinsin"},
        {&w.notes, "notes"},
        {&w.autoplayon, "autoplayon"},
        {&w.autoplayoff, "autoplayoff"},
        {&w.btnoptions, "btnoptions"},
        {&w.doublebutton, "doublebutton"},
        {&w.dollar1, "dollar1"},
        {&w.halfcoin1, "halfcoin1"},
    };
    // Each handle is dereferenced twice to reach the control it names, which must be the very
    // object ctl finds by that name.
    for (auto [handle, name] : singles) EXPECT_EQ(&**handle, &ctl(name)) << name;
    EXPECT_EQ(&w.reel(3), &ctl("reel3"));
    EXPECT_EQ(&w.reelfree(3), &ctl("reel3free"));
    // Arrays count from 1 as the game does, and an index outside them is a fault.
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(&w.flasher(i), &ctl("flasher", i)) << i;
    for (int i = 1; i <= 26; ++i) EXPECT_EQ(&w.lin(i), &ctl("lin", i)) << i;
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(&w.pplay(i), &ctl("pplay", i)) << i;
        EXPECT_EQ(&w.play(i), &ctl("play", i)) << i;
        EXPECT_EQ(&w.Lineflash(i), &ctl("Lineflash", i)) << i;
    }
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(&w.payline(i), &ctl("payline", i)) << i;
    EXPECT_THROW(w.flasher(0), std::out_of_range);
    EXPECT_THROW(w.flasher(16), std::out_of_range);
    EXPECT_THROW(w.payline(6), std::out_of_range);
    // Reels count from 1, so reel(0) is outside the array.
    EXPECT_THROW(w.reel(0), std::out_of_range);
    // reelfree(1) throws although reelfree(3) works: free-spin reels exist only for reels 2, 3 and
    // 4, as the handle names above show.
    EXPECT_THROW(w.reelfree(1), std::out_of_range);
}

TEST(MoneyText, ShortestDecimalForm) {
    struct Case {
        std::int32_t cents;
        const char* text;
    };
    // Trailing zeros of the cents are dropped (1250 gives "$ 12.5", 1200 gives "$ 12") but a
    // needed zero is kept (1201 gives "$ 12.01"); both int32 extremes, including -2147483648, must
    // format without overflow.
    for (auto c : {Case{0, "$ 0"}, Case{5, "$ 0.05"}, Case{10, "$ 0.1"}, Case{1200, "$ 12"},
                   Case{1250, "$ 12.5"}, Case{1201, "$ 12.01"}, Case{-350, "$ -3.5"},
                   Case{2147483647, "$ 21474836.47"}, Case{-2147483647 - 1, "$ -21474836.48"}})
        EXPECT_EQ(machine::moneytext(c.cents), c.text) << c.cents;
}

}  // namespace
}  // namespace tornel::testing
