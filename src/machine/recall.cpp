// Each player's recall of their last rounds, kept in the recall store.
#include "machine/recall.h"

#include <algorithm>
#include <cstdio>

#include "machine/round.h"

namespace tornel::machine {

namespace {
constexpr const char* kSection = "rounds";
}

std::string recallApp(int slot) {
    return "tornelrecall" + std::to_string(slot);
}

std::vector<engine::RecallRound> readRecall(toolkit::SettingsStore& store, int slot) {
    std::vector<engine::RecallRound> rounds;
    const std::string app = recallApp(slot);
    for (int k = 1; k <= engine::kRecallRounds; ++k) {
        const auto text = store.get(app, kSection, std::to_string(k));
        if (!text || text->empty()) continue;
        if (auto r = engine::parseRecall(*text))
            rounds.push_back(*r);
        else
            std::fprintf(stderr,
                         "tornelslots: round %d of player %d's recall is damaged; it is left out\n",
                         k, slot);
    }
    return rounds;
}

const std::vector<engine::RecallRound>& RecallHistory::rounds(int slot) {
    if (slot != slot_) load(slot);
    return rounds_;
}

void RecallHistory::load(int slot) {
    slot_ = slot;
    rounds_ = readRecall(store_, slot);
    // A round left open when the game was cut off was settled at this start, as its end would
    // have: its recall says so.
    if (!rounds_.empty() && rounds_.back().ended == engine::RecallRound::Ended::open) {
        rounds_.back().ended = engine::RecallRound::Ended::settled;
        write();
    }
}

void RecallHistory::note(const Round& round, int slot) {
    const std::int64_t n = round.roundnumber();
    if (n == 0) return;
    if (slot != slot_) load(slot);
    // A round belongs to the slot it was played in: the slot opened after it keeps its own.
    const bool again = n == lastRound_;
    if (n < lastRound_ || (again && lastSlot_ != slot)) return;
    if (round.gamble()) {
        // A card joins the round whose win it gambles, once.
        if (again || rounds_.empty()) return;
        lastRound_ = n;
        lastSlot_ = slot;
        const engine::RecallCard card = round.card();
        engine::RecallRound& r = rounds_.back();
        r.gamble.push_back(card);
        r.creditAfter = static_cast<std::int32_t>(std::clamp<std::int64_t>(
            std::int64_t{r.creditAfter} + card.after - card.before, 0, engine::kLargest));
    } else {
        engine::RecallRound r = round.recall();
        r.player = slot;
        if (again && !rounds_.empty()) {
            r.gamble = rounds_.back().gamble;
            rounds_.back() = r;
        } else {
            lastRound_ = n;
            lastSlot_ = slot;
            rounds_.push_back(r);
            if (rounds_.size() > engine::kRecallRounds) rounds_.erase(rounds_.begin());
        }
    }
    write();
}

void RecallHistory::write() {
    const std::string app = recallApp(slot_);
    for (int k = 1; k <= engine::kRecallRounds; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        const std::string key = std::to_string(k);
        if (i < rounds_.size())
            store_.set(app, kSection, key, engine::recallText(rounds_[i]));
        else if (const auto old = store_.get(app, kSection, key); old && !old->empty())
            store_.set(app, kSection, key, "");
    }
    // The recall is the player's to look at, not their money: a failure is told once on the
    // terminal, and the game plays on.
    if (!store_.commit() && !failureTold_) {
        failureTold_ = true;
        std::fprintf(stderr, "tornelslots: the recall of the last rounds cannot be saved: %s\n",
                     store_.failure().c_str());
    }
}

}  // namespace tornel::machine
