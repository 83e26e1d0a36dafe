// The toolkit's own modal message box: layout, keys, buttons, and what it leaves behind.
#include "toolkit/message_box.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "toolkit/ui.h"

namespace tornel::toolkit {
namespace {

using Kind = InputEvent::Kind;

// platform, ui and main are built in declaration order, so the Ui is made on a live fake platform
// and main comes from that Ui; every box in these tests opens over a shown "tornel" window.
class MessageBoxTest : public ::testing::Test {
protected:
    MessageBoxTest() : main(ui.createWindow("tornel", 12300, 9030)) { ui.showWindow(main); }
    MsgAnswer ask(MsgButtons buttons, std::function<void()> script) {
        // The script runs first so its input is already queued when runMessageBox starts waiting;
        // the trailing CRLF in the text must not show in the caption.
        script();
        return runMessageBox(ui, "Delete this player's details ?\r\n", "Slots_tornel",
                             MsgIcon::Question, buttons);
    }
    void key(int code) {
        InputEvent e{Kind::KeyPress, "msgbox"};
        e.key = code;
        // Scheduled on the platform at ui.now() + 10 instead of posted, so the press is delivered
        // while the box is waiting for input.
        platform.schedule(ui.now() + 10, e);
    }
    testing::FakePlatform platform;
    Ui ui{platform};
    Window& main;
};

TEST_F(MessageBoxTest, EnterTakesTheDefaultButtonAndEscTheLast) {
    // 13 is Enter and 27 is Escape: Enter takes the default, Yes for YesNo but No for
    // YesNoDefaultNo, and Escape takes the last button, which for Ok is Ok.
    EXPECT_EQ(ask(MsgButtons::YesNo, [&] { key(13); }), MsgAnswer::Yes);
    EXPECT_EQ(ask(MsgButtons::YesNo, [&] { key(27); }), MsgAnswer::No);
    EXPECT_EQ(ask(MsgButtons::Ok, [&] { key(27); }), MsgAnswer::Ok);
    EXPECT_EQ(ask(MsgButtons::YesNoDefaultNo, [&] { key(13); }), MsgAnswer::No);
    EXPECT_EQ(ui.findWindow("msgbox"), nullptr);  // gone once answered
}

TEST_F(MessageBoxTest, IsOnScreenBeforeTheFirstInput) {
    // With no timer running, nothing but the box itself would ever draw it.
    bool shown = false;
    platform.onPresent = [&] {
        const Window* box = ui.findWindow("msgbox");
        // Latches true if any present happened while the box existed and was visible, which must
        // be before the scheduled Enter closes it.
        shown = shown || (box && box->visible());
    };
    ask(MsgButtons::Ok, [&] { key(13); });
    EXPECT_TRUE(shown);
}

TEST_F(MessageBoxTest, ShowsIconTextAndButtonsAndTakesClicks) {
    const Window* seen = nullptr;
    std::string text, icon, second;
    platform.onPresent = [&] {
        // seen limits this to the first present with the box up, so the click is posted once.
        if (Window* w = ui.findWindow("msgbox"); w && !seen) {
            seen = w;
            text = (*w)("text").caption();
            icon = (*w)("icon").picture().key();
            second = (*w)("button", 2).caption();
            Rect b = (*w)("button", 2).absoluteBounds();
            // The press and release land 10 units inside the second button, which for YesNo is No,
            // so the mouse and not a key answers.
            ui.post({Kind::MouseDown, "msgbox", b.left + 10, b.top + 10});
            ui.post({Kind::MouseUp, "msgbox", b.left + 10, b.top + 10});
        }
    };
    EXPECT_EQ(ask(MsgButtons::YesNo, [] {}), MsgAnswer::No);
    EXPECT_EQ(text, "Delete this player's details ?");  // the trailing line break adds nothing
    EXPECT_EQ(icon, "msgicon:question");
    EXPECT_EQ(second, "No");
}

TEST_F(MessageBoxTest, WindowsBehindItTakeNoInputWhileItIsUp) {
    int clicks = 0;
    Control& b = main.add(ControlKind::Image, "b");
    b.setBounds({0, 0, 3000, 3000});
    b.onClick = [&] { ++clicks; };
    // These clicks and the Close request come at times 5 to 7, before the Enter at ui.now() + 10,
    // so they arrive while the box is up and must reach neither onClick nor onCloseRequest.
    platform.schedule(5, {Kind::MouseDown, "tornel", 100, 100});
    platform.schedule(6, {Kind::MouseUp, "tornel", 100, 100});
    platform.schedule(7, {Kind::Close, "tornel"});
    bool closed = false;
    main.onCloseRequest = [&] { closed = true; };
    EXPECT_EQ(ask(MsgButtons::Ok, [&] { key(13); }), MsgAnswer::Ok);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(closed);
}

TEST_F(MessageBoxTest, APressHeldWhenItOpensIsLetGo) {
    Control& a = main.add(ControlKind::Image, "a");
    a.setBounds({0, 0, 3000, 3000});
    Control& b = main.add(ControlKind::Image, "b");
    b.setBounds({6000, 0, 3000, 3000});
    int clicks = 0, moves = 0;
    a.onClick = [&] { ++clicks; };
    // The box opens from a's mouse-down handler, so the button is still held when it opens.
    a.onMouseDown = [&](const MouseArgs&) { ask(MsgButtons::Ok, [&] { key(13); }); };
    b.onMouseMove = [&](const MouseArgs&) { ++moves; };
    // The button comes up while the box is up, where the window behind takes no input.
    platform.schedule(ui.now() + 5, {Kind::MouseUp, "tornel", 100, 100});
    ui.post({Kind::MouseDown, "tornel", 100, 100});
    ui.doevents();
    ASSERT_EQ(ui.findWindow("msgbox"), nullptr);

    // With the box gone, the move to x 7000 must go to b, showing a no longer holds the mouse, and
    // the release must not count as a click on a.
    ui.post({Kind::MouseMove, "tornel", 7000, 100});
    ui.post({Kind::MouseUp, "tornel", 100, 100});
    ui.doevents();
    EXPECT_EQ(moves, 1);  // the mouse is over b again, not held by a
    EXPECT_EQ(clicks, 0);
}

TEST_F(MessageBoxTest, BelongsToTheWindowThatAsksAndIsCentredOnIt) {
    // The options window is open and the main window disabled behind it: a box it raises is
    // its own, centred on it; with no window at all, the box is centred on the screen.
    platform.mode = {1920, 1080};
    // The main window is moved and disabled before the options window is made, so the box's owner
    // has to be options and not the window disabled behind it.
    main.move(15000, 3000);
    main.setEnabled(false);
    Window& options = ui.createWindow("frmtorneloptions", 8580, 5745);
    EXPECT_EQ(options.owner(), "tornel");
    options.move(15930, 4305);
    ui.showWindow(options);
    Rect seen{};
    std::string owner;
    platform.onPresent = [&] {
        if (Window* w = ui.findWindow("msgbox"); w && owner.empty()) {
            owner = w->owner();
            seen = {w->left(), w->top(), w->clientWidth(), w->clientHeight()};
        }
    };
    ask(MsgButtons::Ok, [&] { key(13); });
    EXPECT_EQ(owner, "frmtorneloptions");
    // Centre check: 15930 + 8580 / 2 = 20220 across and 4305 + 5745 / 2 = 7177 down, within 1 for
    // integer halving.
    EXPECT_NEAR(seen.left + seen.width / 2, 15930 + 8580 / 2, 1);
    EXPECT_NEAR(seen.top + seen.height / 2, 4305 + 5745 / 2, 1);

    // A second platform and Ui with no window at all; setting owner to "none" both checks only the
    // first present and lets the last line prove the box was presented.
    testing::FakePlatform alone;
    Ui empty{alone};
    alone.onPresent = [&] {
        if (Window* w = empty.findWindow("msgbox"); w && owner != "none") {
            owner = "none";
            EXPECT_EQ(w->owner(), "");
            EXPECT_NEAR(w->left() + w->clientWidth() / 2, 1024 * 15 / 2, 1);
            EXPECT_NEAR(w->top() + w->clientHeight() / 2, 768 * 15 / 2, 1);
        }
    };
    InputEvent enter{Kind::KeyPress, "msgbox"};
    enter.key = 13;
    alone.schedule(10, enter);
    runMessageBox(empty, "Already running", "tornelslots", MsgIcon::Exclamation, MsgButtons::Ok);
    EXPECT_EQ(owner, "none");
}

}  // namespace
}  // namespace tornel::toolkit
