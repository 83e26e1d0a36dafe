// The player record in the settings store.
#pragma once

#include <cstdint>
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
    void loadrecord();
    void switchslot(int n);
    void saverecord();
    void clearrecord();
    // The win a feature left waiting in the current slot when the game last stopped; 0 for none
    // or a damaged value.
    std::int32_t storedwaitingwin();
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
