// What the outcome reads of the strips: the paying symbols and the symbol at a strip position
// (constants, no state). The strip pictures are painted from the same tables, so what the reels
// show and what the outcome counts can never disagree.
#pragma once

#include "engine/strips.h"

namespace tornel::engine {

inline constexpr bool isOrdinary(Symbol s) {
    return s >= Symbol::jack && s <= Symbol::bridge;
}

// The ten paying symbols, in code order.
inline constexpr Symbol kOrdinarySymbols[] = {
    Symbol::jack,  Symbol::king, Symbol::cockatoo, Symbol::funpark, Symbol::operahouse,
    Symbol::queen, Symbol::hat,  Symbol::koala,    Symbol::penny,   Symbol::bridge,
};

// The symbol a strip shows at position 1..24, on the normal or the free-spin strip.
inline constexpr Symbol stripSymbol(int reel, int position, bool freeStrip) {
    const auto& strips = freeStrip ? kFreeSpinStrips : kReelStrips;
    return symbolAt(strips[reel - 1], position);
}

}  // namespace tornel::engine
