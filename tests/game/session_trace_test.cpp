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
    // The events a player notices; the flood of pictures and timers stays out.
    std::vector<std::string> seen() const {
        std::vector<std::string> out;
        for (const auto& l : trace.lines)
            for (const char* ev :
                 {"\"sound\"", "\"sound_stop\"", "\"caption\"", "\"reels\"", "\"msgbox\"",
                  "\"window\"", "\"key\":\"bank\"", "\"control\":\"pannomoney\""})
                if (l.find(ev) != std::string::npos) {
                    out.push_back(l);
                    break;
                }
        return out;
    }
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

    const std::string path = std::string(TORNEL_TEST_DATA) + "/session_trace.jsonl";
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

}  // namespace
}  // namespace tornel::testing
