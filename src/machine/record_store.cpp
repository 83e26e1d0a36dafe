// The player record in the settings store: reading, switching slots, saving and clearing.
#include "machine/record_store.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

#include "machine/money.h"
#include "machine/stored_values.h"

namespace tornel::machine {

namespace {

constexpr const char* kRecordApp = "tornelslot";
constexpr const char* kJackpotApp = "allslot";
// Won and shown but not yet credited when the record was saved; written only once a feature
// has had money waiting, so a record that never had any keeps its 18 keys.
constexpr const char* kWaitingKey = "waitingwin";
// The record of the slot's last round, written before the round is shown: what it was decided
// to bring and what of that is still to be booked. Absent in records from before rounds were
// kept.
constexpr const char* kRoundKey = "round";

// A stored number in the variable's width: plain decimal with an optional minus sign. Anything
// else (empty, not a number, too big for the width) is no value.
template <typename T>
std::optional<T> parseNumber(const std::string& text) {
    std::int64_t v = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (first == last || text.size() > 20) return std::nullopt;
    auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc{} || end != last) return std::nullopt;
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(v);
}

// The record's keys in the order they are read, each with the application that holds it.
struct Field {
    const char* app;
    const char* key;
};
constexpr Field kReadOrder[] = {
    {kRecordApp, "howmanyspins"}, {kRecordApp, "soundonoff"},    {kRecordApp, "machinepay"},
    {kRecordApp, "winroll"},      {kRecordApp, "reelspeed"},     {kRecordApp, "amountinvested"},
    {kRecordApp, "wager"},        {kRecordApp, "total"},         {kRecordApp, "bank"},
    {kRecordApp, "games"},        {kRecordApp, "currentplayer"}, {kJackpotApp, "grand"},
    {kJackpotApp, "major"},       {kJackpotApp, "minor"},        {kRecordApp, "grandwon"},
    {kRecordApp, "majorwon"},     {kRecordApp, "minorwon"},      {kRecordApp, "jackpotbank"},
};

// Binds a key to its variable in the record.
struct Binding {
    std::int16_t* i16 = nullptr;
    std::int32_t* i32 = nullptr;
    std::string* text = nullptr;
};

Binding bind(PlayerRecord& r, std::string_view key) {
    if (key == "howmanyspins") return {&r.howmanyspins};
    if (key == "soundonoff") return {&r.soundonoff};
    if (key == "machinepay") return {&r.machinepay};
    if (key == "winroll") return {&r.winroll};
    if (key == "reelspeed") return {&r.reelspeed};
    if (key == "grandwon") return {&r.grandwon};
    if (key == "majorwon") return {&r.majorwon};
    if (key == "minorwon") return {&r.minorwon};
    if (key == "amountinvested") return {nullptr, &r.amountinvested};
    if (key == "wager") return {nullptr, &r.wager};
    if (key == "total") return {nullptr, &r.total};
    if (key == "bank") return {nullptr, &r.bank};
    if (key == "games") return {nullptr, &r.games};
    if (key == "jackpotbank") return {nullptr, &r.jackpotbank};
    if (key == "grand") return {nullptr, &r.grand};
    if (key == "major") return {nullptr, &r.major};
    if (key == "minor") return {nullptr, &r.minor};
    return {nullptr, nullptr, &r.currentplayer};
}

// The value's name and a value of it, in the player's words.
std::string describe(std::string_view key, std::int32_t v) {
    struct Words {
        const char* key;
        const char* name;
        bool money;
    };
    static constexpr Words kWords[] = {
        {"bank", "credit", true},
        {"amountinvested", "money put in", true},
        {"wager", "total wagered", true},
        {"total", "total won", true},
        {"jackpotbank", "jackpot money", true},
        {"grand", "grand jackpot", true},
        {"major", "major jackpot", true},
        {"minor", "minor jackpot", true},
        {kWaitingKey, "win waiting to be paid", true},
        {"games", "games played", false},
        {"howmanyspins", "free-spin series won", false},
        {"grandwon", "grand jackpots won", false},
        {"majorwon", "major jackpots won", false},
        {"minorwon", "minor jackpots won", false},
        {"machinepay", "payout level", false},
        {"reelspeed", "reel speed", false},
    };
    if (key == "soundonoff") return std::string("sound ") + (v == -1 ? "on" : "off");
    if (key == "winroll") return std::string("win counter ") + (v == 1 ? "on" : "off");
    for (const Words& w : kWords)
        if (key == w.key)
            return std::string(w.name) + " " + (w.money ? moneytext(v) : std::to_string(v));
    return std::string(key) + " " + std::to_string(v);
}

// A stored value that cannot be right is damaged: one line on stderr, and its default is used.
void reportDamaged(const std::string& section, const Field& f, const std::string& text,
                   std::int32_t fallback, std::vector<Damage>& damage) {
    constexpr std::size_t kShown = 24;  // enough to recognise the value, never a page of it
    std::string shown = text.substr(0, kShown) + (text.size() > kShown ? "..." : "");
    std::fprintf(stderr,
                 "tornelslots: the stored %s of %s (\"%s\" in %s.ini) is damaged; %d is used\n",
                 f.key, section.c_str(), shown.c_str(), f.app, static_cast<int>(fallback));
    damage.push_back({f.app, describe(f.key, fallback) + " (stored: \"" + shown + "\")"});
}

// Reads one value into its variable; false when the read is skipped (the variable kept) or the
// value is damaged (the variable takes its default).
bool readField(toolkit::SettingsStore& store, const std::string& section, PlayerRecord& r,
               const Field& f, std::vector<Damage>& damage) {
    std::optional<std::string> text = store.get(f.app, section, f.key);
    Binding b = bind(r, f.key);
    if (b.text) {
        // The name is text: an absent name reads as empty. A longer one than the options window
        // takes is cut to that length.
        *b.text = cutName(text.value_or(""));
        if (text && b.text->size() < text->size()) {
            std::fprintf(stderr,
                         "tornelslots: the stored name of %s is longer than %zu characters; it is "
                         "cut to its first %zu\n",
                         section.c_str(), kNameLength, kNameLength);
            damage.push_back({f.app, "name \"" + *b.text + "\" (the stored one is longer than " +
                                         std::to_string(kNameLength) + " characters)"});
        }
        return text.has_value();
    }
    if (!text) return false;
    std::optional<std::int32_t> v = parseNumber<std::int32_t>(*text);
    if (b.i16 && v && !parseNumber<std::int16_t>(*text)) v.reset();
    bool fits = v && storedNumberFits(f.key, *v);
    std::int32_t value = fits ? *v : storedFallback(f.key);
    if (!fits) reportDamaged(section, f, *text, value, damage);
    if (b.i16)
        *b.i16 = static_cast<std::int16_t>(value);
    else
        *b.i32 = value;
    return fits;
}

// The win left waiting in a section: 0 for none or a damaged value.
std::int32_t readWaiting(toolkit::SettingsStore& store, const std::string& section,
                         std::vector<Damage>* damage) {
    const std::optional<std::string> text = store.get(kRecordApp, section, kWaitingKey);
    if (!text) return 0;
    const std::optional<std::int32_t> v = parseNumber<std::int32_t>(*text);
    if (v && *v >= 0) return *v;
    if (damage) reportDamaged(section, Field{kRecordApp, kWaitingKey}, *text, 0, *damage);
    return 0;
}

}  // namespace

RecordStore::RecordStore(Context& c) : c_(c), s(c.s), ui_(c.ui) {}

int RecordStore::slotnumber() const {
    const std::string& slot = s.playerslot;
    return slot.size() == 1 && slot[0] >= '1' && slot[0] <= '6' ? slot[0] - '0' : 1;
}

std::string RecordStore::sectionof() const {
    const std::string& slot = s.playerslot;
    if (slot.size() == 1 && slot[0] >= '1' && slot[0] <= '6') return "player" + slot;
    return "player";
}

std::vector<Damage> RecordStore::loadrecord() {
    s.playerslot.assign(1, '1');  // (assigning a literal trips a false GCC 12 warning)
    std::string section = sectionof();
    std::vector<Damage> damage;
    for (const Field& f : kReadOrder) readField(ui_.settings(), section, s, f, damage);
    readWaiting(ui_.settings(), section, &damage);
    if (s.machinepay == 0) s.machinepay = 5;
    if (s.reelspeed < 1) s.reelspeed = 1;
    return damage;
}

void RecordStore::reportloadproblems(const std::vector<Damage>& damage) {
    reportproblems(damage, true);
}

void RecordStore::switchslot(int n) {
    // The slot left is on disk as it was left.
    saverecord();
    // A win waiting for take win follows the machine, since take win pays whichever player is
    // current then: the slot left no longer holds it, so it can never be paid twice.
    if (s.waitingwin != 0) ui_.settings().set(kRecordApp, sectionof(), kWaitingKey, "0");
    s.playerslot = std::to_string(n);
    s.machinepay = 5;
    s.winroll = 0;
    s.reelspeed = 0;
    s.amountinvested = 0;
    s.wager = 0;
    s.total = 0;
    s.bank = 0;
    s.games = 0;
    s.currentplayer.clear();
    std::string section = sectionof();
    std::vector<Damage> damage;
    for (const Field& f : kReadOrder)
        if (!readField(ui_.settings(), section, s, f, damage)) s.reelspeed = 1;
    readWaiting(ui_.settings(), section, &damage);
    reportproblems(damage, false);
    // A round the slot opened was left in when the game was cut off is settled as its end
    // would have; in an older record, a win it was left waiting goes into its credit.
    if (!settlestoredround())
        if (const std::int32_t waiting = storedwaitingwin()) {
            c_.ledger().payWin(waiting);
            ui_.settings().set(kRecordApp, section, kWaitingKey, std::to_string(s.waitingwin));
        }
    // The slot opened is on disk as opened, with whatever it was paid.
    saverecord();
}
std::optional<Round::Settled> RecordStore::settlestoredround() {
    const std::string section = sectionof();
    auto& store = ui_.settings();
    const std::optional<std::string> text = store.get(kRecordApp, section, kRoundKey);
    if (!text) return std::nullopt;
    std::string settledText;
    std::optional<Round::Settled> settled = Round::settlestored(*text, s, settledText);
    if (!settled) return std::nullopt;
    store.set(kRecordApp, section, kRoundKey, settledText);
    // A win the round left waiting is part of what it was settled with.
    s.waitingwin = 0;
    if (store.get(kRecordApp, section, kWaitingKey))
        store.set(kRecordApp, section, kWaitingKey, "0");
    return settled;
}

void RecordStore::reportproblems(const std::vector<Damage>& damage, bool atstart) {
    auto& store = ui_.settings();
    std::string text;
    // At the start, records that cannot be read at all: they read as empty until they can.
    if (atstart) {
        for (const char* app : {kRecordApp, kJackpotApp}) {
            const std::string why = store.unreadable(app);
            if (why.empty()) continue;
            std::fprintf(stderr, "tornelslots: %s; the game starts without it\n", why.c_str());
            text += std::string(std::string_view(app) == kRecordApp ? "Your player records: "
                                                                    : "Your jackpots: ") +
                    why + ".\n";
        }
        if (!text.empty())
            text +=
                "The game starts without what cannot be read, and saves nothing over it "
                "until it can be read again.\nThen your play from here is saved into it.\n";
    }
    if (!damage.empty()) {
        if (!text.empty()) text += "\n";
        text += "Some values stored for player " + s.playerslot +
                " are damaged. These are used instead:\n";
        for (const Damage& d : damage) text += "  " + d.text + "\n";
        // The file as it was is kept beside the record before a save replaces it.
        std::vector<std::string> copies;
        for (const Damage& d : damage) {
            const std::string copy = store.keepAside(d.app, "damaged");
            if (!copy.empty() && std::find(copies.begin(), copies.end(), copy) == copies.end())
                copies.push_back(copy);
        }
        for (const std::string& copy : copies)
            text += "The damaged file is kept as " + copy + ".\n";
    }
    if (text.empty()) return;
    text.pop_back();
    ui_.messageBox(text, "Player records", toolkit::MsgIcon::Exclamation, toolkit::MsgButtons::Ok);
}

void RecordStore::saverecord() {
    // Once the exit has saved, the record is final: what still runs on its way out (a pause cut
    // short, a sequence unwinding) books nothing more.
    if (ui_.quitting()) return;
    std::string section = sectionof();
    auto& store = ui_.settings();
    for (const Field& f : kReadOrder) {
        Binding b = bind(s, f.key);
        std::string text = b.text  ? *b.text
                           : b.i16 ? std::to_string(*b.i16)
                                   : std::to_string(*b.i32);
        store.set(f.app, section, f.key, text);
    }
    if (s.waitingwin != 0 || store.get(kRecordApp, section, kWaitingKey))
        store.set(kRecordApp, section, kWaitingKey, std::to_string(s.waitingwin));
    if (const std::string round = c_.round.record(); !round.empty())
        store.set(kRecordApp, section, kRoundKey, round);
    // One commit writes the whole record; a failure leaves the game playing on what is in memory.
    store.commit();
    // The round's recall follows the record it belongs to.
    c_.history.note(c_.round, slotnumber());
}

std::int32_t RecordStore::storedwaitingwin() {
    // A damaged value was named when the slot was read.
    return readWaiting(ui_.settings(), sectionof(), nullptr);
}

void RecordStore::clearrecord() {
    s.machinepay = 5;
    s.amountinvested = 0;
    s.games = 0;
    s.wager = 0;
    s.total = 0;
    s.bank = 0;
    s.howmanyspins = 0;
    s.grandwon = 0;
    s.majorwon = 0;
    s.minorwon = 0;
    saverecord();
}

}  // namespace tornel::machine
