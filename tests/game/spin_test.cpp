// A whole paid spin: credit check, booking, payout check, presentation starts and the record.
#include "support/spin_fixture.h"

namespace tornel::testing {
namespace {

// Outcomes at 25 lines x 1 coin, found by walking the strips.
constexpr Stops kNoWin{1, 1, 1, 1, 1};        // one map, nothing pays
constexpr Stops kWin30{1, 1, 20, 1, 1};       // 30 cents of line pays
constexpr Stops kWin30Wild{1, 1, 20, 1, 13};  // 30, line 3 paid through the wild
constexpr Stops kWin65{1, 1, 20, 13, 1};      // 65: more than twice the bet
// Three maps and both wilds together: never shown.
constexpr Stops kMapsAndWilds{2, 7, 1, 5, 13};

TEST_F(SpinTest, LosingSpinTakesTheBetAndGrowsTheMeters) {
    script(kNoWin);
    bet(1);
    EXPECT_EQ(s().bank, 10000 - 25);
    EXPECT_EQ(s().games, 1);
    EXPECT_EQ(s().wager, 25);
    EXPECT_EQ(s().total, 0);
    EXPECT_EQ(caption("LABWIN"), "    No Win");
    EXPECT_EQ(caption("lblwin"), "");
    EXPECT_EQ(caption("lbllast"), "25");
    EXPECT_EQ(caption("PANELBANK"), "9975");
    EXPECT_EQ(s().grand, 2000000);  // raised to its base on the first paid spin
    EXPECT_EQ(s().major, 200000);
    EXPECT_EQ(s().minor, 2000);
    EXPECT_FALSE(timer("tmrlineflash").enabled());
    EXPECT_FALSE(ctl("doublebutton").enabled());
    EXPECT_TRUE(ctl("pplay", 1).enabled());
    EXPECT_TRUE(timer("tmrtick").enabled());
    // Only the spin start, the reel stops and the map chime of reel 3 are heard.
    for (const auto& name : soundNames())
        EXPECT_TRUE(name == "RESOURCE_ID_113" || name == "RESOURCE_ID_104" ||
                    name == "RESOURCE_ID_109")
            << name;
    // The record on disk matches the meters.
    EXPECT_EQ(stored("tornelslot", "player1", "bank"), "9975");
    EXPECT_EQ(stored("tornelslot", "player1", "games"), "1");
    EXPECT_EQ(stored("allslot", "player1", "grand"), "2000000");

    script(kNoWin);
    bet(1);
    EXPECT_EQ(s().grand, 2000050);
    EXPECT_EQ(s().major, 200030);
    EXPECT_EQ(s().minor, 2020);
}

TEST_F(SpinTest, WinningSpinBooksThenRollsUpTheWin) {
    script(kWin30);
    bet(1);
    EXPECT_EQ(s().spin.spinwin, 30);
    EXPECT_EQ(s().bank, 10000 - 25 + 30);
    EXPECT_EQ(s().total, 30);
    EXPECT_EQ(soundNames().back(), "RESOURCE_ID_117");
    EXPECT_TRUE(timer("tmrlineflash").enabled());
    EXPECT_FALSE(timer("Timer4").enabled());
    EXPECT_TRUE(ctl("doublebutton").enabled());
    // The credit meters show the credit before the win until the count is done.
    EXPECT_EQ(caption("PANELBANK"), "9975");
    EXPECT_EQ(stored("tornelslot", "player1", "bank"), "10005");
    ui->runFor(50);
    EXPECT_EQ(caption("LABWIN"), "30");
    EXPECT_EQ(caption("lblwin"), "$ 0.3");
    EXPECT_EQ(caption("PANELBANK"), "10005");
    EXPECT_FALSE(timer("Timerwincounter").enabled());
}

TEST_F(SpinTest, WinThroughTheWildStartsTheWildAnimation) {
    script(kWin30Wild);
    bet(1);
    EXPECT_EQ(s().spin.outcome.wildcell[5], 15);
    EXPECT_TRUE(timer("Timer4").enabled());
    ui->runFor(20);
    EXPECT_EQ(ctl("flasher", 15).picture(), (toolkit::PictureRef{"ImageList1", 13}));
    // The flag waves through pictures 13 to 20 and round again, one step at each tick.
    std::vector<int> frames;
    auto& t4 = timer("Timer4");
    t4.onTick = [&, tick = t4.onTick] {
        tick();
        frames.push_back(ctl("flasher", 15).picture().index);
    };
    ui->runFor(400);
    ASSERT_GT(frames.size(), 9u);
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_EQ(frames[i], frames[i - 1] == 20 ? 13 : frames[i - 1] + 1) << i;
}

TEST_F(SpinTest, BigWinStandsOnlyWhenThePayoutDrawAllowsIt) {
    script(kWin65, 2, 2);  // voided: nothing of it is booked
    script(kNoWin);
    bet(1);
    EXPECT_EQ(s().spin.spinwin, 0);
    EXPECT_EQ(s().bank, 10000 - 25);
    EXPECT_EQ(s().games, 1);
    EXPECT_EQ(s().total, 0);
    EXPECT_EQ(s().spin.reelstop[3], 1);  // the shown outcome is the second one

    script(kWin65, 2, 1);
    bet(1);
    EXPECT_EQ(s().spin.spinwin, 65);
    EXPECT_EQ(s().games, 2);
    EXPECT_EQ(s().total, 65);
}

TEST_F(SpinTest, TwiceTheBetAlwaysStandsAndOneCentMoreIsChecked) {
    s().bet.linesplayed = 1;
    // Line 1 only, 1 coin: a cockatoo pair pays 2, twice the bet.
    script({10, 4, 3, 1, 1}, 2, 5);
    bet(1);
    EXPECT_EQ(s().spin.spinwin, 2);
    // The same pair with a second map pays 3: refused by a draw of 2, then the next outcome.
    script({10, 4, 3, 5, 1}, 2, 2);
    script(kNoWin);
    bet(1);
    EXPECT_EQ(s().spin.spinwin, 0);
    EXPECT_EQ(s().games, 2);
    script({10, 4, 3, 5, 1}, 2, 1);
    bet(1);
    EXPECT_EQ(s().spin.spinwin, 3);
}

TEST_F(SpinTest, MapsWithBothWildsAreNeverShown) {
    script(kMapsAndWilds, 2, 0);
    script(kNoWin);
    bet(1);
    EXPECT_EQ(s().spin.reelstop[1], 1);
    EXPECT_EQ(s().games, 1);
    EXPECT_EQ(s().bank, 10000 - 25);
    EXPECT_EQ(traced("reels").size(), 1u);  // only the accepted outcome was animated
    EXPECT_EQ(platform.random_.remaining(), 0u);
}

TEST_F(SpinTest, CreditMustCoverTheBet) {
    s().bank = 499;
    ui->clickControl(ctl("pplay", 6));  // 25 lines x 20 coins = 500
    EXPECT_TRUE(ctl("pannomoney").visible());
    EXPECT_EQ(s().games, 0);
    EXPECT_FALSE(machine->autoplay.running());
    EXPECT_EQ(soundNames().back(), "RESOURCE_ID_103");
    EXPECT_TRUE(ctl("pplay", 1).enabled());
    EXPECT_EQ(ctl("pannomoney").caption(),
              "Not enough credit for this bet !, reduce your bet or click the \"Coins  or Notes "
              "Button \" for more credit.");

    s().bank = 500;
    script(kNoWin);
    ui->clickControl(ctl("pplay", 6));
    EXPECT_FALSE(ctl("pannomoney").visible());
    EXPECT_EQ(s().games, 1);
    EXPECT_EQ(s().bank, 0);
    EXPECT_EQ(s().bet.coinsperline, 20);
}

TEST_F(SpinTest, BetDuringTheCoinCountUpIsCheckedAgainstTheCreditShown) {
    // The coins are booked at the press but counted up on the meters over 3 s: a bet is
    // measured against what the meters show, so the credit shown never goes below zero.
    s().bank = 0;
    machine->credit.showcredit();
    ui->clickControl(ctl("coinsin"));
    ui->runFor(300);
    ASSERT_EQ(caption("PANELBANK"), "25");
    ui->clickControl(ctl("pplay", 4));  // 25 lines x 5 coins = 125
    EXPECT_TRUE(ctl("pannomoney").visible());
    EXPECT_EQ(s().games, 0);
    EXPECT_EQ(s().bank, 350);
    ui->pressKey(machine->tornel(), 32, " ");
    EXPECT_EQ(s().games, 0);

    // Once the meters have counted far enough, the same bet is taken.
    ui->runFor(1100);
    ASSERT_GE(std::stoi(caption("PANELBANK")), 125);
    script(kNoWin);
    ui->clickControl(ctl("pplay", 4));
    EXPECT_EQ(s().games, 1);
    EXPECT_EQ(s().bank, 350 - 125);
    EXPECT_EQ(caption("PANELBANK").front() == '-', false);
    ui->runFor(3000);
    EXPECT_EQ(caption("PANELBANK"), "225");
}

TEST_F(SpinTest, SpaceBarSpinsTheCurrentBetOnce) {
    s().bet.coinsperline = 5;
    script(kNoWin);
    ui->pressKey(machine->tornel(), 32, " ");
    EXPECT_EQ(s().games, 1);
    EXPECT_EQ(s().bank, 10000 - 125);
    EXPECT_EQ(s().play.keycount, 0);

    // A second key that arrives while the first one's spin runs is ignored.
    platform.onPresent = [&, sent = false]() mutable {
        if (!sent && s().games == 2 && ui->pausing()) {
            sent = true;
            ui->post({toolkit::InputEvent::Kind::KeyPress, "tornel"});
        }
    };
    script(kNoWin);
    ui->pressKey(machine->tornel(), 32, " ");
    platform.onPresent = nullptr;
    EXPECT_EQ(s().games, 2);
    ui->runFor(1000);
    EXPECT_EQ(s().games, 2);

    s().bank = 24;
    s().bet.coinsperline = 1;
    ui->pressKey(machine->tornel(), 32, " ");
    EXPECT_TRUE(ctl("pannomoney").visible());
    EXPECT_EQ(s().games, 2);
}

TEST_F(SpinTest, CoinsAndNotesAddCreditAndReachTheDisk) {
    s().bank = 0;
    s().amountinvested = 0;
    ui->clickControl(ctl("coinsin"));
    ui->runFor(3100);
    EXPECT_EQ(s().bank, 350);
    EXPECT_EQ(s().amountinvested, 350);
    EXPECT_EQ(caption("PANELBANK"), "350");
    EXPECT_EQ(caption("Lblcredit"), "$ 3.5");
    EXPECT_FALSE(timer("tmrcoins").enabled());
    EXPECT_FALSE(ctl("halfcoin1").visible());
    EXPECT_EQ(stored("tornelslot", "player1", "bank"), "350");
    auto heard = soundNames();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "RESOURCE_ID_102"), 14);

    ui->clickControl(ctl("notes"));
    EXPECT_EQ(s().bank, 5350);
    EXPECT_EQ(stored("tornelslot", "player1", "amountinvested"), "5350");
    s().free.freespinmode = machine::SeriesMode::playing;
    ui->clickControl(ctl("notes"));
    EXPECT_EQ(s().bank, 5350);
}

TEST_F(SpinTest, MoneyTheCreditCannotTakeIsRefusedWithAMessage) {
    struct Case {
        const char* button;
        std::int32_t bank;  // one cent more than the credit can take with the insertion
    };
    for (auto c :
         {Case{"notes", engine::kLargest - 4999}, Case{"coinsin", engine::kLargest - 349}}) {
        SCOPED_TRACE(c.button);
        platform.messages.clear();
        platform.sounds.clear();
        s().bank = c.bank;
        s().amountinvested = 0;
        ui->clickControl(ctl(c.button));
        ui->runFor(3100);
        EXPECT_EQ(s().bank, c.bank);
        EXPECT_EQ(s().amountinvested, 0);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(
            platform.messages[0].text,
            "Your credit cannot take any more money. Play some of it before you put more in.");
        EXPECT_TRUE(soundNames().empty());
        EXPECT_TRUE(ctl(c.button).visible());
    }
    // A note that just fits is taken.
    s().bank = engine::kLargest - 5000;
    ui->clickControl(ctl("notes"));
    EXPECT_EQ(s().bank, engine::kLargest);
    EXPECT_EQ(stored("tornelslot", "player1", "bank"), std::to_string(engine::kLargest));
}

TEST_F(SpinTest, InsertedCoinsAreOnDiskBeforeTheCountUp) {
    s().bank = 100;
    s().amountinvested = 0;
    machine->credit.showcredit();
    ui->clickControl(ctl("coinsin"));
    // A kill now loses nothing: the whole insertion is stored, while the meter starts counting.
    EXPECT_EQ(platform.store.committed("tornelslot", "player1", "bank"), "450");
    EXPECT_EQ(platform.store.committed("tornelslot", "player1", "amountinvested"), "350");
    EXPECT_EQ(caption("PANELBANK"), "100");
    ui->runFor(1000);
    EXPECT_EQ(caption("PANELBANK"), "225");
    EXPECT_TRUE(timer("tmrcoins").enabled());
    // An exit during the count-up keeps it all.
    ui->clickControl(ctl("Image2"));
    ASSERT_TRUE(machine->ended());
    EXPECT_EQ(platform.store.committed("tornelslot", "player1", "bank"), "450");
    EXPECT_EQ(platform.store.committed("tornelslot", "player1", "amountinvested"), "350");
}

TEST_F(SpinTest, LineChoiceLightsThePlayedMarkers) {
    s().bet.coinsperline = 3;
    ui->clickControl(ctl("payline", 3));
    EXPECT_EQ(s().bet.linesplayed, 10);
    EXPECT_EQ(s().bet.coinsperline, 3);
    for (int line = 1; line <= 25; ++line)
        EXPECT_EQ(ctl("lin", line).picture().index, line <= 10 ? line : line + 25);
    EXPECT_EQ(ctl("lin", 26).picture().index, 1);
    ui->clickControl(ctl("payline", 5));
    for (int line = 1; line <= 25; ++line) EXPECT_EQ(ctl("lin", line).picture().index, line);
}

TEST(WinSounds, GrowWithTheWin) {
    struct Case {
        std::int32_t win;
        const char* sound;
    };
    for (auto c :
         {Case{1, "RESOURCE_ID_105"}, Case{10, "RESOURCE_ID_105"}, Case{11, "RESOURCE_ID_112"},
          Case{22, "RESOURCE_ID_117"}, Case{31, "RESOURCE_ID_114"}, Case{50, "RESOURCE_ID_115"},
          Case{51, "RESOURCE_ID_117"}, Case{101, "RESOURCE_ID_118"}, Case{150, "RESOURCE_ID_119"},
          Case{200, "RESOURCE_ID_120"}, Case{300, "RESOURCE_ID_117"}, Case{301, "RESOURCE_ID_122"},
          Case{750, "RESOURCE_ID_123"}, Case{751, "RESOURCE_ID_126"},
          Case{1001, "RESOURCE_ID_126"}})
        EXPECT_EQ(machine::resourceOf(*machine::winsoundof(c.win)), c.sound) << c.win;
    EXPECT_FALSE(machine::winsoundof(0));
}

}  // namespace
}  // namespace tornel::testing
