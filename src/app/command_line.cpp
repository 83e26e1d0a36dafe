/*
 * Turns the program's arguments into Options and gives the help text. parseCommandLine reads the
 * arguments once, left to right. An option given twice keeps its last value. The first option that
 * is unknown, lacks a value or has a bad value sets error and returns at once, and the fields read
 * so far stay set. Only after the whole walk are the options checked against each other. usageText
 * is fixed text, and the parser never reads it.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

namespace tornel::app {

namespace {
// The value of an option given as "--name value" or "--name=value"; false when it is missing.
bool optionValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
                 std::string& value) {
    // The caller has checked with isOption that a is name, or name followed by '='. In the spaced
    // form i is moved onto the value, so the caller's loop skips it. In the '=' form the value is
    // whatever follows the sign, so "--lines=" yields an empty value.
    const std::string& a = args[i];
    if (a == name) {
        if (i + 1 >= args.size()) return false;
        value = args[++i];
        return true;
    }
    value = a.substr(name.size() + 1);
    return true;
}

bool isOption(const std::string& a, const std::string& name) {
    // This is a prefix test, since rfind from position 0 matches only at the start: "--format=csv"
    // counts, but "--formats" does not.
    return a == name || a.rfind(name + "=", 0) == 0;
}

template <typename T>
bool number(const std::string& v, T& out) {
    const char* end = v.data() + v.size();
    auto [p, ec] = std::from_chars(v.data(), end, out);
    // The whole text must be a number that fits T. "12x", "" and a value past T's range all fail,
    // and so does a leading '+'. For the unsigned seed "-1" fails; for ints a negative number
    // parses and is left to the caller's range tests.
    return ec == std::errc() && p == end && !v.empty();
}

bool oneOf(int v, std::initializer_list<int> allowed) {
    return std::find(allowed.begin(), allowed.end(), v) != allowed.end();
}
}  // namespace

Options parseCommandLine(const std::vector<std::string>& args) {
    Options o;
    bool formatGiven = false, historyOption = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--scale" || a.rfind("--scale=", 0) == 0) {
            std::string v;
            if (a == "--scale") {
                if (i + 1 >= args.size()) {
                    o.error = "option '--scale' needs a number from 1 to 4 or 'auto'";
                    return o;
                }
                v = args[++i];
            } else {
                // 8 is the length of "--scale=".
                v = a.substr(8);
            }
            if (v == "auto") {
                o.scale = 0;
                continue;
            }
            // Only one digit from 1 to 4 is taken, so "01" and "4.0" are refused.
            if (v.size() != 1 || v[0] < '1' || v[0] > '4') {
                o.error = "option '--scale' takes a number from 1 to 4 or 'auto', not '" + v + "'";
                return o;
            }
            o.scale = v[0] - '0';
        } else if (a == "--rtp") {
            o.rtp = true;
        } else if (a == "--history") {
            o.history = true;
        } else if (a == "--par") {
            o.par = true;
        } else if (isOption(a, "--format")) {
            if (!optionValue(args, i, "--format", o.format)) {
                o.error = "option '--format' needs a value";
                return o;
            }
            if (o.format != "md" && o.format != "csv" && o.format != "json") {
                o.error = "option '--format' takes md, csv or json, not '" + o.format + "'";
                return o;
            }
            formatGiven = true;
        } else if (isOption(a, "--simulate") || isOption(a, "--lines") || isOption(a, "--payout") ||
                   isOption(a, "--coins") || isOption(a, "--seed") || isOption(a, "--player") ||
                   isOption(a, "--last")) {
            // This is the option's name without any "=value": "--seed=7" gives "--seed". "--seed"
            // with no sign stays whole, because find returns npos.
            const std::string name = a.substr(0, a.find('='));
            std::string v;
            if (!optionValue(args, i, name, v)) {
                o.error = "option '" + name + "' needs a value";
                return o;
            }
            bool ok = true;
            if (name == "--simulate") {
                // Zero is refused because, in the check after the loop, a simulate of 0 means no
                // simulation was asked for.
                ok = number(v, o.simulate) && o.simulate > 0;
            } else if (name == "--lines") {
                ok = number(v, o.lines) && oneOf(o.lines, {1, 5, 10, 15, 25});
            } else if (name == "--payout") {
                ok = number(v, o.payout) && oneOf(o.payout, {5, 3, 2, 1});
            } else if (name == "--coins") {
                ok = number(v, o.coins) && oneOf(o.coins, {1, 2, 3, 5, 10, 20});
            } else if (name == "--player") {
                ok = number(v, o.player) && o.player >= 1 && o.player <= 6;
                historyOption = true;
            } else if (name == "--last") {
                ok = number(v, o.last) && o.last >= 1;
                historyOption = true;
            } else {
                // Any unsigned 64-bit number is taken. seeded records that a seed was given, so a
                // seed of 0 still counts.
                ok = number(v, o.seed);
                o.seeded = true;
            }
            if (!ok) {
                o.error = "option '" + name + "' cannot take '" + v + "'";
                return o;
            }
        } else {
            o.error = "unknown option '" + a + "'";
            return o;
        }
    }
    // The bools count as 0 or 1, so "--rtp --par" sums to 2 and fails. The later checks run only
    // when this one passes, so only the first problem is reported. format starts as "md", which is
    // why only formatGiven tells whether --format was actually given.
    if (o.rtp + o.par + (o.simulate > 0) + o.history > 1)
        o.error = "only one of --rtp, --par, --simulate and --history can be used at a time";
    else if (historyOption && !o.history)
        o.error = "--player and --last go with --history";
    else if (formatGiven && !o.par)
        o.error = "--format goes with --par";
    // error stays empty when the whole command line was taken.
    return o;
}

std::string usageText() {
    return "Usage: tornelslots [--scale N|auto] [--help] [--version]\n"
           "       tornelslots --rtp [--lines L] [--payout P]\n"
           "       tornelslots --par [--lines L] [--payout P] [--coins C] [--format md|csv|json]\n"
           "       tornelslots --simulate N [--lines L] [--coins C] [--payout P] [--seed S]\n"
           "       tornelslots --history [--player N] [--last K]\n"
           "\n"
           "A five-reel, 25-line slot machine for the desktop.\n"
           "\n"
           "  --scale N     draw every window N times larger (1 to 4), for high-resolution\n"
           "                screens; a scale too large for the screen is lowered to the largest\n"
           "                that fits\n"
           "  --scale auto  the largest scale that fits the screen\n"
           "  --help        show this help and exit\n"
           "  --version     show the version and exit\n"
           "  --rtp         print the machine's exact return and chances, one JSON line for each\n"
           "                number of lines (1, 5, 10, 15, 25) and payout level (5, 3, 2, 1),\n"
           "                or only those given\n"
           "  --par         print the machine's sheet for one bet (25 lines, payout 5, 1 coin\n"
           "                unless given): every paying combination with its hits, what each\n"
           "                part of the game returns, the jackpots, the volatility and the\n"
           "                range of a session's return, as Markdown (md), csv or json\n"
           "  --simulate N  play N paid spins with every feature as autoplay does and print\n"
           "                the money won and counts as JSON (25 lines, 1 coin, payout 5 unless\n"
           "                given; the same --seed gives the same figures)\n"
           "  --history     print the recall of a player's last rounds (player 1 unless\n"
           "                --player N, 1 to 6, is given; the last K with --last K), one JSON\n"
           "                line per round, oldest first\n"
           "\n"
           "Player records are kept in $TORNELSLOTS_CONFIG_DIR, or else in\n"
           "$XDG_CONFIG_HOME/tornelslots (~/.config/tornelslots).\n"
           "Set TORNELSLOTS_TRACE to a file name to record what the game shows and plays.\n";
}

}  // namespace tornel::app
