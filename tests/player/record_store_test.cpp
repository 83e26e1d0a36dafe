// The player record in the settings store: reading, switching slots, saving and clearing.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "support/spin_fixture.h"

namespace tornel::testing {
namespace {

using RecordStoreTest = MachineTest;

// Slot text picks the settings section: only the cases "1" and "6" get a numbered section here,
// and "0", "7", empty and two-digit text all fall back to the plain "player" section.
TEST_F(RecordStoreTest, SectionFollowsTheSlotText) {
    auto& m = start();
    struct Case {
        const char* slot;
        const char* section;
    };
    // The cases sit on and just past the edges: 1 and 6 are kept, while 0 and 7 are one step
    // outside, and "12" checks that a longer number is not cut to its first digit.
    for (auto c : {Case{"1", "player1"}, Case{"6", "player6"}, Case{"0", "player"},
                   Case{"7", "player"}, Case{"", "player"}, Case{"12", "player"}}) {
        s().playerslot = c.slot;
        EXPECT_EQ(m.record.sectionof(), c.section) << c.slot;
    }
}

// Each case starts the game on a store holding one key and checks both the value used and whether
// exactly one report line was written.
TEST_F(RecordStoreTest, DamagedValuesTakeTheirDefaultAndAreReported) {
    struct Case {
        const char* key;
        const char* text;
        std::int64_t value;  // after start-up
        bool damaged;
    };
    // 16-bit grandwon, 32-bit bank; settings take only the values the options window offers.
    const Case cases[] = {
        {"grandwon", "32767", 32767, false},
        {"grandwon", "40000", 0, true},
        {"grandwon", "-1", 0, true},
        {"grandwon", "", 0, true},
        {"grandwon", "1e3", 0, true},
        {"grandwon", "12abc", 0, true},
        {"grandwon", "0x10", 0, true},
        {"grandwon", "--1", 0, true},
        {"bank", "2147483647", 2147483647, false},
        {"bank", "0", 0, false},
        {"bank", "-500", 0, true},
        {"bank", "2147483648", 0, true},
        {"bank", "99999999999999999999999", 0, true},
        {"bank", "3.5", 0, true},
        {"minor", "-1", 0, true},
        {"machinepay", "3", 3, false},
        {"machinepay", "0", 5, false},
        {"machinepay", "1", 5, true},
        {"reelspeed", "10", 10, false},
        {"reelspeed", "30000", 1, true},
        {"soundonoff", "-1", -1, false},
        {"soundonoff", "1", 0, true},
        {"winroll", "2", 0, true},
    };
    // Maps a case key to the field it loads; any key not named, here "grandwon", falls through to
    // the last return.
    auto valueOf = [](const machine::GameState& s, std::string_view key) -> std::int64_t {
        if (key == "bank") return s.bank;
        if (key == "minor") return s.minor;
        if (key == "machinepay") return s.machinepay;
        if (key == "reelspeed") return s.reelspeed;
        if (key == "soundonoff") return s.soundonoff;
        if (key == "winroll") return s.winroll;
        return s.grandwon;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.text);
        // A fresh store per case, so the only value read from disk is the one under test and the
        // rest take their defaults.
        platform.store = {};
        // Of the keys tested, only minor lives under allslot; all the others are stored under
        // tornelslot.
        platform.store.set(std::string(c.key) == "minor" ? "allslot" : "tornelslot", "player1",
                           c.key, c.text);
        ::testing::internal::CaptureStderr();
        auto& m = start();
        std::string err = ::testing::internal::GetCapturedStderr();
        // Defaults and replacements are checked here too: machinepay "0" reads as 5 with no report
        // while "1" is damaged and becomes 5, and reelspeed 30000 becomes 1.
        EXPECT_EQ(valueOf(m.s(), c.key), c.value);
        if (c.damaged) {
            // One newline means one report line per damaged value, and it names the key and the
            // section it came from.
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_NE(err.find(std::string("stored ") + c.key + " of player1"), std::string::npos)
                << err;
        } else {
            // A value in range must leave stderr fully empty, not just free of the key's name.
            EXPECT_EQ(err, "");
        }
    }
}

// Every damaged value of the slot opened is named in one message, with the value used instead,
// and each damaged file is kept aside before a save replaces it.
TEST_F(RecordStoreTest, DamagedValuesAreNamedInOneMessageAndTheirFilesKept) {
    struct Case {
        const char* label;
        // The triples go into player1, or into player4 when the case switches slot, so start-up
        // itself reads nothing damaged.
        std::vector<std::array<const char*, 3>> stored;  // app, key, text in player1 (or player4)
        std::vector<std::string> said;                   // lines of the message
        std::vector<std::string> kept;
        // When set, the damage shows only after switchslot(4), which checks the report for a slot
        // opened after start-up.
        bool switchToFour = false;
    };
    const Case cases[] = {
        {"a clean record", {{"tornelslot", "bank", "2500"}, {"allslot", "minor", "2100"}}, {}, {}},
        {"both files",
         {{"tornelslot", "bank", "-500"},
          {"tornelslot", "grandwon", "40000"},
          {"tornelslot", "soundonoff", "1"},
          {"tornelslot", "waitingwin", "x"},
          {"tornelslot", "currentplayer", "Bartholomew the Great"},
          {"allslot", "minor", "-1"}},
         {"Some values stored for player 1 are damaged. These are used instead:",
          "  credit $ 0 (stored: \"-500\")", "  grand jackpots won 0 (stored: \"40000\")",
          "  sound off (stored: \"1\")", "  minor jackpot $ 0 (stored: \"-1\")",
          "  name \"Bartholomew \" (the stored one is longer than 12 characters)",
          "  win waiting to be paid $ 0 (stored: \"x\")",
          "The damaged file is kept as tornelslot.ini.damaged.",
          "The damaged file is kept as allslot.ini.damaged."},
         {"tornelslot.ini.damaged", "allslot.ini.damaged"}},
        {"a slot opened later",
         {{"tornelslot", "reelspeed", "7"}, {"tornelslot", "wager", "3.5"}},
         {"Some values stored for player 4 are damaged. These are used instead:",
          "  reel speed 1 (stored: \"7\")", "  total wagered $ 0 (stored: \"3.5\")",
          "The damaged file is kept as tornelslot.ini.damaged."},
         {"tornelslot.ini.damaged"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Store, messages and trace are cleared so every count and index below belongs to this
        // case alone.
        platform.store = {};
        platform.messages.clear();
        trace.lines.clear();
        for (const auto& [app, key, text] : c.stored)
            platform.store.set(app, c.switchToFour ? "player4" : "player1", key, text);
        ::testing::internal::CaptureStderr();
        auto& m = start();
        // Before the switch player1 is empty, so start-up must raise no message; the single
        // message checked below comes from switchslot(4).
        if (c.switchToFour) {
            EXPECT_TRUE(platform.messages.empty());
            m.record.switchslot(4);
        }
        ::testing::internal::GetCapturedStderr();
        // Compared as a vector, so the kept files must come in order: tornelslot's copy before
        // allslot's.
        EXPECT_EQ(platform.store.keptAside(), c.kept);
        // A clean record expects no message at all, and the remaining checks do not apply to it.
        if (c.said.empty()) {
            EXPECT_TRUE(platform.messages.empty());
            continue;
        }
        // All damaged values of both files arrive in one message, not one message per file or per
        // value.
        ASSERT_EQ(platform.messages.size(), 1u);
        std::string said;
        for (const std::string& line : c.said) said += line + "\n";
        said.pop_back();
        // The lines in the order the record is read.
        std::vector<std::string> got, want = c.said;
        std::string text = platform.messages[0].text;
        // Splits the message on newlines. std::min turns a missing newline (npos) into the text's
        // end, and because the loop runs while at <= size, "a\nb" gives "a" and "b", while a
        // trailing newline would add an empty line and fail the compare.
        for (std::size_t at = 0; at <= text.size();) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            got.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        // Both lists are sorted, so the compare checks the set of lines, duplicates included, and
        // not their order.
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << text;
        EXPECT_EQ(platform.messages[0].icon, toolkit::MsgIcon::Exclamation);
        // At the start the window behind the message already shows the record.
        if (!c.switchToFour) {
            // Returns the index of the first trace line containing the part, or the trace's size
            // when none does.
            const auto first = [&](const std::string& part) {
                return std::find_if(trace.lines.begin(), trace.lines.end(),
                                    [&](const std::string& l) {
                                        return l.find(part) != std::string::npos;
                                    }) -
                       trace.lines.begin();
            };
            // The message box must appear in the trace, and the minor jackpot label must be
            // written before it, so the main window is filled in when the message shows.
            const auto told = first("\"ev\":\"msgbox\"");
            EXPECT_LT(told, std::ssize(trace.lines));
            EXPECT_LT(first("\"control\":\"lblminor\""), told);
        }
    }
}

TEST_F(RecordStoreTest, ARecordThatCannotBeReadIsReportedAtTheStart) {
    const std::string why = "/somewhere/tornelslot.ini cannot be read (a folder has its name)";
    // This bank value sits in a file marked unreadable, so start-up never sees it and uses the
    // default instead.
    platform.store.set("tornelslot", "player1", "bank", "900");  // not seen: it cannot be read
    platform.store.setUnreadable("tornelslot", why);
    // allslot can still be read, so its damaged grand value is reported in the same message as the
    // unreadable file.
    platform.store.set("allslot", "player1", "grand", "-3");
    ::testing::internal::CaptureStderr();
    start();
    const std::string err = ::testing::internal::GetCapturedStderr();
    // stderr gets the same reason on one line, prefixed "tornelslots: ".
    EXPECT_NE(err.find("tornelslots: " + why + "; the game starts without it\n"), std::string::npos)
        << err;
    ASSERT_EQ(platform.messages.size(), 1u);  // one message for all that is wrong
    const std::string& text = platform.messages[0].text;
    // find returning 0 requires the message to begin with the unreadable-file text, ahead of any
    // damaged-value lines.
    EXPECT_EQ(text.find("Your player records: " + why +
                        ".\nThe game starts without what cannot be read, and saves nothing"),
              0u)
        << text;
    EXPECT_NE(text.find("grand jackpot $ 0 (stored: \"-3\")"), std::string::npos) << text;
}

// A stored credit of -500 is damaged and read as 0, so neither the panel nor the dollar label ever
// shows a minus sign.
TEST_F(RecordStoreTest, ANegativeCreditIsNeverShown) {
    platform.store.set("tornelslot", "player1", "bank", "-500");
    ::testing::internal::CaptureStderr();
    start();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ctl("PANELBANK").caption(), "0");
    EXPECT_EQ(ctl("Lblcredit").caption(), "$ 0");
}

TEST_F(RecordStoreTest, LongStoredNamesAreCutToTwelveCharacters) {
    struct Case {
        std::string stored;
        std::string name;
    };
    // The fourth case has 13 two-byte UTF-8 characters, 26 bytes in all; the cut keeps 12
    // characters, 24 bytes, so no character is split.
    const Case cases[] = {
        {"Ann", "Ann"},
        {"exactlytwelv", "exactlytwelv"},
        {std::string(22000, 'x'), std::string(12, 'x')},
        // Thirteen two-byte characters: cut after the twelfth, never inside one.
        {"\u00c4\u00d6\u00dc\u00e4\u00f6\u00fc\u00df\u00e9\u00e8\u00ea\u00eb\u00ef\u00ee",
         "\u00c4\u00d6\u00dc\u00e4\u00f6\u00fc\u00df\u00e9\u00e8\u00ea\u00eb\u00ef"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform.store = {};
        platform.store.set("tornelslot", "player1", "currentplayer", c.stored);
        ::testing::internal::CaptureStderr();
        auto& m = start();
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(m.s().currentplayer, c.name);
        // The window caption carries the cut name after a fixed padded prefix.
        EXPECT_EQ(m.tornel().caption(), "Current Player       " + c.name);
        // Cutting a name counts as damage and writes to stderr, and a name kept whole writes
        // nothing.
        EXPECT_EQ(err.empty(), c.stored == c.name) << err;
    }
}

TEST_F(RecordStoreTest, SaveWritesAllEighteenValuesAndReadsBackTheSame) {
    auto& m = start();
    // The slot is set before saving, so every key is written under player3.
    s().playerslot = "3";
    // Leading spaces and the characters = [ ] ; # mean something in INI syntax; the save must
    // store them as given, as checked below.
    s().currentplayer = "  a=b [c] ;#";
    s().bank = 123456;
    s().games = 7;
    s().wager = 175;
    s().total = 90;
    s().amountinvested = 5350;
    s().jackpotbank = 25000;
    s().howmanyspins = 2;
    s().grandwon = 1;
    s().majorwon = 2;
    s().minorwon = 3;
    s().grand = 500123;
    s().major = 10050;
    s().minor = 2500;
    s().soundonoff = -1;
    s().winroll = 1;
    s().reelspeed = 8;
    s().machinepay = 2;
    int commits = platform.store.commitCount();
    m.record.saverecord();
    // The whole record is written with one commit, not one commit per key.
    EXPECT_EQ(platform.store.commitCount(), commits + 1);  // one save for the whole record
    // 18 is the name plus the 17 numbers set above, each written once.
    EXPECT_EQ(traced("store").size(), 18u);
    EXPECT_EQ(stored("tornelslot", "player3", "bank"), "123456");
    EXPECT_EQ(stored("tornelslot", "player3", "soundonoff"), "-1");
    EXPECT_EQ(stored("allslot", "player3", "grand"), "500123");
    EXPECT_EQ(stored("tornelslot", "player3", "currentplayer"), "  a=b [c] ;#");
    // Jackpot meters go to allslot and the player's own values to tornelslot, and the credit never
    // appears in allslot.
    EXPECT_FALSE(stored("allslot", "player3", "bank"));

    machine::GameState saved = s();
    // The state is blanked, so every value that matches below must have been read back from the
    // store.
    s() = {};
    m.record.switchslot(3);
    EXPECT_EQ(s().currentplayer, saved.currentplayer);
    // There are two lists because each braced list needs a single pair type, so the fields are
    // grouped by their type.
    for (auto [got, want] : {std::pair{s().bank, saved.bank},
                             {s().games, saved.games},
                             {s().wager, saved.wager},
                             {s().total, saved.total},
                             {s().amountinvested, saved.amountinvested},
                             {s().jackpotbank, saved.jackpotbank},
                             {s().grand, saved.grand},
                             {s().major, saved.major},
                             {s().minor, saved.minor}})
        EXPECT_EQ(got, want);
    for (auto [got, want] : {std::pair{s().howmanyspins, saved.howmanyspins},
                             {s().grandwon, saved.grandwon},
                             {s().majorwon, saved.majorwon},
                             {s().minorwon, saved.minorwon},
                             {s().soundonoff, saved.soundonoff},
                             {s().winroll, saved.winroll},
                             {s().reelspeed, saved.reelspeed},
                             {s().machinepay, saved.machinepay}})
        EXPECT_EQ(got, want);
}

TEST_F(RecordStoreTest, SwitchingToAnUnsavedSlotKeepsTheCarriedValues) {
    platform.store.set("tornelslot", "player1", "currentplayer", "Ann");
    for (auto [key, v] : {std::pair{"bank", "500"},
                          {"howmanyspins", "4"},
                          {"soundonoff", "-1"},
                          {"grandwon", "1"},
                          {"jackpotbank", "700"},
                          {"reelspeed", "4"},
                          {"winroll", "1"},
                          {"machinepay", "3"},
                          {"games", "9"}})
        platform.store.set("tornelslot", "player1", key, v);
    platform.store.set("allslot", "player1", "grand", "600000");
    auto& m = start();
    // Slot 5 has nothing stored, so its per-player values take their defaults: credit 0,
    // machinepay 5, reelspeed 1.
    m.record.switchslot(5);
    EXPECT_EQ(s().playerslot, "5");
    EXPECT_EQ(s().currentplayer, "");
    EXPECT_EQ(s().bank, 0);
    EXPECT_EQ(s().games, 0);
    EXPECT_EQ(s().machinepay, 5);
    EXPECT_EQ(s().winroll, 0);
    EXPECT_EQ(s().reelspeed, 1);
    // Carried over from the slot before, and stored under the new slot at the next save.
    EXPECT_EQ(s().howmanyspins, 4);
    EXPECT_EQ(s().soundonoff, -1);
    EXPECT_EQ(s().grandwon, 1);
    EXPECT_EQ(s().jackpotbank, 700);
    EXPECT_EQ(s().grand, 600000);
}

TEST_F(RecordStoreTest, AnyFailingReadOfASwitchSetsReelSpeedToOne) {
    for (auto [key, v] : {std::pair{"reelspeed", "8"}, {"bank", "10"}})
        platform.store.set("tornelslot", "player2", key, v);
    auto& m = start();
    // player2 holds only two keys, so the read is incomplete and reelspeed is forced to 1 although
    // 8 is stored, while bank still reads as 10.
    m.record.switchslot(2);
    EXPECT_EQ(s().reelspeed, 1);  // the other keys are missing
    EXPECT_EQ(s().bank, 10);
    // This save writes a full record for player2, including the forced reelspeed of 1.
    m.record.saverecord();
    m.record.switchslot(2);  // now complete
    EXPECT_EQ(s().reelspeed, 1);
    // switchslot saves the slot being left before it reads, so the 8 is written and then read back
    // from a complete record.
    s().reelspeed = 8;  // saved as the slot is left, and read back complete
    m.record.switchslot(2);
    EXPECT_EQ(s().reelspeed, 8);
}

TEST_F(RecordStoreTest, ClearingKeepsNameSettingsAndJackpots) {
    auto& m = start();
    s().currentplayer = "Bo";
    s().bank = 100;
    s().games = 3;
    s().howmanyspins = 2;
    s().majorwon = 1;
    s().machinepay = 2;
    s().winroll = 1;
    s().reelspeed = 4;
    s().soundonoff = -1;
    s().jackpotbank = 900;
    s().grand = 500000;
    // Credit, counts and wins are cleared and machinepay goes back to 5, while the name, the other
    // settings, jackpotbank and the meters are written back as they were.
    m.record.clearrecord();
    EXPECT_EQ(s().bank, 0);
    EXPECT_EQ(s().games, 0);
    EXPECT_EQ(s().majorwon, 0);
    EXPECT_EQ(s().machinepay, 5);
    EXPECT_EQ(stored("tornelslot", "player1", "howmanyspins"), "0");
    EXPECT_EQ(stored("tornelslot", "player1", "currentplayer"), "Bo");
    EXPECT_EQ(stored("tornelslot", "player1", "reelspeed"), "4");
    EXPECT_EQ(stored("tornelslot", "player1", "winroll"), "1");
    EXPECT_EQ(stored("tornelslot", "player1", "soundonoff"), "-1");
    EXPECT_EQ(stored("tornelslot", "player1", "jackpotbank"), "900");
    EXPECT_EQ(stored("allslot", "player1", "grand"), "500000");
}

using FailingStoreTest = SpinTest;

TEST_F(FailingStoreTest, AfterAFailedSaveTheGamePlaysOnAndTheNextSaveWritesTheRecord) {
    // Every commit fails from here on, but the spin still counts and its bet is still taken.
    platform.store.setCommitResult(false);
    script({1, 1, 1, 1, 1});
    bet(1);
    EXPECT_EQ(s().games, 1);
    EXPECT_EQ(s().bank, 10000 - 25);
    EXPECT_FALSE(platform.store.committed("tornelslot", "player1", "games"));

    // The next commit that succeeds writes the whole current record, so both spins appear on disk
    // at once: games 2, credit 10000 - 2 x 25 = 9950.
    platform.store.setCommitResult(true);
    script({1, 1, 1, 1, 1});
    bet(1);
    EXPECT_EQ(platform.store.committed("tornelslot", "player1", "games"), "2");
    EXPECT_EQ(platform.store.committed("tornelslot", "player1", "bank"), "9950");
    EXPECT_EQ(platform.store.committed("tornelslot", "player1", "wager"), "50");
    EXPECT_EQ(platform.store.committed("allslot", "player1", "minor"), "2020");
}

TEST_F(RecordStoreTest, AStoreThatCannotSaveIsReportedOnceAndTriedAgain) {
    platform.store.setCommitResult(false);
    auto& m = start();
    const int commits = platform.store.commitCount();
    ::testing::internal::CaptureStderr();
    m.credit.notesmousedown();
    m.credit.notesmousedown();
    m.record.saverecord();
    std::string err = ::testing::internal::GetCapturedStderr();
    // Three commits for the two note presses and the explicit save show that a failure does not
    // stop later saves from being tried.
    EXPECT_EQ(platform.store.commitCount(), commits + 3);  // every save tries again
    EXPECT_EQ(m.s().bank, 10000);                          // and the game plays on
    // Three failures still produce a single message.
    ASSERT_EQ(platform.messages.size(), 1u);
    const std::string& text = platform.messages[0].text;
    EXPECT_NE(text.find(platform.store.failure()), std::string::npos) << text;
    EXPECT_EQ(platform.messages[0].icon, toolkit::MsgIcon::Exclamation);
    // stderr holds the message text with each newline turned into a space, prefixed "tornelslots:
    // ".
    std::string line = text;  // the same words on one line
    std::replace(line.begin(), line.end(), '\n', ' ');
    EXPECT_EQ(err, "tornelslots: " + line + "\n");
}

// The exit's save is the game's last: when it fails the player is told, even after an earlier
// failure was told, once however often the exit saves.
TEST_F(RecordStoreTest, AnExitWhoseSaveFailsSaysSo) {
    struct Case {
        const char* label;
        bool failedBefore;  // a save during play failed and was told
        bool exitFails;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"exit fails first", false, true, {"Progress not saved"}},
        {"failed before, and at the exit",
         true,
         true,
         {"Progress not saved", "Progress not saved"}},
        {"failed before, the exit saves", true, false, {"Progress not saved"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new machine and Ui per case, so no earlier failure from a previous case counts as
        // already told.
        machine.reset();
        ui = std::make_unique<toolkit::Ui>(platform);  // nothing told yet
        platform.store = {};
        platform.messages.clear();
        auto& m = start();
        ::testing::internal::CaptureStderr();
        // Only the first note press runs with failing commits, making a save during play fail and
        // be reported.
        if (c.failedBefore) {
            platform.store.setCommitResult(false);
            m.credit.notesmousedown();
        }
        platform.store.setCommitResult(!c.exitFails);
        // The exit door; its save uses whatever commit result was set just above.
        ui->clickControl(ctl("Image2"));
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(m.ended());
        std::vector<std::string> titles;
        for (const auto& msg : platform.messages) titles.push_back(msg.title);
        // A failure told during play does not hide a failing exit: that case expects two messages
        // with the same title.
        EXPECT_EQ(titles, c.titles);
        const std::string ending = "The game ends, but your progress cannot be saved:\n" +
                                   platform.store.failure() +
                                   ".\nWhat you played since the last save that worked is lost.";
        // The exit's own text is the last message only when the exit save fails, and stderr
        // follows the same rule.
        EXPECT_EQ(platform.messages.back().text == ending, c.exitFails)
            << platform.messages.back().text;
        EXPECT_EQ(err.find("The game ends, but") != std::string::npos, c.exitFails) << err;
    }
}

}  // namespace
}  // namespace tornel::testing
