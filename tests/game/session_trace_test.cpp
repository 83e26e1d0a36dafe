// A scripted session traced from start to end: what the player sees and hears, checked against
// a trace that was read and approved by hand. Set TORNEL_UPDATE_TRACES=1 to write it anew after
// an intended change, then read the difference before committing it.
#include <cstdlib>
#include <fstream>

#include "support/spin_fixture.h"

#ifndef TORNEL_TEST_DATA
#error "TORNEL_TEST_DATA must name the folder of the approved traces"
#endif

namespace tornel::testing {
namespace {

class SessionTrace : public MachineTest {
protected:
    // The events a player notices, and those a session's features add; the flood of pictures
    // and timers stays out.
    std::vector<std::string> seen() const {
        std::vector<std::string> out;
        std::vector<std::string> evs{
            "\"sound\"",  "\"sound_stop\"", "\"caption\"",      "\"reels\"",
            "\"msgbox\"", "\"window\"",     "\"key\":\"bank\"", "\"control\":\"pannomoney\""};
        evs.insert(evs.end(), also.begin(), also.end());
        for (const auto& l : trace.lines)
            for (const auto& ev : evs)
                if (l.find(ev) != std::string::npos) {
                    out.push_back(l);
                    break;
                }
        return out;
    }
    std::vector<std::string> also;
    void script(Stops stops) { scriptOutcome(platform.random_, stops); }
    // Compares what was seen with the approved trace of that name.
    void approve(const std::string& name) {
        const std::string path = std::string(TORNEL_TEST_DATA) + "/" + name;
        auto lines = seen();
        if (const char* update = std::getenv("TORNEL_UPDATE_TRACES"); update && *update == '1') {
            std::ofstream out(path);
            for (const auto& l : lines) out << l << '\n';
            GTEST_SKIP() << "wrote " << path;
        }
        std::ifstream in(path);
        ASSERT_TRUE(in) << "no approved trace at " << path;
        std::vector<std::string> approved;
        for (std::string l; std::getline(in, l);) approved.push_back(l);
        ASSERT_EQ(lines.size(), approved.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], approved[i]) << "line " << i + 1;
    }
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

    approve("session_trace.jsonl");
}

TEST_F(SessionTrace, AMajorJackpotThenAGambleWonTakenAndOneLost) {
    platform.store.set("tornelslot", "player1", "soundonoff", "-1");
    platform.store.set("tornelslot", "player1", "winroll", "1");
    // The ring and the panel coming and going, and the jackpot's statistics on disk.
    also = {"\"visible\",\"control\":\"jackpotframe\"", "\"visible\",\"control\":\"pandouble\"",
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
    approve("jackpot_gamble_trace.jsonl");
}

}  // namespace
}  // namespace tornel::testing
