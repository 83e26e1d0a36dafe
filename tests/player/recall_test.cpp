// The recall of the last rounds: every kind of round noted as it was played, the history's JSON
// lines adding up against the credit, a round cut off shown as settled, and the window the H key
// opens.
#include "engine/recall.h"

#include <memory>

#include "machine/recall.h"
#include "support/feature_fixture.h"
#include "windows/side_windows.h"

namespace tornel::testing {
namespace {

using engine::RecallRound;
using Ended = RecallRound::Ended;

constexpr Stops kWin30{1, 1, 20, 1, 1};         // 30 cents of line pays at 25 lines x 1 coin
constexpr Stops kNoWin{1, 1, 1, 1, 1};          // one map, nothing pays
constexpr Stops kJackpotStops{8, 14, 4, 1, 1};  // bells and the live logo on reels 1 to 3
constexpr int kHearts = 1, kClubs = 2;

class RecallTest : public FeatureTest {
protected:
    std::vector<RecallRound> kept(int slot = 1) {
        return machine::readRecall(platform.recall, slot);
    }
    void playUntilIdle() {
        runUntil([&] { return !machine->c.round.open() || ctl("takewin").visible(); }, 100);
        if (ctl("takewin").visible()) ui->clickControl(ctl("takewin"));
        ui->runFor(3000);
    }
    // A small session of every kind of round, each played to its end.
    void session() {
        script(kWin30);
        bet(1);
        playUntilIdle();
        script(kNoWin);
        bet(1);
        playUntilIdle();
        scriptSeries(kWildsBoth, {kFreeWin40, kFreeNoWin, kFreeWin40, kFreeNoWin, kFreeWin40,
                                  kFreeNoWin, kFreeWin40, kFreeNoWin, kFreeWin40});
        bet(1);
        playUntilIdle();
        ui->clickControl(ctl("payline", 3));
        script(kThreeMaps);
        multipliers({7, 2, 7});
        bet(2);
        playUntilIdle();
        s().grand = 2000000;
        script(kJackpotStops, 1);
        platform.random_.pushDraw(16, 16);
        platform.random_.pushDraw(4, 16);  // the grand tile
        bet(1);
        playUntilIdle();
        // A win gambled: red on hearts won, red on clubs lost.
        script(kWin30);
        bet(1);
        playUntilIdle();
        ui->clickControl(ctl("doublebutton"));
        ui->runFor(10);
        platform.random_.pushDraw(kHearts, 4);
        ui->clickControl(ctl("betred"));
        ui->runFor(5000);
        platform.random_.pushDraw(kClubs, 4);
        ui->clickControl(ctl("betred"));
        ui->runFor(8000);
    }
};

// The history of a small scripted session: one line per round, oldest first, with its keys,
// every part paid where the round paid it, and the credit adding up.
TEST_F(RecallTest, AScriptedSessionPrintsEveryRoundAndAddsUp) {
    session();
    const auto rounds = kept();
    ASSERT_EQ(rounds.size(), 6u);
    const RecallRound &win = rounds[0], &loss = rounds[1], &series = rounds[2], &board = rounds[3],
                      &jackpot = rounds[4], &gambled = rounds[5];
    EXPECT_EQ(win.spin.stops, (std::array<std::int16_t, 6>{0, 1, 1, 20, 1, 1}));
    EXPECT_EQ(win.win, 30);
    EXPECT_EQ(loss.win, 0);
    ASSERT_TRUE(series.series);
    ASSERT_EQ(series.freeSpins.size(), 9u);
    EXPECT_EQ(series.freeSpins[0].win, 40);
    EXPECT_EQ(series.seriesTotal, 2 * 47 + 5 * 40);
    ASSERT_TRUE(board.board);
    EXPECT_EQ(board.lines, 10);
    EXPECT_EQ(board.coins, 2);
    EXPECT_GT(board.multiplyPay, 0);
    ASSERT_TRUE(jackpot.jackpot);
    EXPECT_EQ(jackpot.kind, engine::Jackpot::grand);
    EXPECT_EQ(jackpot.tile, 4);
    EXPECT_EQ(jackpot.prize, 2000000 + 50);  // the meter grew with the spin
    ASSERT_EQ(gambled.gamble.size(), 2u) << engine::recallText(gambled);
    EXPECT_TRUE(gambled.gamble[0].won());
    EXPECT_FALSE(gambled.gamble[1].won());
    EXPECT_EQ(gambled.gamble[0].before, 15);  // 10 lines now
    EXPECT_EQ(gambled.gamble[0].after, 30);
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        SCOPED_TRACE(i);
        const RecallRound& r = rounds[i];
        EXPECT_EQ(r.ended, Ended::played);
        EXPECT_EQ(r.player, 1);
        if (r.gamble.empty()) {
            EXPECT_EQ(r.creditAfter - r.creditBefore, r.win - r.bet);
        }
        if (i > 0) {
            EXPECT_EQ(r.creditBefore, rounds[i - 1].creditAfter);
        }
        const std::string json = engine::recallJson(r);
        std::size_t at = 0;
        for (const char* key :
             {"time", "player", "lines", "coins", "bet", "stops", "win", "series", "multipliers",
              "jackpot", "gamble", "credit_before", "credit_after", "ended"}) {
            const std::size_t found = json.find("\"" + std::string(key) + "\":", at);
            EXPECT_NE(found, std::string::npos) << key << " in " << json;
            at = found;
        }
    }
    // The last round's credit after is the credit kept.
    EXPECT_EQ(gambled.creditAfter, s().bank);
    EXPECT_EQ(std::to_string(gambled.creditAfter),
              platform.store.committed("tornelslot", "player1", "bank"));
    EXPECT_NE(engine::recallJson(series).find(
                  R"("series":{"spins":[{"stops":[0,1,2,1,0],"win":40},{"stops":[0,2,7,1,0],)"),
              std::string::npos);
    EXPECT_NE(engine::recallJson(jackpot).find(R"("jackpot":{"kind":"grand","prize":2000050})"),
              std::string::npos);
}

// The last fifty rounds are kept: the oldest make way.
TEST_F(RecallTest, TheLastFiftyRoundsAreKept) {
    for (int i = 0; i < engine::kRecallRounds + 3; ++i) {
        script(i % 2 ? kWin30 : kNoWin);
        bet(1);
        playUntilIdle();
    }
    const auto rounds = kept();
    ASSERT_EQ(rounds.size(), static_cast<std::size_t>(engine::kRecallRounds));
    EXPECT_EQ(rounds.back().creditAfter, s().bank);
    EXPECT_EQ(rounds.front().creditBefore, 10000 - 3 * 25 + 30);
}

// A round cut off by a kill shows at the next start as settled, with the credit it was settled
// to; a round open at the exit is settled there.
TEST_F(RecallTest, ARoundCutOffShowsAsSettled) {
    s().reelspeed = 10;
    scriptSeries(kWildsBoth, {kFreeWin40, kFreeNoWin, kFreeWin40, kFreeNoWin, kFreeWin40,
                              kFreeNoWin, kFreeWin40, kFreeNoWin, kFreeWin40});
    bet(1);
    runUntil([&] { return s().free.freespinsplayed == 3; });
    ASSERT_TRUE(machine->c.round.open());
    ASSERT_EQ(kept().back().ended, Ended::open);
    restart();  // cut off: the next start settles the round
    auto rounds = kept();
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0].ended, Ended::open);  // as the disk holds it until the recall is read
    rounds = machine->c.history.rounds(1);
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0].ended, Ended::settled);
    EXPECT_EQ(kept()[0].ended, Ended::settled);
    EXPECT_EQ(rounds[0].creditAfter, s().bank);
    EXPECT_EQ(rounds[0].creditAfter - rounds[0].creditBefore, rounds[0].win - rounds[0].bet);

    // Left by the exit door while the reels turn.
    bool left = false;
    platform.onPresent = [&] {
        if (left || !machine->c.round.open()) return;
        left = true;
        const auto b = ctl("Image2").absoluteBounds();
        for (auto kind : {toolkit::InputEvent::Kind::MouseDown, toolkit::InputEvent::Kind::MouseUp})
            platform.schedule(ui->now(), {kind, "tornel", b.left + 100, b.top + 100});
    };
    script(kWin30);
    bet(1);
    runUntil([&] { return machine->ended(); });
    platform.onPresent = nullptr;
    ASSERT_TRUE(machine->ended());
    rounds = kept();
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_EQ(rounds[1].ended, Ended::settled);
    EXPECT_EQ(rounds[1].creditAfter, 10000 - 25 + 2 * 47 + 5 * 40 - 25 + 30);
}

// Each slot keeps its own rounds: a change of slot carries no round over.
TEST_F(RecallTest, EachSlotKeepsItsOwnRounds) {
    script(kWin30);
    bet(1);
    playUntilIdle();
    machine->record.switchslot(2);
    EXPECT_TRUE(machine->c.history.rounds(2).empty());
    s().bank = 1000;
    machine->record.saverecord();
    script(kNoWin);
    bet(1);
    playUntilIdle();
    machine->record.switchslot(1);
    machine->record.saverecord();
    ASSERT_EQ(kept(1).size(), 1u);
    EXPECT_EQ(kept(1)[0].win, 30);
    ASSERT_EQ(kept(2).size(), 1u);
    EXPECT_EQ(kept(2)[0].player, 2);
    EXPECT_EQ(kept(2)[0].creditBefore, 1000);
}

// A damaged recall costs only its damaged rounds: the game plays on and the record is saved.
TEST_F(RecallTest, ADamagedRecallNeverStopsTheGame) {
    platform.recall.set("tornelrecall1", "rounds", "1", "t:1 garbage");
    platform.recall.set("tornelrecall1", "rounds", "2", "\x01");
    platform.recall.commit();
    script(kWin30);
    bet(1);
    playUntilIdle();
    EXPECT_EQ(platform.store.committed("tornelslot", "player1", "bank"), "10005");
    const auto rounds = kept();
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0].win, 30);
}

class RecallWindowTest : public RecallTest {
protected:
    void SetUp() override {
        RecallTest::SetUp();
        side = std::make_unique<windows::SideWindows>(*machine);
    }
    void TearDown() override { side.reset(); }
    void key(int k, const std::string& text = {}) {
        toolkit::Window* w = ui->findWindow("tornelrecall");
        ui->pressKey(w ? *w : machine->tornel(), k, text);
    }
    std::string shown(const std::string& control) {
        return ui->findWindow("tornelrecall")->operator()(control).caption();
    }
    std::unique_ptr<windows::SideWindows> side;
};

// H opens the recall between rounds on the newest; the arrows page, Esc closes; during a round
// H opens nothing.
TEST_F(RecallWindowTest, HOpensTheNewestRoundAndTheArrowsPage) {
    key('h', "h");
    ASSERT_TRUE(ui->findWindow("tornelrecall"));
    EXPECT_EQ(shown("lblround"), "No rounds yet");
    key(27);
    EXPECT_FALSE(ui->findWindow("tornelrecall"));
    EXPECT_TRUE(machine->tornel().enabled());

    session();
    key('H', "H");
    ASSERT_TRUE(ui->findWindow("tornelrecall"));
    EXPECT_FALSE(machine->tornel().enabled());
    EXPECT_EQ(shown("lblround"), "Round 6 of 6");
    EXPECT_NE(
        shown("lbldetail").find("Gamble: Red called, ace of hearts drawn: $ 0.15 became $ 0.3."),
        std::string::npos)
        << shown("lbldetail");
    key(toolkit::kKeyRight);  // nothing newer
    EXPECT_EQ(side->recall.page(), 0);
    key(toolkit::kKeyLeft);
    key(toolkit::kKeyLeft);
    EXPECT_EQ(shown("lblround"), "Round 4 of 6");
    EXPECT_NE(shown("lbldetail").find("Multipliers \u00D72 \u00D75 \u00D72"), std::string::npos)
        << shown("lbldetail");
    // The board's multipliers stand on their maps, and its paid line is drawn.
    auto& w = side->recall.window();
    EXPECT_TRUE(w("recallball", 1).visible());
    EXPECT_EQ(w("recallcell", 11).picture(), (toolkit::PictureRef{"recallcell", 12}));
    for (int i = 0; i < 10; ++i) key(toolkit::kKeyLeft);
    EXPECT_EQ(shown("lblround"), "Round 1 of 6");
    EXPECT_TRUE(w("recallline", 1).visible());
    EXPECT_NE(shown("lblmoney").find("Won $ 0.3"), std::string::npos);
    key(27);
    EXPECT_FALSE(ui->findWindow("tornelrecall"));

    // Not during a round.
    int duringRound = 0;
    platform.onPresent = [&] {
        if (!machine->c.round.open()) return;
        ++duringRound;
        EXPECT_FALSE(side->recall.canopen());
    };
    s().reelspeed = 10;
    script(kWin30);
    bet(1);
    playUntilIdle();
    platform.onPresent = nullptr;
    EXPECT_GT(duringRound, 0);
    EXPECT_TRUE(side->recall.canopen());
}

}  // namespace
}  // namespace tornel::testing
