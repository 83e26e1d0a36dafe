// The options window's statistics lines and the capitals of names.
#include "windows/statistics.h"

#include <gtest/gtest.h>

#include "windows/name_text.h"

namespace tornel::windows {
namespace {

using Lines = std::array<const char*, kStatisticsLabels.size()>;

// Builds a record with the given games, wager and total and fixed other fields; the expected
// Winning/Losing of -150 equals bank minus invested minus jackpot bank (900 - 1000 - 50), and
// Freespins Won 2 comes from howmanyspins.
machine::PlayerRecord played(std::int32_t games, std::int32_t wager, std::int32_t total) {
    machine::PlayerRecord r;
    r.currentplayer = "Ann";
    r.games = games;
    r.wager = wager;
    r.total = total;
    r.bank = 900;
    r.amountinvested = 1000;
    r.jackpotbank = 50;
    r.howmanyspins = 2;
    r.grandwon = 1;
    r.majorwon = 3;
    r.minorwon = 4;
    return r;
}

TEST(StatisticsLines, EachMomentKeepsItsOwnSpacing) {
    struct Case {
        const char* what;
        machine::PlayerRecord record;
        StatsMoment moment;
        Lines lines;  // nullptr: the line keeps what it showed
    };
    // Each moment pads its labels differently and the expected text must match byte for byte. With
    // no games the value fields stay blank. Returned To Player is total over wager as a whole per
    // cent: 64 of 80 gives 80, and 65 of 80 (81.25) gives 81.
    const Case cases[] = {
        {"opening, no games",
         played(0, 0, 0),
         StatsMoment::opening,
         {"Current Player    ANN", "Games Played      ", "Total Wagered     ", "Total Won      ",
          "Winning/Losing     ", "Returned To Player     ", "Total Invested      ",
          "Freespins Won     ", "Grand Jackpots Won     ", "Major jackpots Won     ",
          "Minor Jackpots Won     "}},
        {"opening, 8 games",
         played(8, 80, 64),
         StatsMoment::opening,
         {"Current Player    ANN", "Games Played            8", "Total Wagered           80",
          "Total Won                   64", "Winning/Losing -150", "Returned To Player     % 80",
          "Total Invested             1000", "Freespins Won            2",
          "Grand Jackpots Won     1", "Major jackpots Won     3", "Minor Jackpots Won     4"}},
        {"change of slot, no games",
         played(0, 0, 0),
         StatsMoment::slotchange,
         {"Current Player    ANN", "Games Played          ", "Total Wagered         ",
          "Total Won          ", "Winning/Losing      ", "Returned To Player ",
          "Total Invested     ", "Freespins Won     ", "Grand Jackpots Won     ",
          "Major jackpots Won     ", "Minor Jackpots Won     "}},
        {"change of slot, 65 of 80 returned",
         played(8, 80, 65),
         StatsMoment::slotchange,
         {"Current Player   ANN", "Games Played            8", "Total Wagered           80",
          "Total Won                   65", "Winning/Losing -150", "Returned To Player     % 81",
          "Total Invested             1000", "Freespins Won     2", "Grand Jackpots Won     1",
          "Major jackpots Won     3", "Minor Jackpots Won     4"}},
        {"games but nothing wagered",
         played(3, 0, 0),
         StatsMoment::opening,
         {"Current Player    ANN", "Games Played            3", "Total Wagered           0",
          "Total Won                   0", "Winning/Losing -150", nullptr,
          "Total Invested             1000", "Freespins Won            2",
          "Grand Jackpots Won     1", "Major jackpots Won     3", "Minor Jackpots Won     4"}},
        {"deletion",
         played(0, 0, 0),
         StatsMoment::deletion,
         {"Current Player   ANN", "Games Played            0", "Total Wagered           0",
          "Total Won                   0", "Winning/Losing -150", "Returned To Player     % ",
          "Total Invested             1000", "Freespins Won     2", "Grand Jackpots Won     ",
          "Major jackpots Won     ", "Minor Jackpots Won     "}},
    };
    // SCOPED_TRACE names the case in any failure, and each mismatch also prints the label of its
    // line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StatisticsLines got = statisticslines(c.record, c.moment);
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            // A null expectation demands an empty optional, not an empty string, so the window
            // leaves that line as it was.
            if (c.lines[i])
                EXPECT_EQ(got.text[i], std::optional<std::string>(c.lines[i]))
                    << kStatisticsLabels[i];
            else
                EXPECT_FALSE(got.text[i].has_value()) << kStatisticsLabels[i];
        }
        // returnUnworkable must be set exactly when the returned line is left untouched, here only
        // when games were played but nothing was wagered.
        EXPECT_EQ(got.returnUnworkable, c.lines[kReturnedLine] == nullptr);
    }
}

// The shown return is floored, not rounded: 1 of 3 gives 33 and 2 of 3 gives 66. The expected 28
// for 29 of 100 shows the quotient is taken in floating point before flooring. A total of
// INT32_MAX on a wager of 1 must give 214748364700, which does not fit in 32 bits.
TEST(StatisticsLines, ReturnIsRoundedDownInFloatingPointAndNeverWraps) {
    struct Case {
        std::int32_t wager, total;
        const char* shown;
    };
    for (auto c : {Case{3, 1, "33"}, Case{3, 2, "66"}, Case{100, 29, "28"},  // 28.999999999999996
                   Case{1, 2147483647, "214748364700"}, Case{7, 0, "0"}}) {
        StatisticsLines got = statisticslines(played(1, c.wager, c.total), StatsMoment::opening);
        EXPECT_EQ(got.text[kReturnedLine], std::string("Returned To Player     % ") + c.shown)
            << c.total << " of " << c.wager;
    }
    // Winning/Losing of a large investment against a large jackpot sum stays right.
    machine::PlayerRecord r = played(1, 1, 1);
    // A zero bank leaves the two large values alone in the difference, so the expected figure is
    // -(2 × 2147483647).
    r.bank = 0;
    r.jackpotbank = 2147483647;
    r.amountinvested = 2147483647;
    // Index 4 is the Winning/Losing line. The expected -4294967294 lies outside 32-bit range, so
    // the sum must not wrap.
    EXPECT_EQ(statisticslines(r, StatsMoment::opening).text[4], "Winning/Losing -4294967294");
}

// capitals must upper-case letters beyond ASCII (ë, å, ł, Greek, Cyrillic). It leaves ß and 李 as
// they are, keeps spaces, and maps the empty name to empty.
TEST(NameText, CapitalsAndCharacters) {
    struct Case {
        const char* name;
        const char* shown;
        std::size_t characters;
    };
    for (auto c : {Case{"ann lee", "ANN LEE", 7}, Case{"zoë ångström", "ZOË ÅNGSTRÖM", 12},
                   Case{"straße", "STRAßE", 6}, Case{"ÿ ł ĺ ž", "Ÿ Ł Ĺ Ž", 7},
                   Case{"σοφία", "ΣΟΦΊΑ", 5}, Case{"ёжик", "ЁЖИК", 4}, Case{"李 ok", "李 OK", 4},
                   Case{"   ", "   ", 3}, Case{"", "", 0}}) {
        EXPECT_EQ(capitals(c.name), c.shown) << c.name;
        // characterCount counts characters, not bytes. "zoë ångström" counts 12 although its
        // accented letters take more than one byte each, and "李 ok" counts 4.
        EXPECT_EQ(characterCount(c.name), c.characters) << c.name;
    }
}

}  // namespace
}  // namespace tornel::windows
