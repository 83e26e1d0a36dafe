// The player record in the settings store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "machine/context.h"

namespace tornel::machine {

// A stored value that could not be used, and what is used instead.
struct Damage {
    const char* app;
    std::string text;  // what the player reads: the value's name, the value used, what was stored
};

// Loads, switches, saves, clears and settles the player's record; it shows none of it: whoever
// loads or switches a slot has the main window show the record.
class RecordStore {
public:
    explicit RecordStore(Context& c);
    std::string sectionof() const;
    // The current slot, 1 to 6.
    int slotnumber() const;
    // Reads slot 1's record at the start. The values that could not be used are returned, for
    // reportloadproblems once the window shows the record.
    [[nodiscard]] std::vector<Damage> loadrecord();
    // At the start: tells the player of the records that cannot be read and of the values
    // loadrecord could not use.
    void reportloadproblems(const std::vector<Damage>& damage);
    void switchslot(int n);
    void saverecord();
    void clearrecord();
    // The win a feature left waiting in the current slot when the game last stopped; 0 for none
    // or a damaged value.
    std::int32_t storedwaitingwin();
    // The round the current slot was left in when the game last stopped, settled on the record
    // as finishing it would have, and marked settled in the store (saved with the next save).
    std::optional<Round::Settled> settlestoredround();

private:
    // Tells the player, in one message, of stored values that could not be used (and at the
    // start, of records that cannot be read), and keeps the damaged files aside.
    void reportproblems(const std::vector<Damage>& damage, bool atstart);
    Context& c_;
    GameState& s;
    toolkit::Ui& ui_;
};

}  // namespace tornel::machine
