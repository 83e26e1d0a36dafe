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

}  // namespace
}  // namespace tornel::testing
