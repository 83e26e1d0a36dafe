// The event loop on the virtual clock: timers, doevents and the blocking pause.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/fake_platform.h"
#include "toolkit/ui.h"

namespace tornel::toolkit {
namespace {

// Each test runs on its own fake platform, whose clock is virtual and starts at 0: runFor and
// pause move it at once.
class EventLoopTest : public ::testing::Test {
protected:
    testing::FakePlatform platform;
    Ui ui{platform};
};

TEST_F(EventLoopTest, TimerTicksAtItsIntervalOnlyWhileEnabled) {
    // A new timer is stopped; started at 250, its first tick comes one interval later, at 350.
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

TEST_F(EventLoopTest, TimersDueTogetherTickInCreationOrderUnlessOrdered) {
    std::vector<std::string> ticks;
    for (const char* name : {"late", "other", "early"}) {
        Timer& t = ui.createTimer(name, 100);
        t.onTick = [&ticks, name] { ticks.emplace_back(name); };
        t.start();
    }
    ui.runFor(100);
    EXPECT_EQ(ticks, (std::vector<std::string>{"late", "other", "early"}));
    // Named timers go first in the order given; the rest follow in creation order, here other
    // after late.
    ui.orderTimers({"early", "late"});
    ticks.clear();
    ui.runFor(100);
    EXPECT_EQ(ticks, (std::vector<std::string>{"early", "late", "other"}));
    // An unknown name throws rather than being ignored.
    EXPECT_THROW(ui.orderTimers({"missing"}), std::invalid_argument);
}

TEST_F(EventLoopTest, IntervalChangedInsideATickCountsFromTheNextTick) {
    Timer& t = ui.createTimer("slowing", 100);
    std::vector<std::int64_t> ticks;
    t.onTick = [&] {
        ticks.push_back(ui.now());
        // The new interval counts from this tick: 100 sets 200, giving 300; that sets 300, giving
        // 600; then 400, giving 1000.
        t.setInterval(t.interval() + 100);
    };
    t.start();
    ui.runFor(1000);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 300, 600, 1000}));
}

// Ticks keep to their beat. Each case runs a 100 ms timer "beat" beside a timer "other" that
// holds the loop in its own way, and lists the times "beat" ticked in the first second.
TEST_F(EventLoopTest, TicksKeepTheirBeatWhateverElseRuns) {
    struct Case {
        const char* what;
        int otherInterval;
        std::function<void(Ui&, Timer& other)> otherTick;
        bool beatLetsEventsRun;
        std::vector<std::int64_t> beat;
    };
    // In the second case other pauses 40 ms at 280, so the tick due at 300 runs at 320, yet the
    // next is still at 400; in the third, other pauses from 450 to 700, the ticks due at 500 and
    // 600 are dropped and the beat goes on at 700.
    const std::vector<Case> cases = {
        // Here "other" is due with the beat at 500 and runs inside the beat's event pass.
        {"a pause inside the beat's own event pass does not push it back",
         500,
         [](Ui& u, Timer&) { u.pause(40); },
         true,
         {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}},
        {"a short block makes a tick late, not the ones after it",
         280,
         [](Ui& u, Timer&) { u.pause(40); },
         false,
         {100, 200, 320, 400, 500, 600, 700, 800, 900, 1000}},
        {"after a long block the beat starts afresh, without a burst",
         450,
         [](Ui& u, Timer& t) {
             // Stopping itself makes this a single block.
             t.stop();
             u.pause(250);
         },
         false,
         {100, 200, 300, 400, 700, 800, 900, 1000}},
        {"a hold keeps only its own timer back",
         100,
         [](Ui&, Timer& t) { t.holdNextTick(150); },
         false,
         {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh platform and Ui for each case, so each starts its clock at 0 with only these two
        // timers.
        testing::FakePlatform p;
        Ui u{p};
        Timer& beat = u.createTimer("beat", 100);
        Timer& other = u.createTimer("other", c.otherInterval);
        std::vector<std::int64_t> ticks;
        beat.onTick = [&] {
            ticks.push_back(u.now());
            // In the first case other runs inside this doevents at 500, so its pause happens
            // within the beat's handler.
            if (c.beatLetsEventsRun) u.doevents();
        };
        // holdNextTick delays only other's next tick, so in the fourth case the beat keeps every
        // 100.
        other.onTick = [&] { c.otherTick(u, other); };
        beat.start();
        other.start();
        u.runFor(1000);
        EXPECT_EQ(ticks, c.beat);
    }
}

TEST_F(EventLoopTest, ATicksOwnPausesAndHoldsMakeItsRhythm) {
    struct Case {
        const char* what;
        std::function<void(Ui&, Timer&)> tick;
        std::vector<std::int64_t> ticks;
    };
    // A tick at 100 whose handler takes 150 ms ends at 250, and the next comes one interval after
    // that, at 350; a hold of 150 gives the same, and a hold of 50 with a 200 interval also sums
    // to 350.
    const std::vector<Case> cases = {
        {"its own pause", [](Ui& u, Timer&) { u.pause(150); }, {100, 350, 600, 850}},
        {"its hold", [](Ui&, Timer& t) { t.holdNextTick(150); }, {100, 350, 600, 850}},
        {"a hold and a changed interval",
         [](Ui&, Timer& t) {
             t.holdNextTick(50);
             t.setInterval(200);
         },
         {100, 350, 600, 850}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::FakePlatform p;
        Ui u{p};
        Timer& t = u.createTimer("own", 100);
        std::vector<std::int64_t> ticks;
        t.onTick = [&] {
            ticks.push_back(u.now());
            c.tick(u, t);
        };
        t.start();
        u.runFor(1000);
        EXPECT_EQ(ticks, c.ticks);
    }
}

TEST_F(EventLoopTest, TickIsNeverReenteredByItsOwnTimer) {
    Timer& t = ui.createTimer("busy", 10);
    Timer& other = ui.createTimer("other", 10);
    int depth = 0, maxDepth = 0, otherTicks = 0;
    t.onTick = [&] {
        // depth counts nested entries into this handler; a maximum of 1 means it was never entered
        // again while running.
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
    // Each busy tick lasts 100 ms against a 10 ms interval, so every doevents inside it finds its
    // own timer due.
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
    // The clock moves 200, but nothing is dispatched during the pause; the press scheduled at 50
    // and the release at 60 wait in the queue.
    ui.pause(200);
    EXPECT_EQ(ui.now() - start, 200);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ticks, 0);
    ui.doevents();  // the queued press is dispatched now, in order
    EXPECT_EQ(clicks, 1);
    // Twenty intervals passed, yet only one tick runs.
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
    // Moves the clock without dispatching anything; at 120 the timer has passed its due times of
    // 50 and 100.
    platform.clock_.advance(120);
    ui.doevents();
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(ticks, 1);  // a tick missed by more than half an interval is not made up
    // doevents does not advance the clock.
    EXPECT_EQ(ui.now(), 120);
}

TEST_F(EventLoopTest, QuitEndsRunAfterTheCurrentHandler) {
    Timer& t = ui.createTimer("t", 100);
    int ticks = 0;
    t.onTick = [&] {
        if (++ticks == 3) ui.quit();
    };
    t.start();
    // run loops until quit; quit in the third tick lets that handler finish, and the clock stops
    // at 300.
    ui.run();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(ui.now(), 300);
}

}  // namespace
}  // namespace tornel::toolkit
