/*
 * Tests the settings store that keeps one INI file per app in a folder, through get, set, commit,
 * failure, unreadable and keepAside. Each fixture test gets a fresh folder from mkdtemp that
 * TearDown removes, and ini() names an app's file in it. Tests seed files with raw bytes and open
 * a SettingsFile on the folder. They then check what a second SettingsFile, readBytes or the
 * minimal readSimply parser finds on disk. FileSizeLimit and EnvVar change process-wide state for
 * one scope and put it back, and a typed suite checks SettingsFile and MemorySettingsStore against
 * one SettingsStore contract.
 */
#include "toolkit/settings_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "toolkit/config_dir.h"
#include "toolkit/memory_settings_store.h"

namespace tornel::toolkit {
namespace {

namespace fs = std::filesystem;
using std::string_literals::operator""s;

// 1 << 20 is 1048576 bytes; the bad-file cases put a line just inside or just past this offset and
// expect the reader to stop there.
constexpr std::size_t kReadLimit = std::size_t{1} << 20;

// A path that cannot be opened gives an empty string, since the stream's buffer reports end of
// file at once.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// trunc drops any earlier content, so each looped case starts from exactly its own bytes.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A set ignores listing order, so comparing it with one expected name shows that no temporary,
// backup or stray file is left.
std::set<std::string> folderListing(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Masking with 07777 keeps only the permission, setuid, setgid and sticky bits, so a folder
// compares as 0700 without its type bits; on a failed stat the test is marked failed and the
// zeroed mode gives 0.
unsigned modeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777u;
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/settings_file_test.XXXXXX";
        // mkdtemp rewrites the XXXXXX in place, so pattern then names the folder it created.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    fs::path ini(const std::string& app = "tornelslot") const { return dir_ / (app + ".ini"); }

    fs::path dir_;
};

// A reader that knows only section headers and key=value lines, as any INI library does.
std::map<std::string, std::map<std::string, std::string>> readSimply(const std::string& text,
                                                                     std::string& error) {
    std::map<std::string, std::map<std::string, std::string>> sections;
    std::string section;
    // Lines split on '\n' only, so a CR from CRLF output would stay at the line's end and make the
    // line unexpected; keys seen before any header land in section "".
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        // At the last line end equals text.size(), so start passes the size and the loop stops.
        start = end + 1;
        if (line.empty()) continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            // Sections are compared by exact case here, so [player2] and [Player2] count as two
            // sections, not a repeat.
            if (sections.count(section) != 0) error += "repeated section " + section + "\n";
            // Creates the section even when it never gets a key, so an empty header still counts
            // in size().
            sections[section];
        } else if (const std::size_t eq = line.find('='); eq != std::string::npos && eq > 0) {
            // emplace never overwrites, so a repeated key keeps its first value and is reported.
            if (!sections[section].emplace(line.substr(0, eq), line.substr(eq + 1)).second) {
                error += "repeated key " + line + "\n";
            }
        } else {
            error += "unexpected line " + line + "\n";
        }
    }
    return sections;
}

// The names mix INI syntax, quotes, outer blanks and multi-byte UTF-8; each must come back byte
// for byte after a commit and a fresh read, so the writer has to keep every one apart from what a
// reader would trim or parse.
TEST_F(SettingsFileTest, TrickyNamesRoundTripThroughTheFile) {
    const std::vector<std::string> names = {
        "",
        "Joe",
        "a=b",
        "==",
        "[player2]",
        "]x[",
        "semi;colon",
        ";lead",
        "#hash",
        "x = y ; z # w",
        "\"quoted\"",
        "\"",
        "\"\"",
        "say \"hi\"",
        "\"open",
        " lead",
        "trail ",
        "  both  ",
        " ",
        "\" spaced \"",
        "back\\slash %s",
        "ÄÖÜßéèñçøåæœ",
        "名前はとても長いです日本",
        "🎰🍒🍋🔔⭐💎🍀🎲🃏💰🎉🏆",
    };
    {
        // Scoped so this store is gone before reread opens the folder, leaving the file as the
        // only carrier.
        SettingsFile store(dir_);
        for (std::size_t i = 0; i < names.size(); ++i) {
            ASSERT_TRUE(store.set("tornelslot", "player1", "name" + std::to_string(i), names[i]))
                << names[i];
        }
        ASSERT_TRUE(store.commit());
    }
    SettingsFile reread(dir_);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(reread.get("tornelslot", "player1", "name" + std::to_string(i)), names[i])
            << "[" << names[i] << "] as written:\n"
            << readBytes(ini());
    }
}

TEST_F(SettingsFileTest, RefusesWhatTheFileCouldNotHoldAndKeepsTheOldValue) {
    struct Case {
        const char* label;
        std::string app, section, key, value;
    };
    const std::vector<Case> cases = {
        {"line feed", "tornelslot", "player1", "k1", "two\nlines"},
        {"carriage return", "tornelslot", "player1", "k2", "cr\r"},
        {"tab", "tornelslot", "player1", "k3", "a\tb"},
        {"NUL", "tornelslot", "player1", "k4", "a\0b"s},
        {"DEL", "tornelslot", "player1", "k5", "del\x7f"},
        {"invalid UTF-8", "tornelslot", "player1", "k6", "\xff\xfe"},
        {"cut UTF-8", "tornelslot", "player1", "k7", "abc\xc3"},
        {"UTF-8 surrogate", "tornelslot", "player1", "k8", "\xed\xa0\x80"},
        {"overlong UTF-8", "tornelslot", "player1", "k9", "\xc0\xaf"},
        {"key with =", "tornelslot", "player1", "a=b", "v"},
        {"empty key", "tornelslot", "player1", "", "v"},
        {"key with outer space", "tornelslot", "player1", " k", "v"},
        {"key like a comment", "tornelslot", "player1", ";k", "v"},
        {"key like a header", "tornelslot", "player1", "[k", "v"},
        {"section with ]", "tornelslot", "a]b", "k", "v"},
        {"section with line feed", "tornelslot", "a\nb", "k", "v"},
        {"app leaving the folder", "../evil", "player1", "k", "v"},
        {"app with slash", "a/b", "player1", "k", "v"},
        {"hidden app", ".tornelslot", "player1", "k", "v"},
        {"empty app", "", "player1", "k", "v"},
    };
    SettingsFile store(dir_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Setting "before" first shows whether the address itself is accepted: a refused app,
        // section or key must leave get returning nullopt, and a refused value must leave "before"
        // in place.
        const bool addressable = store.set(c.app, c.section, c.key, "before");
        EXPECT_FALSE(store.set(c.app, c.section, c.key, c.value));
        const std::optional<std::string> expected =
            addressable ? std::optional<std::string>("before") : std::nullopt;
        EXPECT_EQ(store.get(c.app, c.section, c.key), expected);
    }
    ASSERT_TRUE(store.commit());
    // Only tornelslot.ini exists afterwards, so names such as "../evil", "a/b" or ".tornelslot"
    // created no file anywhere in the folder.
    EXPECT_EQ(folderListing(dir_), std::set<std::string>{"tornelslot.ini"});
    SettingsFile reread(dir_);
    // k1 is the line-feed case, so the refused "two\nlines" never reached the file.
    EXPECT_EQ(reread.get("tornelslot", "player1", "k1"), "before");
}

std::string garbage(std::size_t size) {
    // The fixed seed gives the same bytes on every run; each 32-bit draw is masked to one byte.
    std::mt19937 random(20240611);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Pads with a comment so that the next line starts `offset` bytes into the file.
std::string paddedTo(std::string head, std::size_t offset) {
    // The 2 covers the ';' and the '\n': head "[player1]\n" (10 bytes) with offset 100 gives fill
    // 88 and 10 + 1 + 88 + 1 = 100 bytes, so offset must be at least head.size() + 2.
    const std::size_t fill = offset - head.size() - 2;
    return head + ";" + std::string(fill, 'x') + "\n";
}

TEST_F(SettingsFileTest, BadFilesGiveNothingOrTheFirstValue) {
    struct Case {
        const char* label;
        std::string content;
        std::optional<std::string> bank;
    };
    // Names match without case, so "duplicate key" keeps 1 over BANK=2, and a repeated [Player1]
    // drops its keys; "value cut by the limit" starts a 15-byte line at kReadLimit - 8, so the
    // line crosses the limit and is not taken.
    const std::vector<Case> cases = {
        {"empty", "", std::nullopt},
        {"CRLF", "[player1]\r\nbank=100\r\n", "100"},
        {"no final line end", "[player1]\nbank=100", "100"},
        {"truncated in a header", "[player1]\nbank=100\n[pla", "100"},
        {"truncated in a key", "[player1]\nban", std::nullopt},
        {"byte order mark", "\xEF\xBB\xBF[player1]\nbank=7\n", "7"},
        {"blanks around names", "  [ player1 ]  \n\t bank\t=  42 \t\n", "42"},
        {"quoted value", "[player1]\nbank=\" 5 \"\n", " 5 "},
        {"comments", "[player1]\n;bank=1\n#bank=2\n  ; bank=3\nbank=4\n", "4"},
        {"lines without =", "[player1]\nbank\nbank 5\nbank=6\n", "6"},
        {"duplicate key", "[player1]\nbank=1\nBANK=2\nbank=3\n", "1"},
        {"duplicate section", "[player1]\ngames=1\n[Player1]\nbank=2\n", std::nullopt},
        {"key before any section", "bank=9\n[player1]\n", std::nullopt},
        {"key under a broken header", "[player1]\n[player2\nbank=6\n", std::nullopt},
        {"text after a header", "[player1] ; note\nbank=8\n", "8"},
        {"NUL in the value", "[player1]\nbank=1\0x\n"s, std::nullopt},
        {"NUL lines around", "\0\0\n[player1]\n\0\0\0\nbank=3\n\0"s, "3"},
        {"escape sequence in the value", "[player1]\nbank=1\x1b[31m\n", std::nullopt},
        {"invalid UTF-8 value", "[player1]\nbank=\xff\n", std::nullopt},
        {"binary garbage before", garbage(8192) + "\n[player1]\nbank=11\n", "11"},
        {"binary garbage after", "[player1]\nbank=12\n" + garbage(8192), "12"},
        {"huge, value inside the limit", "[player1]\nbank=13\n" + std::string(2 * kReadLimit, '\n'),
         "13"},
        {"huge, value beyond the limit", paddedTo("", kReadLimit + 10) + "[player1]\nbank=14\n",
         std::nullopt},
        {"value cut by the limit", paddedTo("[player1]\n", kReadLimit - 8) + "bank=123456789\n",
         std::nullopt},
        {"one huge line", std::string(3 * kReadLimit, 'a'), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case overwrites the file and opens a new store, so nothing read in the previous
        // case is reused.
        writeBytes(ini(), c.content);
        SettingsFile store(dir_);
        EXPECT_EQ(store.get("tornelslot", "player1", "bank"), c.bank);
    }
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadIsNeverReplaced) {
    struct Case {
        const char* label;
        std::function<void(const fs::path&)> make;
        std::function<bool(const fs::path&)> stillThere;
    };
    // The symlink points at its own name, so following it loops; the directory and FIFO are in the
    // file's place but are not regular files.
    std::vector<Case> cases = {
        {"directory", [](const fs::path& p) { fs::create_directory(p); },
         [](const fs::path& p) { return fs::is_directory(p); }},
        // A FIFO would block a plain open for reading until a writer comes.
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         [](const fs::path& p) { return fs::is_fifo(p); }},
        {"symlink loop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
         [](const fs::path& p) { return fs::is_symlink(p); }},
    };
    if (::geteuid() != 0) {  // root reads whatever the mode says
        cases.push_back({"no permission",
                         [](const fs::path& p) {
                             writeBytes(p, "[player1]\nbank=1\n");
                             fs::permissions(p, fs::perms::none);
                         },
                         [](const fs::path& p) {
                             fs::permissions(p, fs::perms::owner_read);
                             return readBytes(p) == "[player1]\nbank=1\n";
                         }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A folder per case keeps each fault's leftovers away from the others.
        const fs::path folder = dir_ / c.label;
        fs::create_directory(folder);
        const fs::path file = folder / "tornelslot.ini";
        c.make(file);
        SettingsFile store(folder);
        EXPECT_EQ(store.get("tornelslot", "player1", "bank"), std::nullopt);
        EXPECT_TRUE(store.set("tornelslot", "player1", "bank", "500"));
        // commit must fail instead of replacing what is there, while the value set stays in
        // memory; stillThere and the single-name listing show that the odd object was left and no
        // temporary file remains.
        EXPECT_FALSE(store.commit());
        EXPECT_NE(store.failure().find("cannot write " + file.string()), std::string::npos)
            << store.failure();
        EXPECT_EQ(store.get("tornelslot", "player1", "bank"), "500");
        EXPECT_TRUE(c.stillThere(file));
        EXPECT_EQ(folderListing(folder), std::set<std::string>{"tornelslot.ini"});
    }
}

TEST_F(SettingsFileTest, AFileUnreadableAtFirstIsSavedIntoOnceItCanBeRead) {
    struct Case {
        const char* label;
        std::function<void(const fs::path&)> make;
        std::function<void(const fs::path&)> clear;
        std::string cleared;  // what the file holds once the fault is cleared; "" for no file
    };
    const std::string otherSlots = "[player1]\nbank=1\nwager=3\n\n[player2]\nbank=7\n";
    const std::vector<Case> cases = {
        {"folder", [](const fs::path& p) { fs::create_directory(p); },
         [](const fs::path& p) { fs::remove(p); }, ""},
        {"link to /dev/full", [](const fs::path& p) { fs::create_symlink("/dev/full", p); },
         [](const fs::path& p) { fs::remove(p); }, ""},
        {"folder, then the file back with other slots",
         [](const fs::path& p) { fs::create_directory(p); },
         [&](const fs::path& p) {
             fs::remove(p);
             writeBytes(p, otherSlots);
         },
         otherSlots},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path folder = dir_ / ("case" + std::to_string(++made));
        fs::create_directory(folder);
        const fs::path file = folder / "tornelslot.ini";
        c.make(file);
        SettingsFile store(folder);
        EXPECT_EQ(store.get("tornelslot", "player1", "bank"), std::nullopt);
        // find returning 0 means the message starts with the file's path followed by " cannot be
        // read (".
        EXPECT_EQ(store.unreadable("tornelslot").find(file.string() + " cannot be read ("), 0u)
            << store.unreadable("tornelslot");
        EXPECT_EQ(store.unreadable("allslot"), "");  // absent is not unreadable
        EXPECT_TRUE(store.set("tornelslot", "player1", "bank", "500"));
        EXPECT_FALSE(store.commit());
        EXPECT_FALSE(store.commit());  // every save tries again

        c.clear(file);
        EXPECT_TRUE(store.commit()) << store.failure();
        EXPECT_EQ(store.unreadable("tornelslot"), "");
        SettingsFile reread(folder);
        EXPECT_EQ(reread.get("tornelslot", "player1", "bank"), "500");
        if (c.cleared.empty()) {
            EXPECT_EQ(folderListing(folder), std::set<std::string>{"tornelslot.ini"});
            continue;
        }
        // Only what the game set replaces what the file holds; the file as it was is kept.
        EXPECT_EQ(reread.get("tornelslot", "player1", "wager"), "3");
        EXPECT_EQ(reread.get("tornelslot", "player2", "bank"), "7");
        EXPECT_EQ(store.get("tornelslot", "player2", "bank"), "7");
        // The file found at that commit is kept as tornelslot.ini.unread, and its keys are merged,
        // so wager and player2 survive while bank becomes 500, and the live store sees player2
        // too.
        EXPECT_EQ(readBytes(folder / "tornelslot.ini.unread"), c.cleared);
    }
}

TEST_F(SettingsFileTest, AFileKeptAsideIsCopiedBeforeTheFirstSaveReplacesIt) {
    const std::string damaged = "[player1]\nbank=-500\n; a note\n[player2]\nbank=7\n";
    writeBytes(ini(), damaged);
    SettingsFile store(dir_);
    // The leading negative bank is read as text, unchanged.
    EXPECT_EQ(store.get("tornelslot", "player1", "bank"), "-500");
    const fs::path copy = dir_ / "tornelslot.ini.damaged";
    // keepAside only returns the copy's path; nothing is copied until a commit needs to replace
    // the file.
    EXPECT_EQ(store.keepAside("tornelslot", "damaged"), copy.string());
    EXPECT_EQ(folderListing(dir_), std::set<std::string>{"tornelslot.ini"});  // not yet

    // A copy that cannot be written holds the file back: it is not replaced without it.
    fs::create_directory(copy);
    EXPECT_TRUE(store.set("tornelslot", "player1", "bank", "0"));
    EXPECT_FALSE(store.commit());
    EXPECT_NE(store.failure().find("a copy of it cannot be kept as " + copy.string()),
              std::string::npos)
        << store.failure();
    EXPECT_EQ(readBytes(ini()), damaged);

    fs::remove(copy);
    // With the folder gone the copy is written first, then the file is replaced; the copy still
    // holds the damaged bytes after a later commit.
    ASSERT_TRUE(store.commit()) << store.failure();
    EXPECT_EQ(readBytes(copy), damaged);
    EXPECT_EQ(SettingsFile(dir_).get("tornelslot", "player1", "bank"), "0");
    // Later saves leave the copy alone.
    EXPECT_TRUE(store.set("tornelslot", "player1", "bank", "25"));
    ASSERT_TRUE(store.commit());
    EXPECT_EQ(readBytes(copy), damaged);
}

TEST_F(SettingsFileTest, NamesMatchWithoutCaseAndKeepTheirFirstSpelling) {
    // The file's spellings Player1 and Bank are kept on rewrite, a new section keeps the spelling
    // it was set with after a blank line, and the app name picks a lower-case file, AllSlot
    // becoming allslot.ini.
    writeBytes(ini(), "[Player1]\nBank=5\n");
    SettingsFile store(dir_);
    EXPECT_EQ(store.get("TORNELSLOT", "PLAYER1", "bank"), "5");
    EXPECT_TRUE(store.set("tornelslot", "player1", "BANK", "6"));
    EXPECT_TRUE(store.set("TornelSlot", "Notice", "AutoPlay", "-1"));
    EXPECT_EQ(store.get("tornelslot", "notice", "autoplay"), "-1");
    EXPECT_TRUE(store.set("AllSlot", "player1", "grand", "500"));
    ASSERT_TRUE(store.commit());

    EXPECT_EQ(readBytes(ini()), "[Player1]\nBank=6\n\n[Notice]\nAutoPlay=-1\n");
    EXPECT_EQ(folderListing(dir_), (std::set<std::string>{"allslot.ini", "tornelslot.ini"}));
}

TEST_F(SettingsFileTest, CommitRewritesOnlyChangedFilesAndKeepsUntouchedKeys) {
    // player1 has bank twice and player2 appears again as Player2; after the rewrite the first
    // bank=1 stands, player2 takes the new 4, and readSimply finds three sections and no repeats.
    writeBytes(ini(),
               "; written by hand\n[player1]\nbank=1\ngames=2\nbank=9\n[player2]\nbank=3\n"
               "[notice]\nautoplay=-1\n[Player2]\nbank=9\n");
    const std::string allslot = "; keep me\n[player1]\ngrand=500\n";
    writeBytes(ini("allslot"), allslot);
    {
        SettingsFile store(dir_);
        EXPECT_EQ(store.get("allslot", "player1", "grand"), "500");
        EXPECT_TRUE(store.set("tornelslot", "player2", "bank", "4"));
        ASSERT_TRUE(store.commit());
    }
    // Nothing was set for allslot, so its file, comment included, is left byte for byte although
    // it was read.
    EXPECT_EQ(readBytes(ini("allslot")), allslot);
    SettingsFile reread(dir_);
    EXPECT_EQ(reread.get("tornelslot", "player1", "bank"), "1");
    EXPECT_EQ(reread.get("tornelslot", "player1", "games"), "2");
    EXPECT_EQ(reread.get("tornelslot", "player2", "bank"), "4");
    EXPECT_EQ(reread.get("tornelslot", "notice", "autoplay"), "-1");
    std::string error;
    EXPECT_EQ(readSimply(readBytes(ini()), error).size(), 3u);
    EXPECT_EQ(error, "") << "duplicates are dropped on rewrite";
}

TEST_F(SettingsFileTest, EachFileIsReadOnceOnFirstUse) {
    writeBytes(ini(), "[player1]\nbank=1\n");
    SettingsFile store(dir_);
    // Files load on an app's first get, not when the store is built, so this later file is still
    // seen; tornelslot was already loaded before its rewrite at the next step.
    writeBytes(ini("allslot"), "[player1]\ngrand=1\n");  // before first use: seen
    EXPECT_EQ(store.get("tornelslot", "player1", "bank"), "1");
    writeBytes(ini(), "[player1]\nbank=2\n");  // after first use: not seen
    EXPECT_EQ(store.get("tornelslot", "player1", "bank"), "1");
    EXPECT_EQ(store.get("allslot", "player1", "grand"), "1");
}

TEST_F(SettingsFileTest, CommitCreatesAPrivateFolderAndLeavesNoTemporaryFile) {
    // The folder is two levels below dir_ and does not exist yet, so commit must create it.
    const fs::path folder = dir_ / "config" / "tornelslots";
    SettingsFile store(folder);
    EXPECT_TRUE(store.set("tornelslot", "player1", "bank", "1"));
    EXPECT_TRUE(store.set("allslot", "player1", "grand", "2"));
    ASSERT_TRUE(store.commit());
    EXPECT_TRUE(store.set("tornelslot", "player1", "bank", "3"));
    ASSERT_TRUE(store.commit());

    // Both commits run, and the second replaces an existing file, yet the folder is 0700, the
    // files 0600, and no temporary file is left.
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(folder / "tornelslot.ini"), 0600u);
    EXPECT_EQ(modeOf(folder / "allslot.ini"), 0600u);
    EXPECT_EQ(folderListing(folder), (std::set<std::string>{"allslot.ini", "tornelslot.ini"}));
    EXPECT_EQ(SettingsFile(folder).get("tornelslot", "player1", "bank"), "3");
}

// Lowers the file size limit so that writing the temporary file fails half-way with EFBIG, the
// way a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of ending the
        // process; the destructor restores the limit and then the handler.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(SettingsFileTest, AFailedWriteLeavesTheOldFileIntactAndIsRetried) {
    const std::string old = "; original\n[player1]\nbank=1\n";
    writeBytes(ini(), old);
    // 4000 bytes is well past the 1024-byte limit, so the temporary file cannot be completed.
    const std::string longName(4000, 'n');
    SettingsFile store(dir_);
    EXPECT_TRUE(store.set("tornelslot", "player1", "currentplayer", longName));
    {
        FileSizeLimit limit(1024);
        EXPECT_FALSE(store.commit());
        // The failure text ends with the system's message for EFBIG in parentheses.
        EXPECT_EQ(store.failure(), "cannot write " + ini().string() + " (File too large)");
    }
    EXPECT_EQ(readBytes(ini()), old);
    EXPECT_EQ(folderListing(dir_), std::set<std::string>{"tornelslot.ini"});
    EXPECT_EQ(store.get("tornelslot", "player1", "currentplayer"), longName);

    // Once the limit is lifted the same pending change is written without a new set, and failure()
    // is cleared.
    ASSERT_TRUE(store.commit());
    EXPECT_EQ(store.failure(), "");
    SettingsFile reread(dir_);
    EXPECT_EQ(reread.get("tornelslot", "player1", "currentplayer"), longName);
    EXPECT_EQ(reread.get("tornelslot", "player1", "bank"), "1");
}

TEST_F(SettingsFileTest, AnUnusableFolderFailsTheCommitButKeepsTheValues) {
    writeBytes(dir_ / "plain", "not a folder");
    // "plain" is a regular file, so creating plain/tornelslots fails, and the failure names the
    // parent that blocks it.
    SettingsFile store(dir_ / "plain" / "tornelslots");
    EXPECT_EQ(store.get("tornelslot", "player1", "bank"), std::nullopt);
    EXPECT_TRUE(store.set("tornelslot", "player1", "bank", "250"));
    EXPECT_FALSE(store.commit());
    EXPECT_FALSE(store.commit());
    EXPECT_NE(store.failure().find("cannot make the folder " + (dir_ / "plain").string()),
              std::string::npos)
        << store.failure();
    EXPECT_EQ(store.get("tornelslot", "player1", "bank"), "250");
}

TEST_F(SettingsFileTest, AWrittenFileReadsWithASimpleIniReader) {
    const std::map<std::string, std::map<std::string, std::string>> expected = {
        {"player1", {{"bank", "2500"}, {"currentplayer", "Ann Lee"}, {"soundonoff", "-1"}}},
        {"player6", {{"bank", "0"}, {"currentplayer", ""}}},
        {"notice", {{"autoplay", "-1"}}},
    };
    {
        SettingsFile store(dir_);
        // The maps iterate in name order, so sections are set as notice, player1, player6; the
        // value with a space and the empty value must be written so that the plain reader gets
        // them unchanged.
        for (const auto& [section, keys] : expected) {
            for (const auto& [key, value] : keys) {
                ASSERT_TRUE(store.set("tornelslot", section, key, value));
            }
        }
        ASSERT_TRUE(store.commit());
    }
    std::string error;
    EXPECT_EQ(readSimply(readBytes(ini()), error), expected);
    EXPECT_EQ(error, "");
}

// Sets an environment variable, or unsets it for nullptr, and restores it afterwards.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) saved_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvVar() {
        if (saved_) {
            ::setenv(name_, saved_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    // Only the pointer is kept, so the name passed in must outlive this object.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(ConfigFolderTest, FollowsTheOverrideThenXdgThenHome) {
    struct Case {
        const char* label;
        const char* custom;
        const char* xdg;
        const char* expected;
    };
    // A non-empty override is used as given; otherwise an absolute XDG_CONFIG_HOME gets
    // tornelslots appended; otherwise HOME/.config/tornelslots is used.
    const Case cases[] = {
        {"override wins", "/srv/slots", "/xdg", "/srv/slots"},
        {"empty override is ignored", "", "/xdg", "/xdg/tornelslots"},
        {"absolute XDG", nullptr, "/xdg", "/xdg/tornelslots"},
        {"relative XDG is ignored", nullptr, "rel/cfg", "/home/ann/.config/tornelslots"},
        {"empty XDG is ignored", nullptr, "", "/home/ann/.config/tornelslots"},
        {"neither set", nullptr, nullptr, "/home/ann/.config/tornelslots"},
    };
    const EnvVar home("HOME", "/home/ann");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Declared inside the loop, so both variables are restored at the end of each case before
        // the next sets them.
        const EnvVar custom("TORNELSLOTS_CONFIG_DIR", c.custom);
        const EnvVar xdg("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(configFolder(), fs::path(c.expected));
    }
}

// The in-memory store used by the game's tests must answer as the file store does.
template <class Store>
class StoreContractTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the file store gets a temporary folder; for the memory store dir_ stays empty, so
        // TearDown removes nothing.
        if constexpr (std::is_same_v<Store, SettingsFile>) {
            char pattern[] = "/tmp/settings_store_test.XXXXXX";
            ASSERT_NE(::mkdtemp(pattern), nullptr);
            dir_ = pattern;
            store_ = std::make_unique<SettingsFile>(dir_);
        } else {
            store_ = std::make_unique<Store>();
        }
    }
    void TearDown() override {
        std::error_code ignored;
        if (!dir_.empty()) fs::remove_all(dir_, ignored);
    }

    fs::path dir_;
    std::unique_ptr<SettingsStore> store_;
};

using Stores = ::testing::Types<SettingsFile, MemorySettingsStore>;
TYPED_TEST_SUITE(StoreContractTest, Stores);

TYPED_TEST(StoreContractTest, MatchesNamesAndRefusesValuesAlike) {
    // Both stores are driven through the SettingsStore interface: lookups ignore case, apps and
    // sections are kept apart, and a value with a line feed or a key with '=' is refused while the
    // old value stays.
    SettingsStore& store = *this->store_;
    EXPECT_EQ(store.get("tornelslot", "player1", "bank"), std::nullopt);
    EXPECT_TRUE(store.set("tornelslot", "player1", "bank", "100"));
    EXPECT_EQ(store.get("TornelSlot", "PLAYER1", "Bank"), "100");
    EXPECT_EQ(store.get("allslot", "player1", "bank"), std::nullopt);
    EXPECT_EQ(store.get("tornelslot", "player2", "bank"), std::nullopt);
    EXPECT_FALSE(store.set("tornelslot", "player1", "bank", "1\n2"));
    EXPECT_FALSE(store.set("tornelslot", "player1", "a=b", "1"));
    EXPECT_EQ(store.get("tornelslot", "player1", "bank"), "100");
    EXPECT_TRUE(store.commit());
}

}  // namespace
}  // namespace tornel::toolkit
