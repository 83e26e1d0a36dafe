// A scripted session traced from start to end: what the player sees and hears, checked against
// a trace that was read and approved by hand.
#include "support/approved_trace.h"
#include "support/spin_fixture.h"

namespace tornel::testing {
namespace {

class SessionTrace : public MachineTest {
protected:
    void script(Stops stops) { scriptOutcome(platform.random_, stops); }
};

TEST_F(SessionTrace, NotesThreeSpinsSpaceBarAndALineChange) {
    platform.store.set("tornelslot", "player1", "soundonoff", "-1");
    platform.store.set("tornelslot", "player1", "winroll", "1");
    start();
    auto& m = *machine;
    ui->runFor(500);
    ui->clickControl(ctl("notes"));
    ui->runFor(500);
    script({1, 1, 20, 1, 1});  // 30 cents on the lines
    ui->clickControl(ctl("pplay", 1));
    ui->runFor(2000);
    script({1, 1, 1, 1, 1});  // nothing
    ui->clickControl(ctl("pplay", 2));
    ui->runFor(2000);
    ui->clickControl(ctl("payline", 3));
    script({1, 1, 20, 13, 1});  // on the first ten lines these stops pay 15 coins: 30 cents
    ui->pressKey(m.tornel(), 32, " ");
    ui->runFor(2000);
    ui->clickControl(ctl("Image2"));
    ASSERT_TRUE(m.ended());

    expectApprovedTrace(playerSees(trace.lines), "session_trace.jsonl");
}

TEST_F(SessionTrace, AMajorJackpotThenAGambleWonTakenAndOneLost) {
    platform.store.set("tornelslot", "player1", "soundonoff", "-1");
    platform.store.set("tornelslot", "player1", "winroll", "1");
    // The ring and the panel coming and going, and the jackpot's statistics on disk.
    const std::vector<std::string> also = {
        "\"visible\",\"control\":\"jackpotframe\"", "\"visible\",\"control\":\"pandouble\"",
        "\"key\":\"majorwon\"", "\"key\":\"jackpotbank\"", "\"key\":\"total\""};
    start();
    ui->runFor(500);
    ui->clickControl(ctl("notes"));
    ui->runFor(500);
    // Bells on reels 1 and 2 and the live logo on reel 3; the ball starts on tile 10 and lands
    // on tile 13, a major.
    scriptOutcome(platform.random_, {8, 14, 4, 1, 1}, 1);
    platform.random_.pushDraw(10, 16);
    platform.random_.pushDraw(13, 16);
    ui->clickControl(ctl("pplay", 1));
    ui->runFor(23000);
    // 30 cents won, gambled on red (the ace of diamonds), then on spades (the ace of clubs).
    script({1, 1, 20, 1, 1});
    ui->clickControl(ctl("pplay", 1));
    ui->runFor(500);
    ui->clickControl(ctl("doublebutton"));
    platform.random_.pushDraw(3, 4);
    ui->clickControl(ctl("betred"));
    platform.random_.pushDraw(2, 4);
    ui->clickControl(ctl("suitbet", 4));
    ui->runFor(500);
    // 30 won again, doubled on black (the ace of spades) and taken.
    script({1, 1, 20, 1, 1});
    ui->clickControl(ctl("pplay", 1));
    ui->runFor(500);
    ui->clickControl(ctl("doublebutton"));
    platform.random_.pushDraw(4, 4);
    ui->clickControl(ctl("betblack"));
    ui->clickControl(ctl("cancelbet"));
    ui->runFor(500);
    ui->clickControl(ctl("Image2"));
    ASSERT_TRUE(machine->ended());
    EXPECT_EQ(s().majorwon, 1);
    EXPECT_EQ(platform.random_.remaining(), 0u);
    expectApprovedTrace(playerSees(trace.lines, also), "jackpot_gamble_trace.jsonl");
}

}  // namespace
}  // namespace tornel::testing
