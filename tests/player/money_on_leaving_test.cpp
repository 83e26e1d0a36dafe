// Money the player has won and been shown is never lost by leaving the game: what reaches the
// disk when the game is left by its exit, or cut off, in the middle of the gamble or a jackpot.
#include <functional>

#include "support/spin_fixture.h"

namespace tornel::testing {
namespace {

constexpr Stops kWin30{1, 1, 20, 1, 1};
constexpr Stops kJackpotStops{8, 14, 4, 1, 1};  // bells and the live logo on reels 1 to 3
constexpr int kHearts = 1, kClubs = 2;

class MoneyOnLeaving : public SpinTest {
protected:
    // A new game on a fresh window, with a credit of 10000 on disk.
    void fresh() {
        machine.reset();
        ui = std::make_unique<toolkit::Ui>(platform);
        ui->trace().addSink(&trace);
        platform.store = {};
        SetUp();
    }
    std::string ondisk(const char* key, const char* app = "tornelslot") {
        return platform.store.committed(app, "player1", key).value_or("");
    }
    std::optional<std::string> seenAtLoss;
    void exitgame() { ui->clickControl(ctl("Image2")); }
    void openOnWin() {
        script(kWin30);
        bet(1);
        ui->runFor(100);
        ui->clickControl(ctl("doublebutton"));
        ui->runFor(10);
    }
    void drawcard(const char* control, int card) {
        platform.random_.pushDraw(card, 4);
        ui->clickControl(ctl(control));
    }
};

TEST_F(MoneyOnLeaving, TheAmountAtRiskInTheGambleIsTheCreditOnDisk) {
    struct Case {
        const char* what;
        std::function<void()> play;
        std::string bank, total;
    };
    const Case cases[] = {
        // The spin left 10005 on disk with 30 won; red doubles the 30 at risk to 60.
        {"exit after a winning draw takes the amount as cancelbet would",
         [this] {
             openOnWin();
             drawcard("betred", kHearts);
             ui->runFor(800);
             exitgame();
         },
         "10035", "60"},
        {"cut off after a winning draw keeps the raised amount",
         [this] {
             openOnWin();
             drawcard("betred", kHearts);
             ui->runFor(800);
         },
         "10035", "30"},
        {"exit while a losing card turns keeps the loss, booked before the reveal",
         [this] {
             openOnWin();
             // The exit is pressed 300 ms into the reveal of a losing card.
             const auto door = ctl("Image2").absoluteBounds();
             for (auto kind :
                  {toolkit::InputEvent::Kind::MouseDown, toolkit::InputEvent::Kind::MouseUp})
                 platform.schedule(ui->now() + 300,
                                   {kind, "tornel", door.left + 100, door.top + 100});
             drawcard("betred", kClubs);
             EXPECT_TRUE(machine->ended());
         },
         "9975", "30"},
        {"cut off while the loss shows keeps the loss",
         [this] {
             openOnWin();
             drawcard("betred", kClubs);
             // What the disk holds as the LOSE picture is first drawn.
             platform.onPresent = [this] {
                 if (ctl("gamblelose").visible() && !seenAtLoss) seenAtLoss = ondisk("bank");
             };
             ui->runFor(800);
             platform.onPresent = nullptr;
             EXPECT_EQ(seenAtLoss, "9975");
         },
         "9975", "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        c.play();
        EXPECT_EQ(ondisk("bank"), c.bank);
        EXPECT_EQ(ondisk("total"), c.total);
    }
}

TEST_F(MoneyOnLeaving, AJackpotIsTheCreditOnDiskOnceItsSymbolsHaveLanded) {
    struct Case {
        const char* what;
        std::int64_t after;  // ms after the reels stopped
        bool exit;
        std::string bank, grand, grandwon, jackpotbank;
    };
    // The ball starts on tile 16 and lands on the grand tile 4 at 7300 ms; the show ends 6 s later.
    const Case cases[] = {
        {"exit while the ball runs: the prize was owed since the symbols landed", 7000, true,
         "2010025", "2000000", "1", "2000050"},
        {"exit during the show", 9000, true, "2010025", "2000000", "1", "2000050"},
        {"cut off during the show", 7300, false, "2010025", "2000000", "1", "2000050"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        s().grand = 2000000;  // 2000050 once the spin has grown it
        script(kJackpotStops, 1);
        platform.random_.pushDraw(16, 16);
        platform.random_.pushDraw(4, 16);
        bet(1);
        ui->runFor(c.after);
        if (c.exit) exitgame();
        EXPECT_EQ(ondisk("bank"), c.bank);
        EXPECT_EQ(ondisk("grand", "allslot"), c.grand);
        EXPECT_EQ(ondisk("grandwon"), c.grandwon);
        EXPECT_EQ(ondisk("jackpotbank"), c.jackpotbank);
    }
}

}  // namespace
}  // namespace tornel::testing
