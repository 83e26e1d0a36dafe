// The round: one at a time, read ahead and settled at the press, and its record on disk.
#include "machine/round.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <limits>
#include <sstream>
#include <string_view>
#include <vector>

namespace tornel::machine {

namespace {

// The fields of the account a round can book, by their names in the record. Money put in is
// never part of a round: coins and notes put in while it plays are the player's beside it.
struct DueField {
    // Exactly one of the two member pointers is set, depending on the field's width. The name is
    // also the key in the stored due list.
    const char* name;
    std::int32_t engine::Account::*i32 = nullptr;
    std::int16_t engine::Account::*i16 = nullptr;
};
constexpr DueField kDueFields[] = {
    {"bank", &engine::Account::bank},
    {"games", &engine::Account::games},
    {"wager", &engine::Account::wager},
    {"total", &engine::Account::total},
    {"jackpotbank", &engine::Account::jackpotbank},
    {"howmanyspins", nullptr, &engine::Account::howmanyspins},
    {"grandwon", nullptr, &engine::Account::grandwon},
    {"majorwon", nullptr, &engine::Account::majorwon},
    {"minorwon", nullptr, &engine::Account::minorwon},
    {"grand", &engine::Account::grand},
    {"major", &engine::Account::major},
    {"minor", &engine::Account::minor},
};

// Widens either width to 64 bits, so the difference of two values cannot overflow.
std::int64_t get(const engine::Account& a, const DueField& f) {
    return f.i32 ? std::int64_t{a.*f.i32} : std::int64_t{a.*f.i16};
}

// Clamps below at 0 and above at kLargest or the 16-bit maximum. For example, a bank of 10 given a
// due of -30 ends at 0.
void set(engine::Account& a, const DueField& f, std::int64_t v) {
    if (f.i32)
        a.*f.i32 = static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, engine::kLargest));
    else
        a.*f.i16 = static_cast<std::int16_t>(
            std::clamp<std::int64_t>(v, 0, std::numeric_limits<std::int16_t>::max()));
}

constexpr const char* kCallNames[] = {"red", "black"};
constexpr const char* kCardNames[] = {"-", "hearts", "clubs", "diamonds", "spades"};
constexpr const char* kTileNames[] = {"minor", "major", "grand"};

std::string callname(engine::Call c) {
    if (c.kind == engine::Call::suit) return kCardNames[static_cast<int>(c.card)];
    return kCallNames[c.kind == engine::Call::red ? 0 : 1];
}

// Lists the nonzero fields in kDueFields order as name=value, joined by commas, or "-" when there
// are none. A due of 40 to bank and to total gives "bank=40,total=40".
std::string duetext(const RoundDue& d) {
    std::string text;
    for (const DueField& f : kDueFields)
        if (std::int64_t v = get(d.due, f)) {
            if (!text.empty()) text += ',';
            text += f.name;
            text += '=';
            text += std::to_string(v);
        }
    return text.empty() ? "-" : text;
}

// The whole text must be one decimal number. Empty text, or anything after the number, gives no
// value.
std::optional<std::int64_t> number(std::string_view text) {
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// "bank=40,total=40" read back; nothing for a field not named, no value for a damaged list.
std::optional<RoundDue> parsedue(std::string_view text) {
    RoundDue d;
    if (text == "-") return d;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        const std::size_t eq = item.find('=');
        // The whole list is rejected by an item without '=', an unknown name, a bad number, or a
        // number beyond kLargest either way. A name given twice keeps its last value.
        if (eq == std::string_view::npos) return std::nullopt;
        const auto v = number(item.substr(eq + 1));
        const auto field =
            std::find_if(std::begin(kDueFields), std::end(kDueFields),
                         [&](const DueField& f) { return item.substr(0, eq) == f.name; });
        if (!v || field == std::end(kDueFields) || *v < -engine::kLargest || *v > engine::kLargest)
            return std::nullopt;
        if (field->i32)
            d.due.*field->i32 = static_cast<std::int32_t>(*v);
        else
            d.due.*field->i16 = static_cast<std::int16_t>(
                std::clamp<std::int64_t>(*v, std::numeric_limits<std::int16_t>::min(),
                                         std::numeric_limits<std::int16_t>::max()));
    }
    return d;
}

}  // namespace

double LookaheadRandom::next() {
    // Values drawn ahead are handed out first and in order, so the play sees the very draws that
    // the settlement used.
    if (read_.empty()) return source_.next();
    const double r = read_.front();
    read_.pop_front();
    return r;
}

double LookaheadRandom::Ahead::next() {
    // Past the stored draws, a new value is drawn from the source and kept for the play to
    // consume.
    if (at_ == r_.read_.size()) r_.read_.push_back(r_.source_.next());
    return r_.read_[at_++];
}

bool RoundDue::any() const {
    return std::any_of(std::begin(kDueFields), std::end(kDueFields),
                       [&](const DueField& f) { return get(due, f) != 0; });
}

void Round::press() {
    // Nothing is due until the round is decided.
    start_ = s_;
    // With start and settled both set to the account as it stands, due() is zero. Because booked_
    // is left false, the record says closed.
    settled_ = s_;
    open_ = play_ = true;
    jackpot_ = booked_ = false;
}

void Round::beginspin(const engine::Bet& bet, int level) {
    start_ = s_;
    settled_ = s_;
    LookaheadRandom::Ahead ahead = random_.ahead();
    recall_ = {};
    recall_.time = static_cast<std::int64_t>(std::time(nullptr));
    // The whole spin is played ahead on settled_, a copy, with its draws kept for the play. So
    // settled_ holds the account as the round will leave it.
    result_ = engine::playPaidSpin(ahead, settled_, bet, level, &recall_);
    stops_.fill(0);
    gamble_ = false;
    ++number_;
    open_ = play_ = booked_ = true;
    jackpot_ = false;
}

void Round::decided(const engine::Outcome& o) {
    stops_ = o.stops;
}

void Round::begingamble(engine::Call call, engine::Card card, std::int32_t before,
                        std::int32_t after) {
    // The card is booked before the round opens: nothing is left to book while it turns.
    start_ = s_;
    // Because settled_ equals the account, a gamble's due is zero and its record writes due:-.
    settled_ = s_;
    call_ = call;
    card_ = card;
    riskBefore_ = before;
    riskAfter_ = after;
    gamble_ = true;
    ++number_;
    open_ = play_ = booked_ = true;
    jackpot_ = false;
}

// The round closes when the later of play and jackpot ends. Each start clears jackpot_.
void Round::jackpotended() {
    jackpot_ = false;
    if (!play_) close();
}

void Round::playended() {
    play_ = false;
    if (!jackpot_) close();
}

void Round::close() {
    if (!open_) return;
    // The play books what the settlement read ahead; a difference would be a fault of ours.
    if (const RoundDue d = due(); d.any())
        std::fprintf(stderr, "tornelslots: round %lld ended with %s not booked\n",
                     static_cast<long long>(number_), duetext(d).c_str());
    // Only a spin's recall is marked played; a gamble's recall is left as it was.
    if (booked_ && !gamble_) recall_.ended = engine::RecallRound::Ended::played;
    open_ = play_ = jackpot_ = booked_ = false;
}

// The amount owed for each field is settled minus now, and for bank the money put in since the
// start is added back. With start bank 50, settled 100, 20 put in and nothing booked, now is 70
// and the due is 100-70+20=50.
RoundDue Round::due() const {
    RoundDue d;
    if (!open_) return d;
    const engine::Account& now = s_;
    for (const DueField& f : kDueFields) {
        std::int64_t v = get(settled_, f) - get(now, f);
        // Money put in while the round plays stays beside it.
        if (f.i32 == &engine::Account::bank)
            v += std::int64_t{now.amountinvested} - start_.amountinvested;
        if (f.i32)
            d.due.*f.i32 = static_cast<std::int32_t>(v);
        else
            d.due.*f.i16 = static_cast<std::int16_t>(v);
    }
    return d;
}

// Books the whole due at once, clamped per field, and closes without the unbooked report. A spin's
// recall is marked settled.
RoundDue Round::settle() {
    const RoundDue d = due();
    engine::Account& now = s_;
    for (const DueField& f : kDueFields) set(now, f, get(now, f) + get(d.due, f));
    if (booked_ && !gamble_) recall_.ended = engine::RecallRound::Ended::settled;
    open_ = play_ = jackpot_ = booked_ = false;
    return d;
}

std::string Round::record() const {
    // Returns empty before the first round. booked_ decides open or closed, and a closed round
    // always writes due:-.
    if (number_ == 0) return {};
    std::ostringstream out;
    out << number_ << (booked_ ? " open" : " closed");
    if (gamble_) {
        out << " gamble call:" << callname(call_) << " card:" << kCardNames[static_cast<int>(card_)]
            << " risk:" << riskBefore_ << " after:" << riskAfter_;
    } else {
        const auto& r = result_;
        out << " spin bet:" << r.bet << " stops:" << stops_[1] << '.' << stops_[2] << '.'
            << stops_[3] << '.' << stops_[4] << '.' << stops_[5] << " win:" << r.lines
            << " series:" << r.freeSpins << " multiply:" << r.multiply << " jackpot:" << r.jackpot;
        if (r.jackpotWon) out << " tile:" << kTileNames[static_cast<int>(r.jackpotKind)];
    }
    out << " due:" << (booked_ ? duetext(due()) : "-");
    return out.str();
}

// Only a stored record with at least four words and "open" as the second word is settled. A closed
// or already settled record gives nothing.
std::optional<Round::Settled> Round::settlestored(const std::string& text, engine::Account& r,
                                                  std::string& settledText) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    if (words.size() < 4 || words[1] != "open") return std::nullopt;
    Settled settled;
    settled.gamble = words[2] == "gamble";
    std::optional<RoundDue> due;
    for (const std::string& w : words) {
        // For a word without ':', find returns npos and npos + 1 wraps to 0, so v is the whole
        // word.
        const std::string_view v = std::string_view(w).substr(w.find(':') + 1);
        if (w.rfind("due:", 0) == 0) due = parsedue(v);
        // For a spin, win is the sum of the win, series, multiply and jackpot values, capped at
        // kLargest. For a gamble, win is the after value.
        for (const char* part : {"win:", "series:", "multiply:", "jackpot:"})
            if (!settled.gamble && w.rfind(part, 0) == 0)
                settled.win = static_cast<std::int32_t>(
                    std::min<std::int64_t>(settled.win + number(v).value_or(0), engine::kLargest));
        if (settled.gamble && w.rfind("after:", 0) == 0)
            settled.win = static_cast<std::int32_t>(number(v).value_or(0));
    }
    // Without a readable due word, nothing is booked and settledText is not written.
    if (!due) {
        std::fprintf(stderr,
                     "tornelslots: the stored round \"%.40s\" is damaged; nothing of it is "
                     "booked\n",
                     text.c_str());
        return std::nullopt;
    }
    settled.due = *due;
    for (const DueField& f : kDueFields) set(r, f, get(r, f) + get(due->due, f));
    // The rewritten text says "settled" and "due:-", so once it is stored, a second call gives
    // nothing. For example, "7 open spin … win:40 … due:bank=40,total=40" adds 40 to bank and
    // total and becomes "7 settled spin … win:40 … due:-".
    words[1] = "settled";
    settledText.clear();
    for (const std::string& w : words) {
        if (!settledText.empty()) settledText += ' ';
        settledText += w.rfind("due:", 0) == 0 ? "due:-" : w;
    }
    return settled;
}

}  // namespace tornel::machine
