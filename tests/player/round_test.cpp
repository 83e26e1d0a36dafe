// One round at a time, decided and on disk before it is shown, and settled on any ending as
// playing it to its end would have: a kill or an exit at each point of a round leaves the record
// that the same round played to its end leaves.
#include <functional>
#include <map>

#include "support/feature_fixture.h"

namespace tornel::testing {
namespace {

using Kind = toolkit::InputEvent::Kind;

constexpr Stops kWin30{1, 1, 20, 1, 1};         // 30 cents of line pays at 25 lines x 1 coin
constexpr Stops kNoWin{1, 1, 1, 1, 1};          // one map, nothing pays
constexpr Stops kJackpotStops{8, 14, 4, 1, 1};  // bells and the live logo on reels 1 to 3
constexpr int kHearts = 1, kClubs = 2;

// The money and counts of the record on disk, as the next start reads them.
using Record = std::map<std::string, std::string>;

enum class Ending { kill, exit };

class RoundTest : public FeatureTest {
protected:
    // A new game on a fresh window and a fresh disk, with a credit of 10000.
    void fresh() {
        machine.reset();
        ui = std::make_unique<toolkit::Ui>(platform);
        ui->trace().addSink(&trace);
        platform.store = {};
        platform.random_ = {};
        platform.messages.clear();
        platform.onPresent = nullptr;
        trace.lines.clear();
        SetUp();
    }
    Record ondisk() const {
        Record r;
        for (const char* key : {"bank", "games", "wager", "total", "jackpotbank", "howmanyspins",
                                "grandwon", "majorwon", "minorwon", "amountinvested"})
            r[key] = platform.store.committed("tornelslot", "player1", key).value_or("");
        for (const char* key : {"grand", "major", "minor"})
            r[key] = platform.store.committed("allslot", "player1", key).value_or("");
        return r;
    }
    bool roundOpen() const { return machine->c.round.open(); }
    void press(const std::string& control, int index = 0) {
        const auto b = ctl(control, index).absoluteBounds();
        for (auto kind : {Kind::MouseDown, Kind::MouseUp})
            platform.schedule(ui->now(), {kind, "tornel", b.left + 100, b.top + 100});
    }
    void gambleOnAWin(int card) {
        script(kWin30);
        bet(1);
        ui->runFor(100);
        ui->clickControl(ctl("doublebutton"));
        ui->runFor(10);
        platform.random_.pushDraw(card, 4);
        ui->clickControl(ctl("betred"));
    }

    // A round and a moment in it.
    struct Point {
        const char* what;
        std::function<void()> play;  // scripts the draws and presses: the round starts
        std::function<bool()> at;    // holds from the moment the game is cut off or left
        bool spin = true;            // a spin's round, told at the next start (not a card)
    };

    // Plays the round to the point; at the first frame drawn there the game is cut off (the
    // disk as it stands is all the next start has) or its exit door is pressed. Then the next
    // start.
    Record interrupted(const Point& p, Ending e) {
        fresh();
        std::optional<toolkit::MemorySettingsStore> disk;
        std::optional<std::int64_t> left;
        platform.onPresent = [&] {
            if (disk || left || !p.at()) return;
            if (e == Ending::kill) {
                disk = platform.store;
            } else {
                left = ui->now();
                press("Image2");
            }
        };
        p.play();
        runUntil([&] { return disk || machine->ended(); }, 100);
        platform.onPresent = nullptr;
        EXPECT_TRUE(disk || machine->ended()) << "the point never came";
        // The exit is heard at once, whatever pause or sequence was under way.
        if (left) {
            EXPECT_LE(ui->now() - *left, 300);
        }
        if (e == Ending::kill) {
            if (!disk) return {};
            platform.store = *disk;
            platform.messages.clear();
            restart();
            // One message tells what was settled.
            EXPECT_EQ(platform.messages.size(), p.spin ? 1u : 0u);
        }
        return ondisk();
    }
    // The same round played to its end, then the same ending.
    Record playedToItsEnd(const Point& p, Ending e) {
        fresh();
        p.play();
        runUntil([&] { return !roundOpen() || ctl("takewin").visible(); }, 100);
        if (e == Ending::exit)
            ui->clickControl(ctl("Image2"));
        else
            restart();
        return ondisk();
    }
};

TEST_F(RoundTest, AKillOrAnExitAnywhereInARoundSettlesItAsItsEndWould) {
    std::int64_t pressed = 0;
    auto since = [&] { return ui->now() - pressed; };
    auto spin = [&](Stops stops) {
        return [&, stops] {
            s().reelspeed = 10;  // the slowest reels: the first stand for seconds before the last
            script(stops);
            pressed = ui->now();
            bet(1);
        };
    };
    auto series = [&] {
        scriptSeries(kWildsBoth, {kFreeWin40, kFreeNoWin, kFreeWin40, kFreeNoWin, kFreeWin40,
                                  kFreeNoWin, kFreeWin40, kFreeNoWin, kFreeWin40});
        pressed = ui->now();
        bet(1);
    };
    auto jackpot = [&] {
        s().grand = 2000000;
        script(kJackpotStops, 1);
        platform.random_.pushDraw(16, 16);  // the ball starts on tile 16 ...
        platform.random_.pushDraw(4, 16);   // ... and lands on the grand tile 4
        pressed = ui->now();
        bet(1);
    };
    auto board = [&] {
        ui->clickControl(ctl("payline", 3));
        script(kThreeMaps);
        multipliers({7, 2, 7});
        pressed = ui->now();
        bet(2);
    };
    auto reelsStopped = [&] { return !traced("reels").empty(); };
    const Point points[] = {
        {"a winning spin decided, before its reels move", spin(kWin30),
         [&] { return s().games == 1; }},
        {"a losing spin, while its reels turn", spin(kNoWin),
         [&] { return s().games == 1 && since() > 1500 && !reelsStopped(); }},
        {"a winning spin, while its reels turn", spin(kWin30),
         [&] { return s().games == 1 && since() > 1500 && !reelsStopped(); }},
        {"the free-spin award", series,
         [&] { return reelsStopped() && !machine->freespins.playing() && since() > 4000; }},
        {"a series part-way", series, [&] { return s().free.freespinsplayed == 4; }},
        {"a series over, its total waiting for take win", series,
         [&] { return ctl("takewin").visible(); }},
        {"the jackpot's bells", jackpot,
         [&] { return timer("tmrbell").enabled() && since() > 3000; }},
        {"the ball's fast laps", jackpot,
         [&] { return timer("tmrdecidejackpot").enabled() && s().jackpot.balldecided == 0; }},
        {"the ball's slowing lap", jackpot,
         [&] { return timer("tmrdecidejackpot").enabled() && s().jackpot.balldecided == 1; }},
        {"the jackpot's show", jackpot, [&] { return timer("tmrshowjackpot").enabled(); }},
        {"the board, before its multipliers", board,
         [&] { return reelsStopped() && s().scatter.multactive == 0 && roundOpen(); }},
        {"the board, its multipliers drawn", board,
         [&] { return s().scatter.multactive == 1 && !ctl("multiplyer").visible(); }},
        {"the board's pay shown", board, [&] { return ctl("multiplyer").visible(); }},
        {"a winning card turning", [&] { gambleOnAWin(kHearts); },
         [&] { return roundOpen() && ctl("pandouble").visible(); }, false},
        {"a losing card turning", [&] { gambleOnAWin(kClubs); },
         [&] { return roundOpen() && ctl("pandouble").visible(); }, false},
    };
    for (const Point& p : points) {
        for (Ending e : {Ending::kill, Ending::exit}) {
            SCOPED_TRACE(std::string(p.what) + (e == Ending::kill ? ", cut off" : ", left"));
            const Record whole = playedToItsEnd(p, e);
            const Record cut = interrupted(p, e);
            EXPECT_EQ(cut, whole);
            // Nothing is paid twice: a further start finds nothing more to settle.
            platform.messages.clear();
            restart();
            EXPECT_EQ(ondisk(), whole);
            EXPECT_TRUE(platform.messages.empty());
        }
    }
}

// The round's record: what it was decided to bring is on disk before the reels move, and the
// next start settles what of it is still due.
TEST_F(RoundTest, TheRoundsRecordIsOnDiskBeforeTheReelsMove) {
    std::optional<std::string> atFirstFrame;
    platform.onPresent = [&] {
        if (!atFirstFrame && s().games == 1)
            atFirstFrame = stored("tornelslot", "player1", "round");
    };
    s().grand = 2000000;
    s().major = 200000;
    s().minor = 2000;
    script(kJackpotStops, 1);
    platform.random_.pushDraw(16, 16);
    platform.random_.pushDraw(4, 16);
    bet(1);
    platform.onPresent = nullptr;
    ASSERT_TRUE(atFirstFrame);
    // Bet taken (9975 on disk), the jackpot of 2000050 and its meter starting again still due.
    EXPECT_EQ(*atFirstFrame,
              "1 open spin bet:25 stops:8.14.4.1.1 win:0 series:0 multiply:0 jackpot:2000050 "
              "tile:grand due:bank=2000050,jackpotbank=2000050,grandwon=1,major=30,minor=20");
}

// A record from before rounds were kept has no round: it reads as ever, and its waiting win is
// paid.
TEST_F(RoundTest, ARecordWithoutARoundReadsAsBefore) {
    platform.store.set("tornelslot", "player1", "waitingwin", "40");
    platform.store.commit();
    restart();
    EXPECT_EQ(s().bank, 10040);
    EXPECT_FALSE(stored("tornelslot", "player1", "round"));
}

// The space bar pressed while a bet button is held plays no spin inside the spin: one spin per
// press, and the credit adds up.
TEST_F(RoundTest, TheSpaceBarInsideABetPressPlaysNoSecondSpin) {
    const auto b = ctl("pplay", 1).absoluteBounds();
    for (int i = 0; i < 20; ++i) {
        script(i % 2 ? kWin30 : kNoWin);
        script(i % 2 ? kWin30 : kNoWin);  // what a second spin would draw
        const std::int64_t t = ui->now();
        toolkit::InputEvent space(Kind::KeyPress, "tornel");
        space.key = 32;
        space.text = " ";
        platform.schedule(t + 1, {Kind::MouseDown, "tornel", b.left + 50, b.top + 50});
        platform.schedule(t + 100, space);
        platform.schedule(t + 150, {Kind::MouseUp, "tornel", b.left + 50, b.top + 50});
        ui->runFor(5000);
        platform.random_ = {};
    }
    EXPECT_EQ(s().games, 20);
    EXPECT_EQ(s().bank, 10000 - 20 * 25 + 10 * 30);
    EXPECT_EQ(platform.store.committed("tornelslot", "player1", "bank"), "9800");
}

// While a round is open nothing starts another or changes the player.
TEST_F(RoundTest, NothingStartsARoundOrChangesThePlayerWhileOneIsOpen) {
    // A series over, its total waiting for take win: the round that won it is still open.
    scriptSeries(kWildsBoth, {});
    bet(1);
    runUntil([&] { return ctl("takewin").visible(); });
    ASSERT_TRUE(roundOpen());
    const Record before = ondisk();
    for (int i = 1; i <= 6; ++i) ctl("play", i).setEnabled(true);
    ui->clickControl(ctl("pplay", 1));
    ui->pressKey(machine->tornel(), 32, " ");
    ui->clickControl(ctl("btnoptions"));
    ui->runFor(3000);
    EXPECT_EQ(s().games, 1);
    EXPECT_FALSE(ui->findWindow("frmtorneloptions"));
    EXPECT_EQ(ondisk(), before);
    ui->clickControl(ctl("takewin"));
    EXPECT_FALSE(roundOpen());
}

// Choosing a slot saves the slot left and the slot opened: a win the slot opened was left
// waiting is paid once and kept, whatever is chosen next.
TEST_F(RoundTest, AChangeOfSlotSavesTheSlotLeftAndTheSlotOpened) {
    platform.store.set("tornelslot", "player3", "bank", "500");
    platform.store.set("tornelslot", "player3", "waitingwin", "40");
    platform.store.commit();
    s().reelspeed = 4;  // chosen for player 1, not saved yet
    machine->record.switchslot(3);
    EXPECT_EQ(platform.store.committed("tornelslot", "player1", "reelspeed"), "4");
    EXPECT_EQ(platform.store.committed("tornelslot", "player3", "bank"), "540");
    EXPECT_EQ(platform.store.committed("tornelslot", "player3", "waitingwin"), "0");
    machine->record.switchslot(1);  // another slot before O.K.
    restart();
    machine->record.switchslot(3);
    EXPECT_EQ(s().bank, 540);
}

}  // namespace
}  // namespace tornel::testing
