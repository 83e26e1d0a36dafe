// The maps: scatter pay and animation, and the multiply-your-bet feature with its board.
#include "support/feature_fixture.h"

namespace tornel::testing {
namespace {

class ScattersTest : public FeatureTest {
protected:
    void SetUp() override {
        FeatureTest::SetUp();
        ui->clickControl(ctl("payline", 3));  // 10 lines
    }
    toolkit::PictureRef cellPicture(int cell) { return ctl("flasher", cell).picture(); }
    bool shown(const std::string& name) {
        return std::ranges::any_of(traced("visible"), [&](const std::string& l) {
            return l.find("\"control\":\"" + name + "\",\"value\":true") != std::string::npos;
        });
    }
};

TEST_F(ScattersTest, TwoMapsPayAndHopWithoutABoard) {
    script(kTwoMaps);
    bet(2);  // 2 coins a line: 20 bet
    EXPECT_EQ(s().spin.spinwin, 20);
    EXPECT_EQ(s().bank, 10000 - 20 + 20);
    ASSERT_TRUE(timer("Timerscatters").enabled());
    const int cells[] = {s().spin.outcome.scattercell[2], s().spin.outcome.scattercell[3]};
    std::vector<int> frames;
    for (int i = 0; i < 9; ++i) {
        ui->runFor(100);
        for (int cell : cells) {
            EXPECT_TRUE(ctl("flasher", cell).visible());
            EXPECT_EQ(cellPicture(cell).index, cellPicture(cells[0]).index);
        }
        frames.push_back(cellPicture(cells[0]).index);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1, 2}));
    ui->runFor(10000);
    EXPECT_TRUE(timer("Timerscatters").enabled());  // hopping on until the next spin
    EXPECT_FALSE(shown("multiplyer"));
    EXPECT_EQ(s().scatter.multactive, 0);
    EXPECT_TRUE(ctl("panfreespin").visible());
}

TEST_F(ScattersTest, ThreeMapsTurnIntoMultipliersReelByReelAndPayOnTop) {
    script(kThreeMaps);
    multipliers({7, 2, 7});  // x2, x5, x2
    bet(2);
    const std::int32_t win = s().spin.spinwin;
    EXPECT_EQ(win, 104);  // 100 of maps, 4 of lines
    // The bet is taken; the win waits for the board, on screen and on disk.
    EXPECT_EQ(s().bank, 10000 - 20);
    EXPECT_EQ(caption("LABWIN"), "104");
    EXPECT_EQ(caption("Lblcurrentwin"), "104");
    EXPECT_FALSE(ctl("panfreespin").visible());
    EXPECT_TRUE(ctl("LABTHISWIN").visible());
    EXPECT_EQ(stored("tornelslot", "player1", "bank"), "9980");
    EXPECT_EQ(stored("tornelslot", "player1", "waitingwin"), "104");
    EXPECT_EQ(soundNames().back(), "RESOURCE_ID_132");

    // The tick at which each map shows its ball, and which ball.
    struct Reveal {
        int cell, tick;
        toolkit::PictureRef ball;
    };
    std::vector<Reveal> seen;
    for (int guard = 0; guard < 100 && seen.size() < 3; ++guard) {
        ui->runFor(100);
        for (int cell : {3, 7, 15}) {
            const bool ball = cellPicture(cell).index >= 9;
            const bool known = std::ranges::any_of(seen, [&](auto& r) { return r.cell == cell; });
            if (ball && !known) seen.push_back({cell, s().play.ticks, cellPicture(cell)});
        }
        if (guard == 0) {
            EXPECT_EQ(stored("tornelslot", "player1", "waitingwin"), "284");  // drawn is won
        }
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].cell, 3);
    EXPECT_EQ(seen[0].tick, 31);
    EXPECT_EQ(seen[0].ball, (toolkit::PictureRef{"ImageList1", 9}));
    EXPECT_EQ(seen[1].cell, 7);
    EXPECT_EQ(seen[1].tick, 51);
    EXPECT_EQ(seen[1].ball, (toolkit::PictureRef{"ImageList1", 10}));
    EXPECT_EQ(seen[2].cell, 15);
    EXPECT_EQ(seen[2].tick, 71);
    EXPECT_EQ(seen[2].ball, (toolkit::PictureRef{"ImageList1", 9}));
    EXPECT_EQ(s().bank, 10000 - 20);  // nothing paid before the board

    int boardTick = 0;  // the tick the board opened on, seen while it shows
    platform.onPresent = [&] {
        if (ui->pausing() && ctl("multiplyer").visible() && !boardTick) boardTick = s().play.ticks;
    };
    runUntil([&] { return !timer("Timerscatters").enabled(); }, 100);
    platform.onPresent = nullptr;
    EXPECT_EQ(boardTick, 81);
    ui->runFor(100);  // the board's pause and the way back to the game
    EXPECT_TRUE(shown("multiplyer"));
    EXPECT_EQ(caption("lblbet"), "20");
    EXPECT_EQ(caption("lblmultiplyer"), "9");
    EXPECT_EQ(caption("lbltotalxby"), "180");
    EXPECT_EQ(s().bank, 10000 - 20 + 104 + 180);
    EXPECT_EQ(caption("LABWIN"), "284");
    EXPECT_EQ(caption("lblwin"), "$ 2.84");
    EXPECT_EQ(caption("PANELBANK"), "10264");
    EXPECT_EQ(stored("tornelslot", "player1", "bank"), "10264");
    EXPECT_EQ(stored("tornelslot", "player1", "waitingwin"), "0");
    EXPECT_EQ(s().total, 284);  // the multipliers' pay counts as won
    // Back to the game: the board gone, the panel and the line flashing back.
    EXPECT_FALSE(ctl("multiplyer").visible());
    EXPECT_TRUE(ctl("panfreespin").visible());
    EXPECT_TRUE(timer("tmrlineflash").enabled());
    for (int cell : {3, 7, 15}) EXPECT_FALSE(ctl("flasher", cell).visible());
}

}  // namespace
}  // namespace tornel::testing
