// Input dispatch: hit-testing, clicks, key preview, close requests, controls pressed from code.
#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "toolkit/ui.h"

namespace tornel::toolkit {
namespace {

using Kind = InputEvent::Kind;

// Each test gets a shown 12000 by 9000 window "main"; platform and ui are declared before w, so
// they exist when the constructor's initializer calls ui.createWindow.
class DispatchTest : public ::testing::Test {
protected:
    DispatchTest() : w(ui.createWindow("main", 12000, 9000)) { ui.showWindow(w); }
    Control& image(const std::string& name, Rect r, int index = 0, Control* parent = nullptr) {
        Control& c = w.add(ControlKind::Image, name, index, parent);
        c.setBounds(r);
        return c;
    }
    // A negative up coordinate releases where the press went down; both events are posted first
    // and then dispatched together by one doevents.
    void press(int x, int y, int upX = -1, int upY = -1) {
        ui.post({Kind::MouseDown, "main", x, y});
        ui.post({Kind::MouseUp, "main", upX < 0 ? x : upX, upY < 0 ? y : upY});
        ui.doevents();
    }
    testing::FakePlatform platform;
    Ui ui{platform};
    Window& w;
};

TEST_F(DispatchTest, TopmostShownEnabledControlTakesTheClick) {
    std::vector<std::string> got;
    Control& under = image("under", {0, 0, 3000, 3000});
    Control& over = image("over", {1500, 1500, 3000, 3000});
    under.onClick = [&] { got.push_back("under"); };
    over.onClick = [&] { got.push_back("over"); };

    press(2000, 2000);  // where both lie: the later one is on top
    press(500, 500);
    over.setVisible(false);
    press(2000, 2000);  // hidden: the one below gets it
    over.setVisible(true);
    over.setEnabled(false);
    press(2000, 2000);  // disabled: nobody gets it
    // This point lies only in "over" (1500 to 4500 on each axis), which is still disabled, so it
    // adds nothing.
    press(4000, 4000);
    EXPECT_EQ(got, (std::vector<std::string>{"over", "under", "under"}));
}

TEST_F(DispatchTest, ChildrenLieInTheirContainerAndFollowItsState) {
    Control& panel = w.add(ControlKind::PictureBox, "panel");
    panel.setBounds({3000, 3000, 3000, 3000});
    int clicks = 0;
    Control& child = image("btn", {150, 150, 600, 600}, 2, &panel);
    child.onClick = [&] { ++clicks; };
    // Bounds are relative to the container: 3000 + 150 = 3150 on each axis.
    EXPECT_EQ(child.absoluteBounds(), (Rect{3150, 3150, 600, 600}));
    EXPECT_EQ(child.id(), "btn(2)");
    // 3300 falls inside the child's 3150 to 3750, so only this press counts; hiding or disabling
    // the panel stops the next two.
    press(3300, 3300);
    panel.setVisible(false);
    press(3300, 3300);
    panel.setVisible(true);
    panel.setEnabled(false);
    press(3300, 3300);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DispatchTest, ButtonThatHidesOnMouseDownStillGetsItsClick) {
    Control& b = image("pplay", {0, 0, 1500, 1500}, 1);
    std::vector<std::string> events;
    b.onMouseDown = [&](const MouseArgs& a) {
        events.push_back("down " + std::to_string(a.x));
        b.setVisible(false);
    };
    b.onMouseUp = [&](const MouseArgs&) {
        events.push_back("up");
        b.setVisible(true);
    };
    b.onClick = [&] { events.push_back("click"); };
    // The mouse-up still reaches the button that took the press, though it hid itself on
    // mouse-down, and the click follows.
    press(300, 300);
    press(300, 300, 5000, 5000);  // released elsewhere: no click
    EXPECT_EQ(events, (std::vector<std::string>{"down 300", "up", "click", "down 300", "up"}));
}

TEST_F(DispatchTest, ClickFromCodeRunsEvenWhenHiddenOrDisabled) {
    Control& b = image("play", {0, 0, 10, 10}, 3);
    int clicks = 0;
    b.onClick = [&] { ++clicks; };
    b.setVisible(false);
    b.setEnabled(false);
    // click() skips the visible and enabled checks that a mouse press goes through.
    b.click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(DispatchTest, KeyPreviewSeesKeysFirstAndCanSwallowOrChangeThem) {
    Control& box = w.add(ControlKind::TextBox, "name");
    box.setBounds({0, 0, 3000, 400});
    box.setMaxLength(5);
    w.setFocus(&box);
    w.setKeyPreview(true);
    // The key comes by reference: setting it to 0 drops the character before the text box sees it.
    w.onKeyPress = [](int& key) {
        if (key == 'x') key = 0;
    };
    // ASCII passes its own code, and the two-byte UTF-8 character goes with key code 0xe9 and its
    // bytes as text; the limit counts characters, not bytes, so a, b, that character, c and d fill
    // it and e is dropped.
    for (std::string ch : {"a", "x", "b", "\xc3\xa9", "c", "d", "e"})
        ui.pressKey(w, static_cast<unsigned char>(ch[0]) < 0x80 ? ch[0] : 0xe9, ch);
    EXPECT_EQ(box.caption(),
              "ab\xc3\xa9"
              "cd");  // x swallowed, five letters at most
    // Key code 8 removes one whole character, here the last one, d.
    ui.pressKey(w, 8);
    EXPECT_EQ(box.caption(),
              "ab\xc3\xa9"
              "c");
    box.typeText("\n");
    box.typeText("\t");
    EXPECT_EQ(box.caption(),
              "ab\xc3\xa9"
              "c");  // control characters are not typed
}

TEST_F(DispatchTest, OptionButtonsChooseOnePerContainerAndRunTheirHandler) {
    Control& frame = w.add(ControlKind::Frame, "Framespeed");
    frame.setBounds({0, 0, 6000, 3000});
    std::vector<int> chosen;
    Control* opts[3];
    for (int i = 0; i < 3; ++i) {
        opts[i] = &w.add(ControlKind::OptionButton, "opt", i + 1, &frame);
        opts[i]->setBounds({100, 100 + i * 500, 2000, 400});
        opts[i]->onClick = [&chosen, i] { chosen.push_back(i + 1); };
    }
    // Choosing from code runs the handler, which is how 2 gets into chosen.
    opts[1]->setValue(true);
    // y 1200 falls in the third button's 1100 to 1500, and x 300 in its 100 to 2100.
    press(300, 1200);         // the third one
    opts[2]->setValue(true);  // already chosen: no second click
    EXPECT_EQ(chosen, (std::vector<int>{2, 3}));
    // Choosing the third cleared the second, as both share the frame.
    EXPECT_FALSE(opts[1]->value());
    EXPECT_TRUE(opts[2]->value());
}

TEST_F(DispatchTest, CloseRequestGoesToTheHandlerAndModalWindowsHoldInput) {
    int closes = 0, clicks = 0;
    w.onCloseRequest = [&] { ++closes; };
    image("b", {0, 0, 1000, 1000}).onClick = [&] { ++clicks; };
    Window& box = ui.createWindow("box", 3000, 2000);
    box.setModal(true);
    ui.showWindow(box);
    ui.post({Kind::Close, "main"});
    // Both events arrive while the modal box is shown and are dropped, not kept: once it closes
    // only the new pair counts, one each.
    press(100, 100);
    EXPECT_EQ(closes + clicks, 0);
    ui.closeWindow(box);
    ui.post({Kind::Close, "main"});
    press(100, 100);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(clicks, 1);
    // A disabled window's close box waits like its controls; the desktop's quit does not.
    w.setEnabled(false);
    ui.post({Kind::Close, "main"});
    press(100, 100);
    EXPECT_EQ(closes + clicks, 2);
    // Quit reaches the close handler although the window is still disabled.
    ui.post({Kind::Quit});
    ui.doevents();
    EXPECT_EQ(closes, 2);
}

TEST_F(DispatchTest, ChangesMarkOnlyTheirRegionsForRedrawing) {
    Control& label = w.add(ControlKind::Label, "LABWIN");
    label.setBounds({3000, 150, 1000, 300});
    // Clears what adding and placing the label marked, so only the caption change is measured.
    w.takeDirty();
    label.setCaption("    No Win");
    auto dirty = w.takeDirty();
    ASSERT_EQ(dirty.size(), 1u);
    EXPECT_EQ(dirty[0], (Rect{3000, 150, 1000, 300}));
    label.setCaption("    No Win");  // the same text: nothing to draw
    EXPECT_TRUE(w.takeDirty().empty());
    label.move(6000, 150);
    dirty = w.takeDirty();
    ASSERT_EQ(dirty.size(), 2u);  // where it was and where it is
}

// The tip appears between 500 and 700 ms of virtual time after the mouse stops, as the two checks
// bracket it.
TEST_F(DispatchTest, TooltipShowsAfterTheMouseRestsAndGoesWhenItMoves) {
    Control& exit = image("Image2", {0, 0, 735, 945});
    exit.setTooltip("EXIT GAME");
    image("plain", {3000, 0, 735, 945});
    MemoryTraceSink sink;
    ui.trace().addSink(&sink);
    ui.post({Kind::MouseMove, "main", 300, 300});
    ui.runFor(500);
    EXPECT_EQ(w.find("~tooltip"), nullptr);
    ui.runFor(200);
    Control* tip = w.find("~tooltip");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->visible());
    EXPECT_EQ(tip->caption(), " EXIT GAME ");
    EXPECT_NE(w.hitTest(tip->left() + 15, tip->top() + 15), tip);  // never under the mouse
    ui.post({Kind::MouseMove, "main", 3300, 300});
    ui.runFor(1000);
    EXPECT_FALSE(tip->visible());  // the other control has no tip
    ui.post({Kind::MouseMove, "main", 300, 300});
    ui.post({Kind::MouseDown, "main", 300, 300});
    ui.post({Kind::MouseUp, "main", 300, 300});
    ui.runFor(1000);
    EXPECT_FALSE(tip->visible());  // a press dismisses it
    // The tip's control is kept out of the trace: no line names it.
    for (const auto& l : sink.lines) EXPECT_EQ(l.find("~tooltip"), std::string::npos) << l;
    // The sink is a local; removing it keeps the fixture's ui from holding a pointer to it after
    // the test returns.
    ui.trace().removeSink(&sink);
}

TEST_F(DispatchTest, AWindowClosedFromItsOwnHandlerLivesUntilTheHandlerEnds) {
    // Run once by a real click and once by click(); each pass makes its own "side" window.
    for (bool fromCode : {false, true}) {
        SCOPED_TRACE(fromCode ? "pressed from code" : "clicked");
        Window& side = ui.createWindow("side", 3000, 3000);
        ui.showWindow(side);
        Control& ok = side.add(ControlKind::CommandButton, "ok");
        ok.setBounds({0, 0, 1000, 1000});
        std::string seen;
        ok.onClick = [&, text = std::string("still here")] {
            ui.closeWindow(side);
            EXPECT_EQ(ui.findWindow("side"), nullptr);  // off the screen at once
            ui.pause(50);
            ui.doevents();
            seen = text + " " + ok.name();  // its captures and controls are still alive
        };
        if (fromCode) {
            ok.click();
        } else {
            ui.post({Kind::MouseDown, "side", 500, 500});
            ui.post({Kind::MouseUp, "side", 500, 500});
            ui.doevents();
        }
        EXPECT_EQ(seen, "still here ok");
        EXPECT_EQ(platform.closedWindows.back(), "side");
        // Only "main" is left, so the closed window was removed once the handler returned.
        EXPECT_EQ(ui.windows().size(), 1u);
    }
}

TEST_F(DispatchTest, LeavingTheWindowHidesTheTipAndForgetsTheHover) {
    Control& exit = image("Image2", {0, 0, 735, 945});
    exit.setTooltip("EXIT GAME");
    ui.post({Kind::MouseMove, "main", 300, 300});
    ui.runFor(700);
    Control* tip = w.find("~tooltip");
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->visible());
    ui.post({Kind::Leave, "main"});
    ui.runFor(100);
    EXPECT_FALSE(tip->visible());
    // Back over the control and out again before the tip is due: it never shows.
    ui.post({Kind::MouseMove, "main", 400, 400});
    ui.runFor(300);
    ui.post({Kind::Leave, "main"});
    // 2000 ms is far past the tip's delay, so it stays hidden only because leaving forgot the
    // hover.
    ui.runFor(2000);
    EXPECT_FALSE(tip->visible());
}

TEST_F(DispatchTest, APressThatOpensAnotherWindowLetsGoOfTheMouse) {
    // The options button: its press disables the main window and opens a side window, which the
    // player closes with its close box. The release fell on the disabled window meanwhile.
    Control& options = image("btnoptions", {0, 0, 1140, 615});
    options.setTooltip("Access game OPTIONS");
    Control& opener = image("btnopenmenu", {6000, 0, 600, 600});
    image("reels", {0, 3000, 9000, 4000});
    int menuOpened = 0;
    opener.onMouseMove = [&](const MouseArgs&) { ++menuOpened; };
    Window* side = nullptr;
    options.onMouseDown = [&](const MouseArgs&) {
        w.setEnabled(false);
        side = &ui.createWindow("side", 3000, 3000);
        ui.showWindow(*side);
    };
    // The move puts the hover on the options button before the press opens the side window.
    ui.post({Kind::MouseMove, "main", 300, 300});
    ui.post({Kind::MouseDown, "main", 300, 300});
    ui.doevents();
    ASSERT_NE(side, nullptr);
    ui.post({Kind::MouseUp, "main", 300, 300});
    ui.post({Kind::Close, "side"});
    ui.doevents();
    w.setEnabled(true);

    // Over the reels the options tip never shows, and the menu opens on the first hover.
    ui.post({Kind::MouseMove, "main", 4000, 5000});
    ui.runFor(2000);
    const Control* tip = w.find("~tooltip");
    EXPECT_TRUE(tip == nullptr || !tip->visible());
    ui.post({Kind::MouseMove, "main", 6300, 300});
    ui.doevents();
    // One move gives exactly one onMouseMove, so the opener is no longer kept from the mouse by
    // the earlier press.
    EXPECT_EQ(menuOpened, 1);
}

}  // namespace
}  // namespace tornel::toolkit
