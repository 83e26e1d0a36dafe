// The payline viewer: what hovering a marker draws, and the way in and out of the view.
#include "support/spin_fixture.h"

namespace tornel::testing {
namespace {

struct Segment {
    int x1, y1, x2, y2;
    bool operator==(const Segment&) const = default;
};

class PaylineViewerTest : public SpinTest {
protected:
    void hover(int marker) {
        const auto b = ctl("lin", marker).absoluteBounds();
        ui->post({toolkit::InputEvent::Kind::MouseMove, "tornel", b.left + b.width / 2,
                  b.top + b.height / 2});
        ui->doevents();
    }
    std::vector<Segment> drawn() {
        std::vector<Segment> v;
        for (int k = 1; k <= 6; ++k) {
            const auto& seg = ctl("Lineflash", k);
            if (seg.visible()) v.push_back({seg.x1(), seg.y1(), seg.x2(), seg.y2()});
        }
        return v;
    }
    bool drawnIn(toolkit::Colour colour) {
        for (int k = 1; k <= 6; ++k)
            if (ctl("Lineflash", k).visible() && ctl("Lineflash", k).foreColour() != colour)
                return false;
        return true;
    }
};

TEST_F(PaylineViewerTest, HoveringAMarkerDrawsItsLine) {
    machine->viewer.viewpaylines();
    const std::vector<Segment> middleRow{{870, 3825, 11160, 3825}};
    struct Case {
        int marker;
        toolkit::Colour colour;
        std::vector<Segment> segments;
    };
    const Case cases[] = {
        {2, {0, 255, 0}, {{870, 1920, 11160, 1920}}},
        // Six segments replace one; the last is drawn right to left.
        {14,
         {255, 0xC0, 255},
         {{870, 1420, 2000, 1420},
          {2000, 1420, 4000, 3825},
          {4000, 3825, 6000, 1860},
          {6000, 1860, 8000, 3825},
          {8000, 3825, 10100, 1420},
          {11160, 1420, 10100, 1420}}},
        // One segment after six: segments 2 to 6 are hidden.
        {1, {0, 255, 255}, middleRow},
        {2, {0, 255, 0}, {{870, 1920, 11160, 1920}}},
        // Line 1's right-hand marker draws line 1.
        {26, {0, 255, 255}, middleRow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marker);
        hover(c.marker);
        EXPECT_EQ(drawn(), c.segments);
        EXPECT_TRUE(drawnIn(c.colour));
    }
    // Leaving the marker leaves the line drawn.
    ui->post({toolkit::InputEvent::Kind::MouseMove, "tornel", 6000, 4000});
    ui->doevents();
    EXPECT_EQ(drawn(), middleRow);
    // The menu button's sound on the way in; hovering is silent.
    EXPECT_EQ(soundNames(), std::vector<std::string>{"RESOURCE_ID_128"});
}

TEST_F(PaylineViewerTest, AWinCountingUpGoesOnToTheCreditUnderTheView) {
    s().winroll = 1;
    script({1, 1, 20, 1, 1});  // 30 cents of lines, counted up in three steps
    bet(1);
    const std::string before = ctl("PANELBANK").caption();
    machine->viewer.viewpaylines();
    ui->runFor(1000);
    EXPECT_NE(ctl("PANELBANK").caption(), before);
    EXPECT_EQ(ctl("PANELBANK").caption(), std::to_string(s().bank));
    EXPECT_EQ(ctl("LABWIN").caption(), "30");
}

TEST_F(PaylineViewerTest, TheViewHidesTheReelsAndReturnBringsThemBack) {
    s().bet.linesplayed = 10;
    script({11, 11, 13, 1, 1});  // line 7 pays
    bet(1);
    ui->runFor(100);                  // the line show is under way
    ctl("takewin").setVisible(true);  // as after a series played by hand
    machine->viewer.viewpaylines();
    EXPECT_EQ(soundNames().back(), "RESOURCE_ID_128");
    EXPECT_FALSE(timer("tmrlineflash").enabled());
    for (const char* hidden : {"panfreespin", "Picture1", "Picture5", "menupic", "takewin"})
        EXPECT_FALSE(ctl(hidden).visible()) << hidden;
    EXPECT_FALSE(ctl("reel2").shown());  // gone with its reel window
    for (int cell = 1; cell <= 15; ++cell) EXPECT_FALSE(ctl("flasher", cell).visible()) << cell;
    for (int m = 1; m <= 26; ++m) EXPECT_TRUE(ctl("lin", m).active()) << m;
    EXPECT_TRUE(ctl("Btnreturn2game").visible());
    EXPECT_FALSE(machine->tornel().keyPreview());  // the space bar spins nothing
    hover(20);
    EXPECT_EQ(drawn().size(), 6u);

    ui->clickControl(ctl("Btnreturn2game"));
    EXPECT_FALSE(ctl("Btnreturn2game").visible());
    EXPECT_TRUE(machine->tornel().keyPreview());
    EXPECT_TRUE(drawn().empty());
    for (const char* shown : {"panfreespin", "Picture1", "Picture5", "reel2", "LABLASTBET"})
        EXPECT_TRUE(ctl(shown).visible()) << shown;
    for (int m = 1; m <= 25; ++m) {
        EXPECT_TRUE(ctl("lin", m).visible()) << m;
        EXPECT_FALSE(ctl("lin", m).enabled()) << m;
    }
    EXPECT_TRUE(ctl("lin", 26).enabled());
    // The line show goes on where it was.
    EXPECT_TRUE(timer("tmrlineflash").enabled());
    ui->runFor(100);
    EXPECT_EQ(ctl("Lineflash", 1).foreColour(), (toolkit::Colour{255, 0, 0}));
}

TEST_F(PaylineViewerTest, DuringPlayOnlyLineOnesRightMarkerDraws) {
    script({1, 1, 1, 1, 1});  // no win
    bet(1);
    hover(5);
    EXPECT_TRUE(drawn().empty());
    hover(26);
    EXPECT_EQ(drawn(), (std::vector<Segment>{{870, 3825, 11160, 3825}}));
}

}  // namespace
}  // namespace tornel::testing
