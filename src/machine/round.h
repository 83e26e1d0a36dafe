// The round: from a spin press to the end of everything it starts, or one card of the gamble.
// The one place that knows whether a round is open, what its draws decided, and what of that is
// still to be booked (keeps the open round and the engine's draws read ahead).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "engine/gamble.h"
#include "engine/ledger.h"
#include "engine/random.h"
#include "engine/recall.h"
#include "engine/round.h"
#include "machine/state.h"

namespace tornel::machine {

// The engine's stream with draws that can be read ahead: a round's settlement reads the draws
// its play will take, and the play then takes the very same ones, in the same order.
class LookaheadRandom final : public engine::Random {
public:
    explicit LookaheadRandom(engine::Random& source) : source_(source) {}
    double next() override;

    // Reads the draws from the first one not yet taken, drawing more from the source as it
    // goes; what it reads stays to be taken.
    class Ahead final : public engine::Random {
    public:
        explicit Ahead(LookaheadRandom& r) : r_(r) {}
        double next() override;

    private:
        LookaheadRandom& r_;
        std::size_t at_ = 0;
    };
    Ahead ahead() { return Ahead(*this); }

private:
    engine::Random& source_;
    std::deque<double> read_;  // drawn from the source and read ahead, not yet taken
};

// What is still to be booked for a round, field by field of the account.
struct RoundDue {
    engine::Account due{};  // each field: what finishing the round adds (a meter may go down)
    bool any() const;
};

class Round {
public:
    Round(GameState& s, LookaheadRandom& random) : s_(s), random_(random) {}

    bool open() const { return open_; }

    // A paid spin is pressed: from here nothing starts another round, though nothing is decided
    // yet. Cancelled when the credit does not cover the bet.
    void press();
    void cancel() { open_ = play_ = booked_ = false; }

    // A paid spin is pressed: its whole play (the spin that stands, its series or board, and its
    // jackpot) is read ahead in the machine's draw order and settled on a copy of the account,
    // before anything of it is drawn for the window.
    void beginspin(const engine::Bet& bet, int level);
    // The spin's outcome stands: noted for the record.
    void decided(const engine::Outcome& o);
    // A card of the gamble is drawn and booked (before it is shown).
    void begingamble(engine::Call call, engine::Card card, std::int32_t before, std::int32_t after);
    // The jackpot sequence starts and ends; the round stays open while it runs.
    void jackpotstarted() { jackpot_ = true; }
    void jackpotended();
    // The spin's own play has ended: its win paid, its series taken or its board paid; the
    // gamble's card shown.
    void playended();

    // What finishing the open round would still book, against the account as it is now.
    RoundDue due() const;
    // Books on the account what finishing the open round would, and closes it: an exit settles
    // the round exactly as playing it to its end would have.
    RoundDue settle();

    // The record of the last round, as stored beside the player record; empty before the first.
    std::string record() const;
    // A stored record read back: the dues of a round left open, applied to `r` as finishing it
    // would have, and the record marked settled. Empty when the round was closed, the record is
    // damaged, or none is stored.
    struct Settled {
        RoundDue due;
        bool gamble = false;
        std::int32_t win = 0;  // what the spin or the card brought, all parts together
    };
    static std::optional<Settled> settlestored(const std::string& text, engine::Account& r,
                                               std::string& settledText);

    // For the recall: the round last begun, counted from 1 in this run (0 before any), whether
    // it is a card of the gamble, the spin's recall as it stands and the card drawn.
    std::int64_t roundnumber() const { return number_; }
    bool gamble() const { return gamble_; }
    const engine::RecallRound& recall() const { return recall_; }
    engine::RecallCard card() const { return {call_, card_, riskBefore_, riskAfter_}; }

private:
    void close();
    GameState& s_;
    LookaheadRandom& random_;
    bool open_ = false, play_ = false, jackpot_ = false, gamble_ = false;
    bool booked_ = false;      // the open round is decided, and its record open on disk
    std::int64_t number_ = 0;  // rounds played since the start
    engine::Account start_{}, settled_{};
    engine::RoundResult result_{};
    std::array<std::int16_t, 6> stops_{};
    engine::Call call_{};
    engine::Card card_ = engine::Card::hearts;
    std::int32_t riskBefore_ = 0, riskAfter_ = 0;
    engine::RecallRound recall_;
};

}  // namespace tornel::machine
