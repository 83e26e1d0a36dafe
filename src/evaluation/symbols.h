#pragma once

#include "pictures/strip_symbols.h"

namespace tornel::evaluation {

// The symbol codes and the reel strips are shared with the strip pictures, so what the reels
// show and what the outcome counts can never disagree.
using assets::Symbol;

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
    const auto& strips = freeStrip ? assets::kFreeSpinStrips : assets::kReelStrips;
    return assets::symbolAt(strips[reel - 1], position);
}

}  // namespace tornel::evaluation
