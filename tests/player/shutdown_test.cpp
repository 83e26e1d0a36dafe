// The exits and the display mode routines.
#include "support/machine_fixture.h"

namespace tornel::testing {
namespace {

using ShutdownTest = MachineTest;

// Clicking Image2 while the four timers run must end the game, quit the UI and write the bank
// under the section named from the chosen slot: playerslot "4" gives "player4".
TEST_F(ShutdownTest, ExitImageSavesRestoresTheScreenAndEndsTheGame) {
    auto& m = start();
    s().playerslot = "4";
    s().bank = 777;
    for (const char* t : {"tmrlineflash", "Timerscatters", "tmrautospin", "Timerwincounter"})
        timer(t).start();
    ui->clickControl(ctl("Image2"));
    EXPECT_TRUE(m.ended());
    EXPECT_TRUE(ui->quitting());
    EXPECT_EQ(stored("tornelslot", "player4", "bank"), "777");
    // Every timer the UI holds must be off, not just the four started above; a failing one is
    // named in the message.
    for (auto& t : ui->timers()) EXPECT_FALSE(t->enabled()) << t->name();
    // The unload raises the close request: the sequence runs twice, with the same result.
    EXPECT_EQ(platform.restoreRequests, 2);
    EXPECT_EQ(soundNames(), (std::vector<std::string>{"RESOURCE_ID_130", "RESOURCE_ID_130"}));
}

TEST_F(ShutdownTest, CloseRequestRunsTheSequenceOnceAndPlaysTheClickWithSoundOff) {
    auto& m = start();
    // Checked first, so the single click sound expected below proves it plays even with sound off.
    ASSERT_EQ(s().soundonoff, 0);
    s().bank = 5;
    // Posting the Close event does nothing until doevents pumps it.
    ui->post({toolkit::InputEvent::Kind::Close, "tornel"});
    ui->doevents();
    EXPECT_TRUE(m.ended());
    EXPECT_EQ(platform.restoreRequests, 1);
    EXPECT_EQ(soundNames(), std::vector<std::string>{"RESOURCE_ID_130"});
    // No slot is set here, so the bank is stored under "player1".
    EXPECT_EQ(stored("tornelslot", "player1", "bank"), "5");
}

TEST_F(ShutdownTest, ExitAfterASwitchToEightHundredBringsTheModeBack) {
    auto& m = start();
    // The sizes are rounded to whole pixels: 800.4 becomes 800 and 599.6 becomes 600, as the two
    // checks below show.
    m.display.changescreen(800.4f, 599.6f);
    EXPECT_EQ(s().display.newwidth, 800);
    EXPECT_EQ(s().display.newheight, 600);
    EXPECT_EQ(platform.mode.width, 800);
    // restorescreen must bring the platform back to its 1024-wide mode before the close runs the
    // sequence.
    m.display.restorescreen();
    EXPECT_EQ(platform.mode.width, 1024);
    ui->post({toolkit::InputEvent::Kind::Close, "tornel"});
    ui->doevents();
    EXPECT_EQ(platform.restoreRequests, 2);  // asked even when nothing was switched
}

TEST_F(ShutdownTest, DisplayThatCannotSwitchStaysAsItWas) {
    // With switching refused, changescreen must leave the 1024 width and show no message to the
    // player.
    platform.modeSwitchWorks = false;
    auto& m = start();
    m.display.changescreen(800, 600);
    EXPECT_EQ(platform.mode.width, 1024);
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace tornel::testing
