// The winning-line flash and the wild seen through the overlays, on the virtual clock.
#include <set>

#include "support/spin_fixture.h"

namespace tornel::testing {
namespace {

// Outcomes at 10 lines x 1 coin, found by walking the strips.
constexpr Stops kLine7Three{11, 11, 13, 1, 1};      // line 7 only, three of a kind: 5
constexpr Stops kLines7And8{1, 13, 21, 1, 1};       // lines 7 and 8, three of a kind each: 20
constexpr Stops kLine10Four{1, 12, 14, 11, 1};      // line 10 only, four of a kind: 20
constexpr Stops kLine10WildThree{3, 12, 14, 1, 1};  // line 10 only, the flag in its reel-1 cell

// What the screen showed as one tick of the flash left it.
struct Seen {
    std::int64_t at;
    int segments;  // Lineflash controls visible
    toolkit::Colour colour;
    int x1, y1, x2, y2;  // Lineflash(1)
    std::set<int> markers, cells;
    toolkit::PictureRef wildPicture;  // flasher(2)
};

class LineFlashTest : public SpinTest {
protected:
    void spin(Stops stops) {
        s().bet.linesplayed = 10;
        script(stops);
        bet(1);
        ASSERT_TRUE(timer("tmrlineflash").enabled());
    }

    // The screen as each of the next n ticks of the flash leaves it.
    std::vector<Seen> ticks(int n) {
        std::vector<Seen> seen;
        toolkit::Timer& flash = timer("tmrlineflash");
        const auto tick = flash.onTick;
        flash.onTick = [&] {
            tick();
            Seen v{ui->now(), 0, {}, 0, 0, 0, 0, {}, {}, ctl("flasher", 2).picture()};
            for (int k = 1; k <= 6; ++k) v.segments += ctl("Lineflash", k).visible();
            const auto& seg = ctl("Lineflash", 1);
            v.colour = seg.foreColour();
            v.x1 = seg.x1(), v.y1 = seg.y1(), v.x2 = seg.x2(), v.y2 = seg.y2();
            for (int m = 1; m <= 26; ++m)
                if (ctl("lin", m).visible()) v.markers.insert(m);
            for (int cell = 1; cell <= 15; ++cell)
                if (ctl("flasher", cell).visible()) v.cells.insert(cell);
            seen.push_back(v);
        };
        for (int guard = 0; guard < 1000 && static_cast<int>(seen.size()) < n; ++guard)
            ui->runFor(10);
        flash.onTick = tick;
        EXPECT_EQ(static_cast<int>(seen.size()), n);
        seen.resize(std::min<std::size_t>(seen.size(), n));
        return seen;
    }

    // Ticks whose segments were visible, as a row of S (shown) and - (hidden).
    static std::string rhythm(const std::vector<Seen>& seen) {
        std::string r;
        for (const auto& v : seen) r += v.segments > 0 ? 'S' : '-';
        return r;
    }
};

constexpr toolkit::Colour kRed{255, 0, 0};          // line 7
constexpr toolkit::Colour kLilac{0xC0, 0xC0, 255};  // line 8

TEST_F(LineFlashTest, OnePayingLineBlinksFiveTicksAndStartsOver) {
    spin(kLine7Three);
    const auto seen = ticks(11);
    // Shown, hidden, shown, hidden, and the fifth tick hides it so the next round starts clean.
    EXPECT_EQ(rhythm(seen), "S-S--S-S--S");
    const std::set<int> run{3, 4, 8};  // line 7 on reels 1 to 3: bottom, bottom, middle
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& v = seen[i];
        const bool shown = v.segments > 0;
        if (shown) {
            EXPECT_EQ(v.segments, 4);
            EXPECT_EQ(v.colour, kRed);
            EXPECT_EQ(std::tie(v.x1, v.y1, v.x2, v.y2), std::tuple(870, 6200, 4000, 6200));
        }
        // The marker blinks against the line and its run's cells.
        EXPECT_EQ(v.markers.count(7), shown ? 0u : 1u);
        EXPECT_EQ(v.cells, shown ? run : std::set<int>{});
        // A tick every 100 ms, each holding the next one back 150 ms.
        if (i > 0) {
            EXPECT_EQ(v.at - seen[i - 1].at, 250);
        }
    }
}

TEST_F(LineFlashTest, TwoPayingLinesTakeTurnsInLineOrder) {
    spin(kLines7And8);
    const auto seen = ticks(12);
    EXPECT_EQ(rhythm(seen), "S-S--S-S--S-");
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        const bool first = i < 5 || i >= 10;
        const auto& v = seen[i];
        EXPECT_EQ(v.colour, first ? kRed : kLilac);
        EXPECT_EQ(v.markers.count(first ? 7 : 8), v.segments > 0 ? 0u : 1u);
        const std::set<int> run = first ? std::set<int>{3, 4, 8} : std::set<int>{2, 6, 7};
        EXPECT_EQ(v.cells, v.segments > 0 ? run : std::set<int>{});
    }
    EXPECT_EQ(seen[5].segments, 5);  // line 8's five segments
}

TEST_F(LineFlashTest, FourOfAKindBlinksReelsOneToFourOnly) {
    spin(kLine10Four);
    const auto seen = ticks(5);
    EXPECT_EQ(rhythm(seen), "S-S--");
    // Line 10: middle, middle, top, middle, middle; reel 5's cell 14 is left alone.
    EXPECT_EQ(seen[0].cells, (std::set<int>{2, 5, 7, 11}));
    EXPECT_EQ(seen[1].cells, std::set<int>{});
}

TEST_F(LineFlashTest, TheWildCellStaysShownAndWavesWhileTheRunBlinks) {
    spin(kLine10WildThree);
    ASSERT_EQ(s().spin.outcome.wildcell[1], 2);
    EXPECT_TRUE(timer("Timer4").enabled());
    const auto seen = ticks(10);
    EXPECT_EQ(rhythm(seen), "S-S--S-S--");
    std::set<int> frames;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& v = seen[i];
        const std::set<int> run{2, 5, 7}, wild{2};
        EXPECT_EQ(v.cells, v.segments > 0 ? run : wild);
        EXPECT_EQ(v.wildPicture.name, "ImageList1");
        EXPECT_GE(v.wildPicture.index, 13);
        EXPECT_LE(v.wildPicture.index, 20);
        frames.insert(v.wildPicture.index);
    }
    EXPECT_GT(frames.size(), 2u);  // the flag waves between ticks
}

TEST_F(LineFlashTest, AfterASeriesReelsOneAndFiveAreNeverBlinked) {
    // A five of a kind on line 1 (middle row) as the last free spin left it.
    s().bet.linesplayed = 25;
    s().spin.linewon[1] = 1;
    s().spin.linekind[1] = 5;
    s().spin.linecursor = 26;
    struct Case {
        int freespinsplayed;
        std::set<int> cells;
    };
    for (const auto& c : {Case{0, {2, 5, 8, 11, 14}}, Case{9, {5, 8, 11}}}) {
        SCOPED_TRACE(c.freespinsplayed);
        s().free.freespinsplayed = static_cast<std::int16_t>(c.freespinsplayed);
        s().flash.blinkphase = 0;
        timer("tmrlineflash").start();
        EXPECT_EQ(ticks(1)[0].cells, c.cells);
        timer("tmrlineflash").stop();
        for (int cell = 1; cell <= 15; ++cell) ctl("flasher", cell).setVisible(false);
    }
}

TEST_F(LineFlashTest, BothMarkersOfLineOneComeBackAtTheNextSpin) {
    s().spin.linewon[1] = 1;
    s().spin.linekind[1] = 3;
    s().spin.linecursor = 26;
    timer("tmrlineflash").start();
    const auto seen = ticks(1);
    ASSERT_GT(seen[0].segments, 0);
    EXPECT_EQ(seen[0].markers.count(1) + seen[0].markers.count(26), 0u);
    script({1, 1, 1, 1, 1});  // the next spin wins nothing
    bet(1);
    EXPECT_TRUE(ctl("lin", 1).visible());
    EXPECT_TRUE(ctl("lin", 26).visible());
}

TEST_F(LineFlashTest, StopsAtOnceWhenNoPlayedLinePaid) {
    // As after a win of maps only, or a paying line above the lines played.
    s().bet.linesplayed = 5;
    s().spin.linewon[6] = 6;
    s().spin.linekind[6] = 3;
    timer("tmrlineflash").start();
    const std::int64_t start = ui->now();
    ui->runFor(100);
    EXPECT_FALSE(timer("tmrlineflash").enabled());
    EXPECT_EQ(ui->now(), start + 100);  // no pause: nothing was drawn
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(ctl("Lineflash", k).visible()) << k;
}

}  // namespace
}  // namespace tornel::testing
