// Each player's recall of their last rounds: read from the recall store when a slot is first
// needed, each round noted as it is saved and written at once (keeps the history of one slot).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/recall.h"
#include "toolkit/settings_store.h"

namespace tornel::machine {

class Round;

// The application of a slot's recall in the store: one file per player, beside the record.
std::string recallApp(int slot);
// A slot's rounds as stored, oldest first; damaged entries are passed over.
std::vector<engine::RecallRound> readRecall(toolkit::SettingsStore& store, int slot);

class RecallHistory {
public:
    explicit RecallHistory(toolkit::SettingsStore& store) : store_(store) {}

    // The rounds of the slot, oldest first (at most engine::kRecallRounds). Read on first use;
    // a round a kill left open is marked as the next start settled it.
    const std::vector<engine::RecallRound>& rounds(int slot);
    // The round as it stands now, noted for its slot and written: a new spin is added, the same
    // round again replaces its entry, and a card of the gamble joins the round it gambles.
    void note(const Round& round, int slot);

private:
    void load(int slot);
    void write();
    toolkit::SettingsStore& store_;
    int slot_ = 0;  // the slot read, 0 before any
    std::vector<engine::RecallRound> rounds_;
    std::int64_t lastRound_ = 0;  // the round number last noted, from this run
    int lastSlot_ = 0;            // and the slot it was noted for
    bool failureTold_ = false;
};

}  // namespace tornel::machine
