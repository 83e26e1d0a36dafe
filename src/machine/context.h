// What every feature of the machine shares: the Ui, the engine's random source, the game state,
// the main window's controls, the sounds, the open round and the player's recall (holds
// references and the state).
#pragma once

#include "engine/ledger.h"
#include "engine/random.h"
#include "machine/main_window.h"
#include "machine/recall.h"
#include "machine/round.h"
#include "machine/sounds.h"
#include "machine/state.h"
#include "toolkit/ui.h"

namespace tornel::machine {

struct Context {
    explicit Context(toolkit::Ui& u)
        : ui(u),
          lookahead(u.random()),
          random(lookahead),
          w(u),
          sounds(u, s),
          round(s, lookahead) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Every change of the player's money and of the meters goes through here.
    engine::Ledger ledger() { return engine::Ledger(s); }

    toolkit::Ui& ui;
    LookaheadRandom lookahead;  // the engine's stream, which a round reads ahead at its press
    engine::Random& random;
    GameState s;
    MainWindow w;
    Sounds sounds;
    Round round;                                         // the round open, if any: one at a time
    RecallHistory history{ui.platform().recallStore()};  // the player's last rounds
};

}  // namespace tornel::machine
