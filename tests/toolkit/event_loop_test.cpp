// The event loop on the virtual clock: timers, doevents and the blocking pause.
#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "toolkit/ui.h"

namespace tornel::toolkit {
namespace {

class EventLoopTest : public ::testing::Test {
protected:
    testing::FakePlatform platform;
    Ui ui{platform};
};

TEST_F(EventLoopTest, TimerTicksAtItsIntervalOnlyWhileEnabled) {
    Timer& t = ui.createTimer("tmr", 100);
    std::vector<std::int64_t> ticks;
    t.onTick = [&] { ticks.push_back(ui.now()); };
    ui.runFor(250);
    EXPECT_TRUE(ticks.empty());
    t.start();
    ui.runFor(350);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{350, 450, 550}));
    t.stop();
    ui.runFor(500);
    EXPECT_EQ(ticks.size(), 3u);
}

TEST_F(EventLoopTest, IntervalChangedInsideATickCountsFromTheNextTick) {
    Timer& t = ui.createTimer("slowing", 100);
    std::vector<std::int64_t> ticks;
    t.onTick = [&] {
        ticks.push_back(ui.now());
        t.setInterval(t.interval() + 100);
    };
    t.start();
    ui.runFor(1000);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 300, 600, 1000}));
}

TEST_F(EventLoopTest, TickIsNeverReenteredByItsOwnTimer) {
    Timer& t = ui.createTimer("busy", 10);
    Timer& other = ui.createTimer("other", 10);
    int depth = 0, maxDepth = 0, otherTicks = 0;
    t.onTick = [&] {
        maxDepth = std::max(maxDepth, ++depth);
        // A long handler that lets events run: its own timer must not come back in.
        for (int i = 0; i < 5; ++i) {
            ui.pause(20);
            ui.doevents();
        }
        --depth;
    };
    other.onTick = [&] { ++otherTicks; };
    t.start();
    other.start();
    ui.runFor(300);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_GT(otherTicks, 5);  // other timers do run inside doevents
}

TEST_F(EventLoopTest, PauseHoldsInputAndTimersUntilItEnds) {
    Window& w = ui.createWindow("w", 3000, 3000);
    ui.showWindow(w);
    Control& b = w.add(ControlKind::CommandButton, "b");
    b.setBounds({0, 0, 1500, 600});
    Timer& t = ui.createTimer("t", 10);
    int clicks = 0, ticks = 0;
    b.onClick = [&] { ++clicks; };
    t.onTick = [&] { ++ticks; };
    t.start();
    platform.schedule(50, {InputEvent::Kind::MouseDown, "w", 100, 100});
    platform.schedule(60, {InputEvent::Kind::MouseUp, "w", 100, 100});

    std::int64_t start = ui.now();
    ui.pause(200);
    EXPECT_EQ(ui.now() - start, 200);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ticks, 0);
    ui.doevents();  // the queued press is dispatched now, in order
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ticks, 1);
}

TEST_F(EventLoopTest, DoeventsRunsPendingInputAndDueTimersOnce) {
    Window& w = ui.createWindow("w", 3000, 3000);
    ui.showWindow(w);
    int keys = 0;
    w.onKeyPress = [&](int&) { ++keys; };
    Timer& t = ui.createTimer("t", 50);
    int ticks = 0;
    t.onTick = [&] { ++ticks; };
    t.start();
    ui.post({InputEvent::Kind::KeyPress, "w"});
    platform.clock_.advance(120);
    ui.doevents();
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(ticks, 1);  // missed ticks are not made up
    EXPECT_EQ(ui.now(), 120);
}

TEST_F(EventLoopTest, QuitEndsRunAfterTheCurrentHandler) {
    Timer& t = ui.createTimer("t", 100);
    int ticks = 0;
    t.onTick = [&] {
        if (++ticks == 3) ui.quit();
    };
    t.start();
    ui.run();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(ui.now(), 300);
}

}  // namespace
}  // namespace tornel::toolkit
