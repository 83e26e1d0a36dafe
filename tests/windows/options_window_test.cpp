// The options window: opening, slots, names, deletion, settings and the screen-size buttons.
#include "support/windows_fixture.h"

namespace tornel::testing {
namespace {

using toolkit::MsgAnswer;
using toolkit::MsgButtons;
using toolkit::MsgIcon;

// Adds helpers that read and write a slot's record under the section "player" plus the slot
// number.
class OptionsWindowTest : public WindowsTest {
protected:
    // Writes under the app tornelslot unless another app is given, as for the shared grand meter.
    void storeSlot(int slot, const std::string& key, const std::string& value,
                   const char* app = "tornelslot") {
        platform.store.set(app, "player" + std::to_string(slot), key, value);
    }
    // Gives no value when the key was never stored, so an unwritten key can be told apart from an
    // empty one.
    std::optional<std::string> storedOf(int slot, const std::string& key) {
        return stored("tornelslot", "player" + std::to_string(slot), key);
    }
    std::string text(const std::string& name, int index = 0) { return opt(name, index).caption(); }
    // Requires both that the options object reports closed and that no window of that name is
    // left.
    bool closed() const { return !side->options.isopen() && !ui->findWindow("frmtorneloptions"); }
};

TEST_F(OptionsWindowTest, OpeningSavesLabelsEverySlotAndSelectsTheCurrentOne) {
    // Only slots 1 and 6 have names in the store, so the other four slots show as vacant.
    storeSlot(1, "currentplayer", "first");
    storeSlot(6, "currentplayer", "last one");
    startWithWindows();
    // Slot 3 in play, its record not saved yet.
    s().playerslot = "3";
    s().currentplayer = "Zoë";
    s().games = 8;
    s().wager = 80;
    s().total = 65;
    s().bank = 4321;
    s().reelspeed = 8;
    s().machinepay = 2;
    s().winroll = 1;
    s().soundonoff = -1;
    openOptions();

    EXPECT_FALSE(machine->tornel().enabled());
    // The opening writes the current slot's record before the buttons are labelled.
    EXPECT_EQ(storedOf(3, "bank"), "4321");  // saved before it is shown again
    // Names are shown in upper case, non-ASCII letters included; slots without a stored name read
    // "Vacant".
    const char* captions[] = {"FIRST", "Vacant", "ZOË", "Vacant", "Vacant", "LAST ONE"};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(text("machine", k), captions[k - 1]) << k;
        // Only the current slot's button is selected.
        EXPECT_EQ(opt("machine", k).value(), k == 3) << k;
    }
    EXPECT_EQ(s().currentplayer, "Zoë");
    EXPECT_EQ(s().bank, 4321);
    EXPECT_EQ(machine->tornel().caption(), "Current Player       ZOË");
    EXPECT_EQ(text("lblcurrentplayer"), "Current Player    ZOË");
    EXPECT_EQ(text("lblgames"), "Games Played            8");
    // 65 returned out of 80 wagered is 81.25%, shown as 81.
    EXPECT_EQ(text("lblreturned"), "Returned To Player     % 81");
    // A reelspeed of 8 selects speed button 3, and the label shows that button number plus one.
    EXPECT_TRUE(opt("setspeed", 3).value());
    EXPECT_EQ(text("speedlab"), "Current Speed =   4");
    EXPECT_TRUE(opt("Amtpayout", 2).value());
    EXPECT_TRUE(opt("sounds", 1).value());
    EXPECT_TRUE(opt("wincounter", 1).value());
    // The opening gives the chosen button its caption after the slot's choice set it.
    EXPECT_EQ(text("wincounter", 1), " ON ");
    EXPECT_EQ(text("wincounter", 2), "");
    // Indexed controls start at 0, and the index is part of the id.
    EXPECT_EQ(opt("setspeed", 0).id(), "setspeed(0)");
}

TEST_F(OptionsWindowTest, ANeverUsedSlotIsVacantAndKeepsWhatTheGameCarriesOver) {
    storeSlot(1, "currentplayer", "ann");
    storeSlot(1, "bank", "700");
    storeSlot(1, "games", "4");
    storeSlot(1, "wager", "100");
    storeSlot(1, "reelspeed", "10");
    storeSlot(1, "machinepay", "3");
    storeSlot(1, "soundonoff", "-1");
    storeSlot(1, "howmanyspins", "5");
    storeSlot(1, "grandwon", "2");
    // Stored under the shared app. 2000050 is shown on the meter as "$ 20000.5", that is divided
    // by 100.
    storeSlot(1, "grand", "2000050", "allslot");
    startWithWindows();
    openOptions();
    // Slot 5 has no stored record at all.
    ui->clickControl(opt("machine", 5));

    EXPECT_EQ(s().playerslot, "5");
    EXPECT_EQ(text("machine", 5), "Vacant");
    EXPECT_EQ(s().currentplayer, "");
    EXPECT_EQ(ctl("PANELBANK").caption(), "0");
    EXPECT_EQ(ctl("Lblcredit").caption(), "$ 0");
    EXPECT_EQ(machine->tornel().caption(), "Current Player       ");
    EXPECT_EQ(text("lblcurrentplayer"), "Current Player    ");
    EXPECT_EQ(text("lblgames"), "Games Played          ");
    EXPECT_EQ(text("lblreturned"), "Returned To Player ");
    EXPECT_EQ(text("lblfreespins"), "Freespins Won     ");
    // A vacant slot selects payout button 0 and speed button 0, which give machinepay 5 and
    // reelspeed 1.
    EXPECT_TRUE(opt("Amtpayout", 0).value());
    EXPECT_TRUE(opt("setspeed", 0).value());
    EXPECT_EQ(s().machinepay, 5);
    EXPECT_EQ(s().reelspeed, 1);
    // Carried over from slot 1, and shown on the meters.
    EXPECT_EQ(s().howmanyspins, 5);
    EXPECT_EQ(s().grandwon, 2);
    EXPECT_EQ(s().soundonoff, -1);
    EXPECT_EQ(ctl("lblgrand").caption(), "$ 20000.5");
    EXPECT_TRUE(opt("sounds", 1).value());
    // Slot 1 is untouched, and slot 5 is stored under its own section at the close.
    ui->clickControl(opt("btnokplayer"));
    EXPECT_EQ(storedOf(1, "bank"), "700");
    EXPECT_EQ(storedOf(5, "howmanyspins"), "5");
    EXPECT_EQ(storedOf(5, "currentplayer"), "");
}

TEST_F(OptionsWindowTest, TheSoundButtonsShowTheSettingOfTheSlotChosen) {
    storeSlot(1, "soundonoff", "-1");
    storeSlot(2, "currentplayer", "quiet");
    storeSlot(2, "soundonoff", "0");
    startWithWindows();
    openOptions();
    ASSERT_TRUE(opt("sounds", 1).value());
    // Slot 2 first, then back to slot 1, so each button is seen turning both on and off. Exactly
    // one of the pair is selected each time.
    for (auto [slot, on] : {std::pair{2, false}, std::pair{1, true}}) {
        SCOPED_TRACE(slot);
        ui->clickControl(opt("machine", slot));
        EXPECT_EQ(s().soundonoff, on ? -1 : 0);
        EXPECT_EQ(opt("sounds", 1).value(), on);
        EXPECT_EQ(opt("sounds", 2).value(), !on);
    }
}

TEST_F(OptionsWindowTest, NamesOfTwelveCharactersAreTakenAndLongerOrEmptyOnesRefused) {
    struct Case {
        const char* typed;
        const char* refusal;  // nullptr: accepted
        const char* shown;
    };
    // The cases run in order, so after a refusal the label still shows the last accepted name. The
    // limit counts characters, not bytes: 12 characters pass and 13 are refused. An empty entry is
    // refused, but three spaces are taken.
    const Case cases[] = {
        {"twelve chars", nullptr, "TWELVE CHARS"},
        {"Zoë Ångström", nullptr, "ZOË ÅNGSTRÖM"},  // 12 characters in 14 bytes
        {"thirteen char", "Name Too Long", "ZOË ÅNGSTRÖM"},
        {"Zoë Ångströms", "Name Too Long", "ZOË ÅNGSTRÖM"},
        {"", "Nothing Entered", "ZOË ÅNGSTRÖM"},
        {"   ", nullptr, "   "},
    };
    startWithWindows();
    toolkit::Window& w = openOptions();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        // Kept so a refusal can be shown to leave the name as it was.
        std::string before = s().currentplayer;
        platform.messages.clear();
        typeLine(w, c.typed);
        // The name box is emptied after every attempt, whether the name was accepted or refused.
        EXPECT_EQ(text("player1"), "");
        // The name entry writes this label with two spaces, where the opening writes four.
        EXPECT_EQ(text("lblcurrentplayer"), std::string("Current Player  ") + c.shown);
        if (c.refusal) {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0].text, c.refusal);
            EXPECT_EQ(platform.messages[0].title, "Slots_tornel");
            EXPECT_EQ(platform.messages[0].icon, MsgIcon::Information);
            EXPECT_EQ(s().currentplayer, before);
        } else {
            EXPECT_TRUE(platform.messages.empty());
            EXPECT_EQ(s().currentplayer, c.typed);
            // Slot 1 is the slot in use after a plain start, and the name is stored there without
            // waiting for the window to close.
            EXPECT_EQ(storedOf(1, "currentplayer"), c.typed);  // saved at once
            EXPECT_EQ(text("machine", 1), c.shown);
            EXPECT_EQ(machine->tornel().caption(), std::string("Current Player       ") + c.shown);
        }
    }
}

TEST_F(OptionsWindowTest, BackspaceTakesOffAWholeCharacter) {
    startWithWindows();
    toolkit::Window& w = openOptions();
    ui->pressKey(w, 'a', "a");
    // The key code is the UTF-8 lead byte and the text is two bytes long. A single backspace must
    // remove both, so the result is "ab".
    ui->pressKey(w, 0xC3, "é");
    ui->pressKey(w, 8);
    ui->pressKey(w, 'b', "b");
    ui->pressKey(w, 13);
    EXPECT_EQ(s().currentplayer, "ab");
}

TEST_F(OptionsWindowTest, DeletionClearsOnlyWhenThePlayerSaysYes) {
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        SCOPED_TRACE(answer == MsgAnswer::Yes ? "yes" : "no");
        // Each pass starts from a fresh fixture and an empty store, then gets the same slot 1
        // record.
        fresh();
        platform.store = {};
        storeSlot(1, "currentplayer", "ann");
        storeSlot(1, "bank", "700");
        storeSlot(1, "games", "4");
        storeSlot(1, "wager", "40");
        storeSlot(1, "amountinvested", "1000");
        storeSlot(1, "jackpotbank", "300");
        storeSlot(1, "reelspeed", "4");
        startWithWindows();
        openOptions();
        platform.messages.clear();
        platform.answers = {answer};
        // Cleared so that shown() below sees only the lines caused by the deletion.
        trace.lines.clear();
        ui->clickControl(opt("Btndeletedetails"));

        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text,
                  "Are you sure you want to Delete Current Player's Details ?");
        // The question defaults to No, and the window closes whatever the answer is.
        EXPECT_EQ(platform.messages[0].buttons, MsgButtons::YesNoDefaultNo);
        EXPECT_EQ(platform.messages[0].icon, MsgIcon::Question);
        EXPECT_TRUE(closed());
        EXPECT_TRUE(machine->tornel().enabled());
        const bool yes = answer == MsgAnswer::Yes;
        // Bank and games are reset only on Yes, both in memory and in the store.
        EXPECT_EQ(s().bank, yes ? 0 : 700);
        EXPECT_EQ(storedOf(1, "bank"), yes ? "0" : "700");
        EXPECT_EQ(storedOf(1, "games"), yes ? "0" : "4");
        // The name, the speed and the jackpot money stay.
        EXPECT_EQ(storedOf(1, "currentplayer"), "ann");
        EXPECT_EQ(storedOf(1, "reelspeed"), "4");
        EXPECT_EQ(storedOf(1, "jackpotbank"), "300");
        // On Yes the panels are left blank rather than set to zero.
        EXPECT_EQ(ctl("PANELBANK").caption(), yes ? "" : "700");
        EXPECT_EQ(ctl("Lblcredit").caption(), yes ? "" : "$ 7");
        // Matches a caption line for the label with exactly this text, because the closing quote
        // is part of the search.
        auto shown = [&](const char* label, const char* text) {
            return std::any_of(trace.lines.begin(), trace.lines.end(), [&](const std::string& l) {
                return l.find(std::string("\"control\":\"") + label + "\",\"text\":\"" + text +
                              "\"") != std::string::npos;
            });
        };
        EXPECT_EQ(shown("lblwinlose", "Winning/Losing -300"), yes);
        EXPECT_EQ(shown("lblreturned", "Returned To Player     % "), yes);
        EXPECT_EQ(shown("lblgrandwon", "Grand Jackpots Won     "), yes);
    }
}

TEST_F(OptionsWindowTest, SettingButtonsSetTheRecordAndThePlayUsesThem) {
    startWithWindows();
    openOptions();
    struct Speed {
        int button;
        std::int16_t reelspeed;
    };
    // Speed buttons 0 to 4 set reelspeeds 1, 2, 4, 8 and 10. The label shows the button number
    // plus one.
    for (auto c : {Speed{2, 4}, Speed{4, 10}, Speed{1, 2}, Speed{3, 8}, Speed{0, 1}}) {
        ui->clickControl(opt("setspeed", c.button));
        EXPECT_EQ(s().reelspeed, c.reelspeed);
        EXPECT_EQ(text("speedlab"), "Current Speed =   " + std::to_string(c.button + 1));
    }
    // Speed 2 is picked last, so 4 is the value stored at the close.
    ui->clickControl(opt("setspeed", 2));
    ui->clickControl(opt("Amtpayout", 2));
    EXPECT_EQ(s().machinepay, 2);
    ui->clickControl(opt("wincounter", 1));
    EXPECT_EQ(s().winroll, 1);
    EXPECT_EQ(text("wincounter", 1), " ON");
    // Choosing OFF writes its own caption and blanks the ON button's caption.
    ui->clickControl(opt("wincounter", 2));
    EXPECT_EQ(s().winroll, 0);
    EXPECT_EQ(text("wincounter", 2), " OFF");
    EXPECT_EQ(text("wincounter", 1), "");
    // A slot with no stored record starts with sound off.
    ASSERT_EQ(s().soundonoff, 0);
    ui->clickControl(opt("sounds", 1));
    EXPECT_EQ(s().soundonoff, -1);
    ui->clickControl(opt("btnokplayer"));

    EXPECT_TRUE(closed());
    EXPECT_EQ(storedOf(1, "reelspeed"), "4");
    EXPECT_EQ(storedOf(1, "machinepay"), "2");
    EXPECT_EQ(storedOf(1, "soundonoff"), "-1");
    // Sound is heard now: a note's click.
    platform.sounds.clear();
    ui->clickControl(ctl("notes"));
    // With sound turned on at the close, a note click now plays its sound.
    EXPECT_EQ(soundNames(), std::vector<std::string>{"RESOURCE_ID_130"});
}

TEST_F(OptionsWindowTest, ScreenSizeButtonsOnEightHundredAndWiderScreens) {
    struct Case {
        int width, height;
        bool already;
    };
    // Only the 1024 x 768 screen is switched. A screen 800 wide or 600 high gets the "Already"
    // message instead.
    for (auto c : {Case{1024, 768, false}, Case{800, 600, true}, Case{800, 480, true},
                   Case{1280, 600, true}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        fresh();
        // Both the desktop's own screen size and the current mode start at the case's size.
        platform.screen = platform.mode = {c.width, c.height};
        platform.messages.clear();
        startWithWindows();
        // Moved away from the corner, so the switch can be seen to put the game at 0, 0 while a
        // refusal leaves it where it was.
        machine->tornel().move(300, 450);
        openOptions();
        s().bank = 55;
        ui->clickControl(opt("cmdlargescreen"));
        EXPECT_TRUE(closed());
        EXPECT_TRUE(machine->tornel().enabled());
        EXPECT_EQ(storedOf(1, "bank"), "55");  // the closing saved the record
        if (c.already) {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0].text, "Already 800 X 600 resolution !!\r");
            EXPECT_EQ(platform.mode.width, c.width);
            EXPECT_EQ(machine->tornel().left(), 300);
        } else {
            EXPECT_TRUE(platform.messages.empty());
            EXPECT_EQ(platform.mode.width, 800);
            EXPECT_EQ(platform.mode.height, 600);
            EXPECT_EQ(machine->tornel().left(), 0);
            EXPECT_EQ(machine->tornel().top(), 0);
        }
        // Back to the desktop's own mode, asked even when nothing was switched.
        int before = platform.restoreRequests;
        openOptions();
        ui->clickControl(opt("cmdorigonal"));
        // Each click on the original-size button asks for exactly one restore, and the mode ends
        // up at the desktop's own width.
        EXPECT_EQ(platform.restoreRequests, before + 1);
        EXPECT_EQ(platform.mode.width, c.width);
        EXPECT_TRUE(closed());
    }
}

TEST_F(OptionsWindowTest, TheCloseBoxRunsTheClosingSequence) {
    startWithWindows();
    // Set before opening so the opening and the closing sequence can be seen to change them.
    ctl("doublebutton").setEnabled(true);
    ctl("flasher", 4).setVisible(true);
    openOptions();
    // The opening disables the gamble button.
    EXPECT_FALSE(ctl("doublebutton").enabled());
    s().bank = 99;
    ui->post({toolkit::InputEvent::Kind::Close, "frmtorneloptions"});
    ui->doevents();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(machine->tornel().enabled());
    // The close box runs the same closing sequence as OK: the flasher is hidden, the main window
    // is enabled and the record is saved.
    EXPECT_FALSE(ctl("flasher", 4).visible());
    EXPECT_EQ(storedOf(1, "bank"), "99");
}

TEST_F(OptionsWindowTest, CoinsCountingUpAreShownWholeBeforeTheSlotChanges) {
    startWithWindows();
    // Starts a coin count-up that the tmrcoins timer advances over time.
    ui->clickControl(ctl("coinsin"));
    ui->runFor(500);
    ASSERT_GT(s().bet.coinpending, 0);
    openOptions();
    // Opening the window finishes the count at once: nothing stays pending, the timer is stopped
    // and the full bank is shown.
    EXPECT_EQ(s().bet.coinpending, 0);
    EXPECT_FALSE(timer("tmrcoins").enabled());
    EXPECT_EQ(ctl("PANELBANK").caption(), "350");
    // Slot 2 has no record, and after three seconds the panel still shows its 0, so no leftover
    // count from slot 1 raises it.
    ui->clickControl(opt("machine", 2));
    ui->runFor(3000);
    EXPECT_EQ(ctl("PANELBANK").caption(), "0");  // slot 2's credit, never less
    EXPECT_EQ(storedOf(1, "bank"), "350");
}

TEST_F(OptionsWindowTest, TheScreenSizeNoteIsATextBoxThatKeepsItsText) {
    startWithWindows();
    toolkit::Window& w = openOptions();
    toolkit::Control& note = opt("Text1");
    EXPECT_EQ(note.kind(), toolkit::ControlKind::TextBox);
    EXPECT_EQ(note.caption(), "Note :- Some machines \r\nmay not support this \r\noption.\r\n");
    // Red text on a yellow background, set apart from the name box's white background.
    EXPECT_EQ(note.backColour(), (toolkit::Colour{255, 255, 0}));
    EXPECT_EQ(note.foreColour(), (toolkit::Colour{255, 0, 0}));
    EXPECT_EQ(opt("player1").backColour(), (toolkit::Colour{255, 255, 255}));
    // A click on it leaves the keyboard with the name box, and nothing can be typed into it.
    ui->clickControl(note);
    EXPECT_EQ(w.focus(), &opt("player1"));
    // Typing and backspace on the note are ignored, so its text is unchanged.
    note.typeText("x");
    note.typeBackspace();
    EXPECT_EQ(note.caption(), "Note :- Some machines \r\nmay not support this \r\noption.\r\n");
    // A key pressed on the window goes to the name box, which has the focus.
    ui->pressKey(w, 'a', "a");
    EXPECT_EQ(opt("player1").caption(), "a");
}

}  // namespace
}  // namespace tornel::testing
