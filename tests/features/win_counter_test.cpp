// The win counter: how a win rolls up on the win meter.
#include "support/spin_fixture.h"

namespace tornel::testing {
namespace {

// Each rollUp call resets the counter fields it uses, so one test can roll up several wins in a
// row.
class WinCounterTest : public SpinTest {
protected:
    // The win meter's text at every tick until the count is done.
    std::vector<std::string> rollUp(std::int32_t win, int winroll) {
        s().spin.spinwin = win;
        s().counter.counterstep = 1;
        s().counter.countershown = 0;
        s().winroll = static_cast<std::int16_t>(winroll);
        // The credit is set before the count starts, and it must not appear on the bank panel
        // until the timer stops.
        const std::string credit = std::to_string(s().bank = 100000 + win);
        std::vector<std::string> seen;
        timer("Timerwincounter").start();
        // The loop stops after 400 ticks of 50 ms; the largest win here, 100000, finishes in 224.
        for (int i = 0; i < 400 && timer("Timerwincounter").enabled(); ++i) {
            ui->runFor(50);
            seen.push_back(caption("LABWIN"));
            if (timer("Timerwincounter").enabled()) {
                EXPECT_NE(caption("PANELBANK"), credit);  // the credit waits for the end
            }
        }
        EXPECT_EQ(caption("PANELBANK"), credit);
        EXPECT_EQ(s().counter.countershown, 0);
        return seen;
    }
};

TEST_F(WinCounterTest, RollsUpThroughTheStepTable) {
    using V = std::vector<std::string>;
    EXPECT_EQ(rollUp(1, 1), V{"1"});
    // The first tick shows 1, then the step is 10 while 100 or less is shown, so 1, 11, 21, 31,
    // 41, and the last tick stops at the win, 50.
    EXPECT_EQ(rollUp(50, 1), (V{"1", "11", "21", "31", "41", "50"}));
    V five = rollUp(500, 1);
    EXPECT_EQ(five.size(), 20u);
    EXPECT_EQ(five[five.size() - 2], "491");
    EXPECT_EQ(five.back(), "500");
    V thousand = rollUp(1000, 1);
    EXPECT_EQ(thousand.size(), 24u);
    EXPECT_EQ(thousand[thousand.size() - 2], "861");
    // The other label shows the last win in dollars: 1000 cents as $ 10.
    EXPECT_EQ(caption("lblwin"), "$ 10");
    EXPECT_EQ(rollUp(100000, 1).size(), 224u);
}

TEST_F(WinCounterTest, WithoutTheCounterTheWinShowsAtOnce) {
    EXPECT_EQ(rollUp(1000, 0), std::vector<std::string>{"1000"});
}

TEST(CounterSteps, ChosenByTheAmountShown) {
    struct Case {
        std::int32_t shown;
        int step;
    };
    // The cases sit on band edges: 100 still steps 10 and 101 steps 20, while 450 steps 80 and 451
    // drops to 60.
    for (auto c : {Case{0, 0}, Case{1, 10}, Case{100, 10}, Case{101, 20}, Case{150, 30},
                   Case{200, 40}, Case{300, 50}, Case{450, 80}, Case{451, 60}, Case{600, 60},
                   Case{601, 100}, Case{1000, 150}, Case{1500, 200}, Case{1501, 500}})
        EXPECT_EQ(machine::counterstepof(c.shown), c.step) << c.shown;
}

}  // namespace
}  // namespace tornel::testing
