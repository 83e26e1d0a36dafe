// The menu panel's buttons, the options button, the pay table and about windows, and the main
// window while one of them is open.
#include "pictures/picture_bank.h"
#include "support/windows_fixture.h"

namespace tornel::testing {
namespace {

using Kind = toolkit::InputEvent::Kind;

// Adds menu helpers to the windows fixture shared by these tests.
class MenuTest : public WindowsTest {
protected:
    // Shows the menu panel directly instead of through its button, so each case starts from the
    // open menu.
    void openMenu() { ctl("menupic").setVisible(true); }
    // Dereferences the lookup, so the named window must be open.
    void key(const std::string& window, int code) { ui->pressKey(*ui->findWindow(window), code); }
};

TEST_F(MenuTest, EnterEscAndTheCloseBoxCloseTheAboutBox) {
    // Sound is on so the about button's sound is recorded.
    platform.store.set("tornelslot", "player1", "soundonoff", "-1");
    startWithWindows();
    struct Case {
        const char* how;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"Enter", [&] { key("abouttornel", 13); }},
        {"Esc", [&] { key("abouttornel", 27); }},
        {"OK", [&] { ui->clickControl((*ui->findWindow("abouttornel"))("cmdOK")); }},
        {"close box",
         [&] {
             // A close-box request is only posted; doevents below dispatches it.
             ui->post({Kind::Close, "abouttornel"});
             ui->doevents();
         }},
    };
    // Each case reopens the menu and the about box, so every closing path starts from the same
    // state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        openMenu();
        // Cleared so that only the sound of the about click is compared.
        platform.sounds.clear();
        ui->clickControl(ctl("about"));
        ASSERT_TRUE(side->about.isopen());
        toolkit::Window& about = side->about.window();
        EXPECT_TRUE(about.visible());
        EXPECT_EQ(about.caption(), "About tornelslots");
        EXPECT_TRUE(about("lblTitle").visible());
        // The same version as --version prints (the cli_version test checks that one).
        EXPECT_EQ(about("lblTitle").caption(), "Tornelslots\nVersion 1.0");
        EXPECT_EQ(about.clientHeight(), 1845);
        // Opening the box hides the menu and disables the main window until the box closes.
        EXPECT_FALSE(ctl("menupic").visible());
        EXPECT_FALSE(machine->tornel().enabled());
        EXPECT_EQ(soundNames(), std::vector<std::string>{"RESOURCE_ID_128"});
        c.close();
        EXPECT_FALSE(side->about.isopen());
        // Closing unloads the window, not just hides it, so it can no longer be found by name.
        EXPECT_EQ(ui->findWindow("abouttornel"), nullptr);
        EXPECT_TRUE(machine->tornel().enabled());
    }
}

TEST_F(MenuTest, PayTableOpensOverTheGameAndClosesByItsButtonOrCloseBox) {
    startWithWindows();
    // Two passes, one closing by the button and one by the close box. The second pass also checks
    // that the table can be reopened after a close.
    for (bool byCloseBox : {false, true}) {
        openMenu();
        // Made visible so that its hiding on opening can be checked.
        ctl("pannomoney").setVisible(true);
        ui->clickControl(ctl("mnuviewpaytable"));
        ASSERT_TRUE(side->pays.isopen());
        toolkit::Window& pays = side->pays.window();
        EXPECT_EQ(pays.caption(), "TORNELSLOTS  PAYTABLE");
        EXPECT_EQ(pays.picture().key(), "tornelpays");
        EXPECT_EQ(pays("btnunloadpays").caption(), "CLOSE");
        // The expected caption comes from the same formula, fed with the current bet and payout
        // setting, not from a fixed string.
        EXPECT_EQ(pays("lblreturn").caption(),
                  windows::returntext(s().bet.linesplayed, s().bet.coinsperline, s().machinepay));
        EXPECT_FALSE(ctl("pannomoney").visible());
        EXPECT_FALSE(ctl("menupic").visible());
        EXPECT_FALSE(machine->tornel().enabled());
        if (byCloseBox) {
            ui->post({Kind::Close, "tornelpays"});
            ui->doevents();
        } else {
            ui->clickControl(pays("btnunloadpays"));
        }
        EXPECT_FALSE(side->pays.isopen());
        EXPECT_EQ(ui->findWindow("tornelpays"), nullptr);
        EXPECT_TRUE(machine->tornel().enabled());
    }
}

TEST_F(MenuTest, TheMainWindowTakesNoInputWhileASideWindowIsOpen) {
    startWithWindows();
    struct Case {
        const char* window;
        std::function<void()> open, close;
    };
    // Each side window has its own opener and closer. The options window is opened by its button
    // on the main window.
    const Case cases[] = {
        {"abouttornel", [&] { side->about.show(); }, [&] { side->about.cmdOK(); }},
        {"tornelpays", [&] { side->pays.show(); }, [&] { side->pays.unloadpays(); }},
        {"frmtorneloptions", [&] { ui->clickControl(ctl("btnoptions")); },
         [&] { side->options.okplayer(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        c.open();
        ASSERT_NE(ui->findWindow(c.window), nullptr);
        // Read while the side window is open, so any change made by the blocked input would show.
        const std::int32_t bank = s().bank;
        // A note click, a space key and a close request on the main window, followed by a second
        // of running time. All of these must be ignored while the side window is open.
        ui->clickControl(ctl("notes"));
        ui->pressKey(machine->tornel(), 32, " ");
        ui->post({Kind::Close, "tornel"});
        ui->runFor(1000);
        EXPECT_EQ(s().bank, bank);
        EXPECT_EQ(s().games, 0);
        EXPECT_FALSE(machine->ended());
        c.close();
        EXPECT_EQ(ui->findWindow(c.window), nullptr);
        ui->clickControl(ctl("notes"));
        // The same click after closing adds 5000, which shows the earlier one was blocked rather
        // than still waiting.
        EXPECT_EQ(s().bank, bank + 5000);
    }
    // The desktop asking the program to end is heeded even then, and the record is saved.
    ui->clickControl(ctl("btnoptions"));
    // Unlike a close request on the main window, a quit request ends the machine even with the
    // options window open.
    ui->post({Kind::Quit});
    ui->doevents();
    EXPECT_TRUE(machine->ended());
    EXPECT_EQ(stored("tornelslot", "player1", "bank"), std::to_string(s().bank));
}

TEST_F(MenuTest, NothingOpensDuringFreeSpinsAndTheOptionsButtonWaitsForPlayToStop) {
    startWithWindows();
    struct Case {
        const char* what;
        std::function<void()> set, unset;
    };
    // Each state is set directly on the machine state or on the gamble panel, then cleared again
    // at the end of its case.
    const Case cases[] = {
        {"free spins", [&] { s().free.freespinmode = machine::SeriesMode::playing; },
         [&] { s().free.freespinmode = machine::SeriesMode::none; }},
        {"autoplay", [&] { s().play.autoplaymode = machine::AutoplayMode::running; },
         [&] { s().play.autoplaymode = machine::AutoplayMode::off; }},
        {"a gamble", [&] { machine->gamble.pandouble->setVisible(true); },
         [&] { machine->gamble.pandouble->setVisible(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        openMenu();
        // Only during free spins are the about, pay table and payline buttons checked. The menu
        // must stay up, no view or side window opens, and Picture2 is shown.
        if (std::string(c.what) == "free spins") {
            ui->clickControl(ctl("about"));
            ui->clickControl(ctl("mnuviewpaytable"));
            ui->clickControl(ctl("viewpaylines"));
            EXPECT_TRUE(ctl("menupic").visible());
            EXPECT_FALSE(ctl("Btnreturn2game").visible());
            EXPECT_TRUE(ctl("Picture2").visible());
            EXPECT_FALSE(side->about.isopen());
            EXPECT_FALSE(side->pays.isopen());
        }
        platform.sounds.clear();
        // A press at a point the test expects to fall on the OPTIONS button.
        ui->post({Kind::MouseDown, "tornel", 7320 + 500, 6960 + 180 + 300});
        ui->doevents();
        // The press swaps the button for its pressed look but opens nothing and plays no sound.
        EXPECT_FALSE(ctl("btnoptions").visible());  // only the pressed look
        EXPECT_FALSE(side->options.isopen());
        EXPECT_TRUE(machine->tornel().enabled());
        EXPECT_TRUE(platform.sounds.empty());
        // The release brings the button back, even though the window stayed shut.
        ui->post({Kind::MouseUp, "tornel", 7320 + 500, 6960 + 180 + 300});
        ui->doevents();
        EXPECT_TRUE(ctl("btnoptions").visible());
        c.unset();
    }
    // With all three states cleared by the last case's unset, the same button opens the window.
    ui->clickControl(ctl("btnoptions"));
    EXPECT_TRUE(side->options.isopen());
}

TEST_F(MenuTest, TheLinkOpensThePageOrSaysWhyNot) {
    startWithWindows();
    side->about.show();
    toolkit::Window& about = side->about.window();
    ui->clickControl(about("cmdtornel"));
    // A successful open records the address and shows no message.
    EXPECT_EQ(platform.urls, std::vector<std::string>{"https://tornelslots.github.io/"});
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.pointer, toolkit::Pointer::Default);

    // Makes the next open fail with error code 3. The message then ends with two CRLFs and the
    // code, and the pointer is back to default afterwards.
    platform.urlOpens = false;
    platform.urlError = 3;
    ui->clickControl(about("cmdtornel"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "error Opening Link to https://tornelslots.github.io/\r\n\r\n3");
    EXPECT_EQ(platform.messages[0].title, "ExecuteLink");
    EXPECT_EQ(platform.pointer, toolkit::Pointer::Default);
    // A failed link leaves the about box open.
    EXPECT_TRUE(side->about.isopen());
}

TEST_F(MenuTest, ThePaylineViewWaitsForARoundToEndButNotForTakeWin) {
    startWithWindows();
    struct Case {
        const char* what;
        std::function<void()> set;
        bool opens;
    };
    // A pressed round with no series count blocks the view. The same round with freespinsplayed at
    // 10 is treated as waiting for take win, so the view opens.
    const Case cases[] = {
        {"a round playing on (a jackpot, a board)", [&] { machine->c.round.press(); }, false},
        {"a series' total waiting for take win",
         [&] {
             machine->c.round.press();
             s().free.freespinsplayed = 10;
         },
         true},
        {"no round", [] {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        openMenu();
        ui->clickControl(ctl("viewpaylines"));
        // When the view opens, its return button shows; when it is refused, Picture2 shows
        // instead.
        EXPECT_EQ(ctl("Btnreturn2game").visible(), c.opens);
        EXPECT_EQ(ctl("Picture2").visible(), !c.opens);
        if (c.opens) ui->clickControl(ctl("Btnreturn2game"));
        // Cancelled and reset after every case, because the cases share one machine.
        machine->c.round.cancel();
        s().free.freespinsplayed = 0;
    }
}

TEST_F(MenuTest, ExitAndPaylineViewerButtons) {
    auto& m = startWithWindows();
    openMenu();
    // Opening the payline view hides the menu panel.
    ui->clickControl(ctl("viewpaylines"));
    EXPECT_FALSE(ctl("menupic").visible());
    openMenu();
    // Set just before exit, so the stored "1234" proves the exit saved the current state.
    s().bank = 1234;
    ui->clickControl(ctl("xit"));
    EXPECT_TRUE(m.ended());
    EXPECT_EQ(stored("tornelslot", "player1", "bank"), "1234");
    EXPECT_EQ(platform.restoreRequests, 2);  // the unload's close request runs it once more
}

TEST_F(MenuTest, EverySidePictureIsInTheBankAtItsControlsSize) {
    startWithWindows();
    // Every picture on a window or control must exist in the picture bank, and each control's
    // picture must match the control's size in twips. A window without a picture skips only its
    // own check.
    auto check = [](const toolkit::Window& w) {
        SCOPED_TRACE(w.name());
        if (!w.picture().empty()) {
            EXPECT_NE(assets::findPicture(w.picture().key()), nullptr);
        }
        for (const toolkit::Control* c : w.controls()) {
            if (c->picture().empty()) continue;
            const assets::PictureInfo* p = assets::findPicture(c->picture().key());
            // An ASSERT inside the lambda returns from the lambda only. A missing picture
            // therefore stops the checks for the rest of that window's controls.
            ASSERT_NE(p, nullptr) << c->id();
            EXPECT_EQ(p->widthTwips, c->width()) << c->id();
            EXPECT_EQ(p->heightTwips, c->height()) << c->id();
        }
    };
    check(machine->tornel());  // the menu's buttons
    side->about.show();
    check(side->about.window());
    // The about box is closed before the pay table is shown, so each window is checked alone.
    side->about.cmdOK();
    side->pays.show();
    check(side->pays.window());
}

TEST_F(MenuTest, SideWindowsOpenOnTheGameWhereverItStands) {
    startWithWindows();
    struct Case {
        const char* where;
        toolkit::Size screen;
        int gameLeft, gameTop;
        toolkit::Rect options, about, pays;  // left and top expected, in twips
    };
    // The game is 12300 x 9030 twips; options 8580 x 5745, about 5730 x 1845, the pay table
    // 7470 x 8850 (its picture and the return below it).
    const Case cases[] = {
        {"at the corner", {1024, 768}, 0, 0, {930, 1305}, {3285, 3592}, {2415, 90}},
        {"moved 940 px right",
         {1920, 1080},
         14100,
         1500,
         {15030, 2805},
         {17385, 5092},
         {16515, 1590}},
        {"half off the screen", {1024, 768}, 6000, 4000, {6780, 5305}, {9285, 7592}, {7890, 2670}},
    };
    // At 15 twips a pixel (940 px is 14100), the about box and pay table are centred on the game:
    // (12300-5730)/2 = 3285 and (9030-1845)/2 = 3592. The options window sits at an offset of 930,
    // 1305 from the game. In the third case the 1024 x 768 screen is 15360 x 11520 twips, so the
    // pay table is pulled back to 15360-7470 = 7890 and 11520-8850 = 2670, and the options window
    // to 15360-8580 = 6780.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        platform.mode = c.screen;
        machine->tornel().move(c.gameLeft, c.gameTop);
        ui->runFor(300);  // the OPTIONS button back from its pressed look
        // Only left and top are compared.
        auto placed = [](const toolkit::Window& w) { return toolkit::Rect{w.left(), w.top()}; };
        ui->clickControl(ctl("btnoptions"));
        ASSERT_TRUE(side->options.isopen());
        EXPECT_EQ(placed(side->options.window()), c.options);
        side->options.okplayer();
        side->about.show();
        EXPECT_EQ(placed(side->about.window()), c.about);
        side->about.cmdOK();
        side->pays.show();
        EXPECT_EQ(placed(side->pays.window()), c.pays);
        side->pays.unloadpays();
    }
}

}  // namespace
}  // namespace tornel::testing
