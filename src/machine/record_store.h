// The player record in the settings store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "machine/context.h"

namespace tornel::machine {

class CreditAndBets;
struct Damage;
class JackpotMeters;

class RecordStore {
public:
    RecordStore(Context& c, CreditAndBets& credit, JackpotMeters& meters);
    std::string sectionof() const;
    // The current slot, 1 to 6.
    int slotnumber() const;
    void loadrecord();
    void switchslot(int n);
    void saverecord();
    void clearrecord();
    // The win a feature left waiting in the current slot when the game last stopped; 0 for none
    // or a damaged value.
    std::int32_t storedwaitingwin();
    // The round the current slot was left in when the game last stopped, settled on the record
    // as finishing it would have, and marked settled in the store (saved with the next save).
    std::optional<Round::Settled> settlestoredround();
    void showrecord();

private:
    // Tells the player, in one message, of stored values that could not be used (and at the
    // start, of records that cannot be read), and keeps the damaged files aside.
    void reportproblems(const std::vector<Damage>& damage, bool atstart);
    void showcredit();
    void showjackpots();
    Context& c_;
    CreditAndBets& credit_;
    JackpotMeters& meters_;
    GameState& s;
    toolkit::Ui& ui_;
    toolkit::Window& tornel_;
};

}  // namespace tornel::machine
