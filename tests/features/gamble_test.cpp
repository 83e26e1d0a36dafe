// The gamble on the virtual clock: a spin's win put at risk, cards drawn from a script, the
// amount taken or lost, and the history row of the last five cards.
#include <map>

#include "support/spin_fixture.h"

namespace tornel::testing {
namespace {

constexpr Stops kWin30{1, 1, 20, 1, 1};  // 30 cents of line pays at 25 lines x 1 coin
constexpr int kHearts = 1, kClubs = 2, kDiamonds = 3, kSpades = 4;

class GambleTest : public SpinTest {
protected:
    // A winning spin whose win has been counted up, then the gamble opened on it.
    void openOnWin() {
        script(kWin30);
        bet(1);
        ui->runFor(100);
        ui->clickControl(ctl("doublebutton"));
        ui->runFor(10);
    }
    // Draws one card on a control, as a player's click does, and lets the reveal run out.
    void call(const std::string& control, int card, int index = 0) {
        platform.random_.pushDraw(card, 4);
        ui->clickControl(ctl(control, index));
        ui->runFor(800);
    }
    std::string caption(const std::string& control) { return ctl(control).caption(); }
};

TEST_F(GambleTest, OpeningPutsTheWinAtRiskAndTakingAtOnceGivesItBack) {
    openOnWin();
    EXPECT_TRUE(ctl("pandouble").visible());
    EXPECT_FALSE(ctl("doublebutton").enabled());
    EXPECT_FALSE(ctl("coinsin").enabled());
    EXPECT_FALSE(ctl("play", 1).enabled());
    EXPECT_TRUE(ctl("pplay", 1).enabled());
    EXPECT_FALSE(ctl("payline", 5).enabled());
    EXPECT_EQ(caption("risklab"), "At Risk  30");
    EXPECT_EQ(caption("lblblackred"), "Black/Red Win = 60");
    EXPECT_EQ(caption("lblsuit"), "Suit Win = 120");
    EXPECT_EQ(caption("LABWIN"), "30");
    EXPECT_EQ(caption("PANELBANK"), "9975");  // the credit without the amount at risk
    EXPECT_EQ(ctl("piccardholder").picture(), (toolkit::PictureRef{"cardholder", 5}));
    EXPECT_EQ(ctl("suitbet", 3).picture(), (toolkit::PictureRef{"suitbutton", 8}));
    EXPECT_EQ(soundNames().back(), "RESOURCE_ID_130");

    ui->clickControl(ctl("cancelbet"));
    ui->runFor(10);
    EXPECT_FALSE(ctl("pandouble").visible());
    EXPECT_EQ(s().bank, 10005);
    EXPECT_EQ(s().total, 30);
    EXPECT_EQ(caption("PANELBANK"), "10005");
    EXPECT_TRUE(ctl("play", 1).enabled());
    EXPECT_TRUE(ctl("coinsin").enabled());
    EXPECT_FALSE(ctl("doublebutton").enabled());
}

TEST_F(GambleTest, NoSpinStartsWhileThePanelIsOpen) {
    openOnWin();
    const std::int32_t games = s().games;
    bet(2);           // the bet pictures stay enabled, but the spin command they press does not act
    ui->runFor(100);  // the tick timer gives the space bar back
    ui->pressKey(machine->tornel(), 32, " ");
    ui->runFor(1000);
    EXPECT_EQ(s().games, games);
    // Nor does AUTO ON: autoplay's take win would give the spin commands back under the panel.
    noticeSeen();
    ui->clickControl(ctl("autoplayon"));
    ui->runFor(5000);
    EXPECT_EQ(s().games, games);
    EXPECT_FALSE(machine->autoplay.running());
    EXPECT_FALSE(ctl("play", 1).enabled());
    EXPECT_TRUE(ctl("pandouble").visible());
    EXPECT_EQ(s().gamble.riskamount, 30);
    EXPECT_EQ(caption("PANELBANK"), "9975");
}

TEST_F(GambleTest, WinningCallsRaiseTheAmountAndTakingCreditsIt) {
    struct Draw {
        const char* control;
        int index, card;
        std::int32_t risk;
        const char* sound;
    };
    struct Case {
        const char* what;
        std::vector<Draw> draws;
    };
    const Case cases[] = {
        {"two colour wins",
         {{"betred", 0, kDiamonds, 60, "RESOURCE_ID_114"},
          {"betblack", 0, kSpades, 120, "RESOURCE_ID_117"}}},
        {"red, then hearts",
         {{"betred", 0, kHearts, 60, "RESOURCE_ID_114"},
          {"suitbet", kHearts, kHearts, 240, "RESOURCE_ID_117"}}},
        {"diamonds, then spades",
         {{"suitbet", kDiamonds, kDiamonds, 120, "RESOURCE_ID_120"},
          {"suitbet", kSpades, kSpades, 480, "RESOURCE_ID_115"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s().bank = 10000, s().total = 0;
        openOnWin();
        for (const Draw& d : c.draws) {
            call(d.control, d.card, d.index);
            EXPECT_EQ(s().gamble.riskamount, d.risk);
            EXPECT_EQ(soundNames().back(), d.sound);
            EXPECT_EQ(caption("risklab"), "At Risk  " + std::to_string(d.risk));
            EXPECT_EQ(caption("lblblackred"), "Black/Red Win = " + std::to_string(2 * d.risk));
            EXPECT_EQ(caption("lblsuit"), "Suit Win = " + std::to_string(4 * d.risk));
            EXPECT_TRUE(ctl("gamblewin").visible());
            EXPECT_EQ(ctl("gamblewin").top(), 4800);
            EXPECT_EQ(ctl("piccardholder").picture(), (toolkit::PictureRef{"cardholder", d.card}));
            EXPECT_TRUE(ctl("pandouble").visible());
            EXPECT_EQ(caption("PANELBANK"), "9975");
        }
        const std::int32_t risk = c.draws.back().risk;
        ui->clickControl(ctl("cancelbet"));
        ui->runFor(10);
        EXPECT_EQ(s().bank, 9975 + risk);
        EXPECT_EQ(s().total, risk);  // the spin's 30 and what the gamble added to it
        EXPECT_EQ(caption("PANELBANK"), std::to_string(9975 + risk));
        EXPECT_EQ(caption("LABWIN"), std::to_string(risk));
        EXPECT_EQ(soundNames().back(), "RESOURCE_ID_115");
        EXPECT_EQ(stored("tornelslot", "player1", "bank"), std::to_string(9975 + risk));
    }
}

TEST_F(GambleTest, ALossShowsForThreeSecondsThenGivesThePlayBack) {
    openOnWin();
    const std::size_t traceStart = trace.lines.size();
    call("suitbet", kClubs, kHearts);
    // The loss holds the panel for 3 s after the card's 0.75 s reveal.
    std::int64_t loseShown = -1, panelHidden = -1;
    for (std::size_t i = traceStart; i < trace.lines.size(); ++i) {
        const std::string& l = trace.lines[i];
        auto at = [&] { return std::stoll(l.substr(5, l.find(',') - 5)); };
        if (l.find("\"control\":\"gamblelose\"") != std::string::npos &&
            l.find("\"value\":true") != std::string::npos)
            loseShown = at();
        if (l.find("\"control\":\"pandouble\"") != std::string::npos &&
            l.find("\"value\":false") != std::string::npos)
            panelHidden = at();
    }
    ASSERT_GE(loseShown, 0);
    EXPECT_EQ(panelHidden - loseShown, 3000);
    EXPECT_EQ(s().bank, 9975);
    EXPECT_EQ(s().total, 0);  // the spin's 30, lost, no longer counts as won
    EXPECT_EQ(caption("risklab"), "    No Win  ");
    EXPECT_FALSE(ctl("lblblackred").visible());
    EXPECT_FALSE(ctl("betred").enabled());
    EXPECT_EQ(caption("LABWIN"), "    No Win");
    EXPECT_EQ(caption("lblwin"), " ");
    EXPECT_EQ(caption("PANELBANK"), "9975");
    EXPECT_EQ(soundNames().back(), "RESOURCE_ID_106");
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(ctl("play", i).enabled());
        EXPECT_TRUE(ctl("pplay", i).enabled());
    }
    EXPECT_TRUE(ctl("payline", 1).enabled());
    EXPECT_FALSE(ctl("doublebutton").enabled());
    EXPECT_EQ(stored("tornelslot", "player1", "bank"), "9975");
}

TEST_F(GambleTest, TheHistoryRowShowsTheLastFiveCardsOldestOnTheLeft) {
    openOnWin();
    // Every card is red and called red, so the panel stays open; the suits tell them apart.
    const int cards[] = {kHearts,   kDiamonds, kDiamonds, kHearts,   kHearts, kDiamonds,
                         kDiamonds, kHearts,   kDiamonds, kDiamonds, kHearts};
    // The suits the row shows from left to right, by the slots' places.
    auto row = [&] {
        std::map<int, int> byLeft;
        for (int slot = 1; slot <= 5; ++slot) {
            const auto& c = ctl("historypic", slot);
            if (c.visible()) byLeft[c.left()] = c.picture().index - 5;
        }
        std::vector<int> suits;
        for (auto [left, suit] : byLeft) suits.push_back(suit);
        return suits;
    };
    for (int n = 1; n <= 11; ++n) {
        call("betred", cards[n - 1]);
        if (n == 3) {
            EXPECT_EQ(row(), (std::vector<int>{kHearts, kDiamonds, kDiamonds}));
        }
        if (n == 7) {
            EXPECT_EQ(row(), (std::vector<int>{kDiamonds, kHearts, kHearts, kDiamonds, kDiamonds}));
            EXPECT_EQ(ctl("historypic", 2).left(), 2760);
        }
    }
    EXPECT_EQ(s().gamble.historycount, 6);
    EXPECT_EQ(ctl("historypic", 1).left(), 2760);
    EXPECT_EQ(ctl("historypic", 1).picture(), (toolkit::PictureRef{"suithistory", 5 + kHearts}));
    EXPECT_EQ(row(), (std::vector<int>{kDiamonds, kHearts, kDiamonds, kDiamonds, kHearts}));

    // The row lasts past the panel and the next game.
    ui->clickControl(ctl("cancelbet"));
    script(kWin30);
    bet(1);
    EXPECT_EQ(row(), (std::vector<int>{kDiamonds, kHearts, kDiamonds, kDiamonds, kHearts}));
}

TEST_F(GambleTest, ARaiseThatCannotBeHeldIsSkippedAndTheDrawStillWins) {
    struct Case {
        const char* what;
        std::int32_t bank, win;
        const char* control;
        int index;
        std::int32_t risk;  // after the winning draw
        std::string blackred;
    };
    const Case cases[] = {
        {"the amount would leave 32 bits", 600000000, 600000000, "suitbet", kHearts, 600000000,
         "Black/Red Win = 1200000000"},
        {"the credit beside it could not hold it", 1700000000, 600000000, "betred", 0, 600000000,
         "Black/Red Win = 1200000000"},
        // 1200000000 x 2 leaves 32 bits: the colour label keeps what it showed.
        {"a colour still doubles", 600000000, 600000000, "betred", 0, 1200000000,
         "Black/Red Win = 1200000000"},
    };
    const std::string suitBefore = "Suit Win = 4";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s().bank = c.bank;
        s().spin.spinwin = c.win;
        ctl("lblsuit").setCaption(suitBefore);
        ctl("doublebutton").setEnabled(true);
        ui->clickControl(ctl("doublebutton"));
        ui->runFor(10);
        EXPECT_EQ(caption("lblsuit"), suitBefore) << "4 x the amount leaves 32 bits";
        const std::size_t sounds = platform.sounds.size();
        call(c.control, kHearts, c.index);
        EXPECT_EQ(s().gamble.riskamount, c.risk);
        EXPECT_TRUE(ctl("gamblewin").visible());
        EXPECT_GT(platform.sounds.size(), sounds + 1) << "the win sound still plays";
        EXPECT_EQ(caption("lblblackred"), c.blackred);
        EXPECT_EQ(caption("lblsuit"), suitBefore);
        ui->clickControl(ctl("cancelbet"));
        ui->runFor(10);
        EXPECT_EQ(s().bank, c.bank - c.win + c.risk);
    }
}

TEST_F(GambleTest, ASeriesTotalHandedOverIsStakedInsteadOfTheSpinsWin) {
    script(kWin30);
    bet(1);
    ui->runFor(100);
    s().bank += 1500;  // as take win credits a series total of 1500
    machine->gamble.carrywin(1500);
    ui->clickControl(ctl("doublebutton"));
    ui->runFor(10);
    EXPECT_EQ(s().gamble.riskamount, 1500);
    EXPECT_EQ(s().gamble.carriedwin, 0);
    call("betblack", kClubs);
    ui->clickControl(ctl("cancelbet"));
    ui->runFor(10);
    EXPECT_EQ(s().bank, 10005 + 1500 + 1500);
    // Only what the gamble added counts as won: the series' wins were counted as they fell.
    EXPECT_EQ(s().total, 30 + 1500);
}

TEST_F(GambleTest, WithSoundOffNothingIsHeard) {
    s().soundonoff = 0;
    openOnWin();
    call("betred", kHearts);
    call("betred", kSpades);
    ui->runFor(3000);
    EXPECT_EQ(s().bank, 9975);
    EXPECT_TRUE(soundNames().empty());
}

}  // namespace
}  // namespace tornel::testing
