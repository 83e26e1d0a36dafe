/*
 * Writes one played round as a line of space-separated key:value words and reads it back, and
 * renders the same round as JSON. recallSpin builds a spin's record from an outcome and its
 * evaluation; recalledSymbol rebuilds what a cell showed from the recorded stops; recallText and
 * parseRecall are inverses over the words the parser knows. Money read back must lie between 0 and
 * kLargest.
 */
#include "engine/recall.h"

#include <charconv>
#include <ctime>
#include <limits>

#include "engine/symbols.h"

namespace tornel::engine {

namespace {

// Index 0 is the name for any code outside 1 to 4; indices 1 to 4 follow the card codes.
constexpr const char* kCardNames[] = {"-", "hearts", "clubs", "diamonds", "spades"};
// Indexed by the Jackpot value, minor 0 to grand 2.
constexpr const char* kJackpotNames[] = {"minor", "major", "grand"};
// Indexed by RecallRound::Ended; parseRecall maps a name back to its index.
constexpr const char* kEndedNames[] = {"open", "played", "settled"};

// Splits at every separator and keeps empty pieces: "a..b" gives "a", "" and "b", and an empty
// text gives one empty piece.
std::vector<std::string_view> split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t p = text.find(at);
        parts.push_back(text.substr(0, p));
        if (p == std::string_view::npos) return parts;
        text.remove_prefix(p + 1);
    }
}

template <typename T>
bool number(std::string_view text, T& out, T low = std::numeric_limits<T>::min(),
            T high = std::numeric_limits<T>::max()) {
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Rejects an empty text, trailing characters as in "12x", a sign from_chars does not take as
    // in "+5", a value that overflows T, and anything outside low to high.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || v < low ||
        v > high)
        return false;
    out = v;
    return true;
}

// Money is whole cents from 0 to kLargest; a negative amount fails.
bool money(std::string_view text, std::int32_t& out) {
    return number<std::int32_t>(text, out, 0, kLargest);
}

std::optional<Card> cardNamed(std::string_view name) {
    for (int c = 1; c <= 4; ++c)
        if (name == kCardNames[c]) return static_cast<Card>(c);
    return std::nullopt;
}

std::optional<Call> callNamed(std::string_view name) {
    // A colour call keeps the default card, which callWins does not read for a colour.
    if (name == "red") return Call{Call::red};
    if (name == "black") return Call{Call::black};
    // A suit name such as "spades" becomes a suit call on that card.
    if (auto c = cardNamed(name)) return Call::onSuit(*c);
    return std::nullopt;
}

// The five stops joined by dots, e.g. "3.17.1.22.9".
std::string stopsText(const std::array<std::int16_t, 6>& stops) {
    std::string t;
    for (int reel = 1; reel <= 5; ++reel) {
        if (reel > 1) t += '.';
        t += std::to_string(stops[reel]);
    }
    return t;
}

bool parseStops(std::string_view text, std::array<std::int16_t, 6>& stops) {
    const auto parts = split(text, '.');
    // Exactly five pieces, each 0 to 22, where 0 is a reel that stood still in a free spin.
    if (parts.size() != 5) return false;
    for (int reel = 1; reel <= 5; ++reel)
        if (!number<std::int16_t>(parts[reel - 1], stops[reel], 0, 22)) return false;
    return true;
}

// stops/scatter/win/paid, the paid lines as line-run-pay joined by commas, "-" for none; a free
// spin begins with "f".
std::string spinText(const RecallSpin& s) {
    std::string t = s.freeSpin ? "f" : "";
    t += stopsText(s.stops) + '/' + std::to_string(s.scatter) + '/' + std::to_string(s.win) + '/';
    // "-" stands for no paid lines, so the last field is never empty.
    if (s.paid.empty()) return t + '-';
    for (std::size_t i = 0; i < s.paid.size(); ++i) {
        if (i) t += ',';
        t += std::to_string(s.paid[i].line) + '-' + std::to_string(s.paid[i].run) + '-' +
             std::to_string(s.paid[i].pay);
    }
    return t;
}

std::optional<RecallSpin> parseSpin(std::string_view text) {
    RecallSpin s;
    // The "f" is taken off before splitting, so the first field holds only the stops.
    if (text.starts_with('f')) {
        s.freeSpin = true;
        text.remove_prefix(1);
    }
    const auto parts = split(text, '/');
    // Exactly four slash fields, with scatter and win read as money.
    if (parts.size() != 4 || !parseStops(parts[0], s.stops) || !money(parts[1], s.scatter) ||
        !money(parts[2], s.win))
        return std::nullopt;
    if (parts[3] == "-") return s;
    for (std::string_view item : split(parts[3], ',')) {
        const auto f = split(item, '-');
        RecallLine l;
        if (f.size() != 3 || !number(f[0], l.line, 1, 25) || !number(f[1], l.run, 2, 5) ||
            !money(f[2], l.pay))
            return std::nullopt;
        s.paid.push_back(l);
    }
    return s;
}

std::string isoTime(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // The buffer starts with text of the same shape, kept when gmtime_r fails.
    char text[32] = "1970-01-01T00:00:00Z";
    if (gmtime_r(&t, &tm)) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

// The stops as a JSON array, e.g. [3,17,1,22,9].
std::string stopsJson(const std::array<std::int16_t, 6>& stops) {
    std::string t = "[";
    for (int reel = 1; reel <= 5; ++reel) {
        if (reel > 1) t += ',';
        t += std::to_string(stops[reel]);
    }
    return t + ']';
}

}  // namespace

const char* callName(Call c) {
    // A suit call is named by its card, which callNamed reads back through cardNamed.
    if (c.kind == Call::suit) return cardName(c.card);
    return c.kind == Call::red ? "red" : "black";
}

const char* cardName(Card c) {
    const int i = static_cast<int>(c);
    // Codes outside 1 to 4 print as "-", which cardNamed does not accept back.
    return i >= 1 && i <= 4 ? kCardNames[i] : kCardNames[0];
}

RecallSpin recallSpin(const Outcome& o, const Evaluation& e, const Bet& bet, bool freeSpin) {
    RecallSpin s;
    s.stops = o.stops;
    s.freeSpin = freeSpin;
    s.win = e.win;
    // The scatter is worked out again from the map count and coins × lines, not taken from the
    // evaluation.
    s.scatter = scatterpay(o.scattercount, bet.coins * bet.lines);
    for (int line = 1; line <= bet.lines; ++line) {
        // Run and pay start at 0, so a line with no pay is left out.
        RecallLine l{line, 0, 0};
        linePays(o, line, [&](Symbol, int run, int multiple) {
            // Every pay reported for the line adds up in coins, and the longest run is kept; e.g.
            // multiples 10 and 2 at 3 coins give 36.
            l.pay += multiple * bet.coins;
            l.run = std::max(l.run, run);
        });
        if (l.pay > 0) s.paid.push_back(l);
    }
    return s;
}

int recalledSymbol(const RecallSpin& s, int reel, int row) {
    // The held wild reels of a free spin show the flag on every row, since their stop is 0.
    if (s.freeSpin && (reel == 1 || reel == 5)) return static_cast<int>(Symbol::flag);
    // A stop of 0 is read as 1 so that stop + row stays on the strip.
    const int stop = s.stops[reel] < 1 ? 1 : s.stops[reel];
    return static_cast<int>(stripSymbol(reel, stop + row, s.freeSpin && reel >= 2 && reel <= 4));
}

std::string recallText(const RecallRound& r) {
    // The fixed fields come first: t time, p player, l lines, c coins, bet, and s the paid spin.
    std::string t = "t:" + std::to_string(r.time) + " p:" + std::to_string(r.player) +
                    " l:" + std::to_string(r.lines) + " c:" + std::to_string(r.coins) +
                    " bet:" + std::to_string(r.bet) + " s:" + spinText(r.spin);
    // The series words appear only for a series; "fs:-" records one with no spins, so parseRecall
    // still marks a series.
    if (r.series) {
        t += " fs:";
        for (std::size_t i = 0; i < r.freeSpins.size(); ++i) {
            if (i) t += ';';
            t += spinText(r.freeSpins[i]);
        }
        if (r.freeSpins.empty()) t += '-';
        t += " total:" + std::to_string(r.seriesTotal);
    }
    // The multipliers of reels 1 to 5 joined by dots, then their pay.
    if (r.board) {
        t += " m:";
        for (int reel = 1; reel <= 5; ++reel) {
            if (reel > 1) t += '.';
            t += std::to_string(r.multipliers[reel]);
        }
        t += " mpay:" + std::to_string(r.multiplyPay);
    }
    // Written as tile.kind.prize, e.g. "jp:7.major.200000"; parseRecall accepts only minor, major
    // or grand as the kind.
    if (r.jackpot)
        t += " jp:" + std::to_string(r.tile) + '.' + jackpotName(r.kind) + '.' +
             std::to_string(r.prize);
    // Each card as call.card.before.after, the cards joined by semicolons.
    if (!r.gamble.empty()) {
        t += " g:";
        for (std::size_t i = 0; i < r.gamble.size(); ++i) {
            const RecallCard& g = r.gamble[i];
            if (i) t += ';';
            t += std::string(callName(g.call)) + '.' + cardName(g.card) + '.' +
                 std::to_string(g.before) + '.' + std::to_string(g.after);
        }
    }
    // win, cb, ca and end close every line and are all required when read back.
    t += " win:" + std::to_string(r.win) + " cb:" + std::to_string(r.creditBefore) +
         " ca:" + std::to_string(r.creditAfter) + " end:" + kEndedNames[static_cast<int>(r.ended)];
    return t;
}

std::optional<RecallRound> parseRecall(std::string_view text) {
    RecallRound r;
    // Each required field once: time, player, lines, coins, bet, spin, win, both credits, end.
    int required = 0;
    // Words may come in any order; repeated spaces give empty words, which are skipped.
    for (std::string_view word : split(text, ' ')) {
        if (word.empty()) continue;
        const std::size_t colon = word.find(':');
        // A word without a colon rejects the whole line.
        if (colon == std::string_view::npos) return std::nullopt;
        const std::string_view key = word.substr(0, colon), v = word.substr(colon + 1);
        bool ok = true;
        if (key == "t") {
            // The time must be 0 or more.
            ok = number<std::int64_t>(v, r.time, 0);
            ++required;
        } else if (key == "p") {
            ok = number(v, r.player, 1, 6);
            ++required;
        } else if (key == "l") {
            ok = number(v, r.lines, 1, 25);
            ++required;
        } else if (key == "c") {
            ok = number(v, r.coins, 1, 20);
            ++required;
        } else if (key == "bet") {
            ok = money(v, r.bet);
            ++required;
        } else if (key == "s") {
            const auto s = parseSpin(v);
            ok = s.has_value();
            if (s) r.spin = *s;
            ++required;
        } else if (key == "fs") {
            // fs alone marks a series; total is optional and stays 0 when it is missing.
            r.series = true;
            if (v != "-")
                for (std::string_view one : split(v, ';')) {
                    const auto s = parseSpin(one);
                    if (!s) return std::nullopt;
                    r.freeSpins.push_back(*s);
                }
        } else if (key == "total") {
            ok = money(v, r.seriesTotal);
        } else if (key == "m") {
            r.board = true;
            const auto parts = split(v, '.');
            ok = parts.size() == 5;
            // A false ok ends the loop; each multiplier must be 0 to 10.
            for (int reel = 1; ok && reel <= 5; ++reel)
                ok = number<std::int16_t>(parts[reel - 1], r.multipliers[reel], 0, 10);
        } else if (key == "mpay") {
            ok = money(v, r.multiplyPay);
        } else if (key == "jp") {
            r.jackpot = true;
            const auto parts = split(v, '.');
            // The tile must be 1 to kRingTiles and the prize must be money.
            ok = parts.size() == 3 && number(parts[0], r.tile, 1, kRingTiles) &&
                 money(parts[2], r.prize);
            bool named = false;
            // The kind must be one of kJackpotNames, and its index becomes the Jackpot value.
            for (int k = 0; ok && k < 3; ++k)
                if (parts[1] == kJackpotNames[k]) {
                    r.kind = static_cast<Jackpot>(k);
                    named = true;
                }
            ok = ok && named;
        } else if (key == "g") {
            // An empty "g:" gives one empty piece, which fails, so a gamble word needs at least
            // one card.
            for (std::string_view one : split(v, ';')) {
                const auto parts = split(one, '.');
                RecallCard g;
                const auto call = parts.size() == 4 ? callNamed(parts[0]) : std::nullopt;
                const auto card = parts.size() == 4 ? cardNamed(parts[1]) : std::nullopt;
                // The short-circuit reads parts[2] and parts[3] only once call and card exist,
                // which needs four parts.
                if (!call || !card || !money(parts[2], g.before) || !money(parts[3], g.after))
                    return std::nullopt;
                g.call = *call;
                g.card = *card;
                r.gamble.push_back(g);
            }
        } else if (key == "win") {
            ok = money(v, r.win);
            ++required;
        } else if (key == "cb") {
            ok = money(v, r.creditBefore);
            ++required;
        } else if (key == "ca") {
            ok = money(v, r.creditAfter);
            ++required;
        } else if (key == "end") {
            // The end must be open, played or settled.
            ok = false;
            for (int k = 0; k < 3; ++k)
                if (v == kEndedNames[k]) {
                    r.ended = static_cast<RecallRound::Ended>(k);
                    ok = true;
                }
            ++required;
        }
        // A word of a later kind is passed over: an older game still reads what it knows.
        if (!ok) return std::nullopt;
    }
    // Ten counts, one for each required key of a well-formed line.
    if (required != 10) return std::nullopt;
    return r;
}

std::string recallJson(const RecallRound& r) {
    // The time is given as ISO text, followed by the fixed fields up to the paid spin's win.
    std::string j = "{\"time\":\"" + isoTime(r.time) + "\",\"player\":" + std::to_string(r.player) +
                    ",\"lines\":" + std::to_string(r.lines) +
                    ",\"coins\":" + std::to_string(r.coins) + ",\"bet\":" + std::to_string(r.bet) +
                    ",\"stops\":" + stopsJson(r.spin.stops) + ",\"win\":" + std::to_string(r.win);
    j += ",\"series\":";
    // The series is an object holding its spins and total, or null when there was none.
    if (r.series) {
        j += "{\"spins\":[";
        for (std::size_t i = 0; i < r.freeSpins.size(); ++i) {
            if (i) j += ',';
            j += "{\"stops\":" + stopsJson(r.freeSpins[i].stops) +
                 ",\"win\":" + std::to_string(r.freeSpins[i].win) + '}';
        }
        j += "],\"total\":" + std::to_string(r.seriesTotal) + '}';
    } else {
        j += "null";
    }
    j += ",\"multipliers\":";
    // Only multipliers above 0 are listed, so the array can hold fewer than five; e.g. 0.2.0.3.0
    // gives [2,3].
    if (r.board) {
        j += '[';
        bool first = true;
        for (int reel = 1; reel <= 5; ++reel)
            if (r.multipliers[reel] > 0) {
                if (!first) j += ',';
                first = false;
                j += std::to_string(r.multipliers[reel]);
            }
        j += ']';
    } else {
        j += "null";
    }
    j += ",\"jackpot\":";
    // Only the kind and the prize go into the JSON; the tile does not.
    if (r.jackpot)
        j += "{\"kind\":\"" + std::string(jackpotName(r.kind)) +
             "\",\"prize\":" + std::to_string(r.prize) + '}';
    else
        j += "null";
    j += ",\"gamble\":[";
    for (std::size_t i = 0; i < r.gamble.size(); ++i) {
        const RecallCard& g = r.gamble[i];
        if (i) j += ',';
        // won() picks "won" or "lost"; the amounts before and after are left out.
        j += "{\"call\":\"" + std::string(callName(g.call)) + "\",\"card\":\"" + cardName(g.card) +
             "\",\"result\":\"" + (g.won() ? "won" : "lost") + "\"}";
    }
    // ended uses the same names as the text form.
    j += "],\"credit_before\":" + std::to_string(r.creditBefore) +
         ",\"credit_after\":" + std::to_string(r.creditAfter) + ",\"ended\":\"" +
         kEndedNames[static_cast<int>(r.ended)] + "\"}";
    return j;
}

}  // namespace tornel::engine
