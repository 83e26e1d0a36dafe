// The machine's exact figures: every outcome walked through the engine's own draw and evaluation,
// weighted by its chance (plain functions; no state).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/evaluation.h"
#include "engine/jackpot.h"
#include "engine/symbols.h"

namespace tornel::engine {

// Per unit bet, or per paid spin that stands where it is a chance.
struct Figures {
    int lines = 0, payout = 0;
    double returnWithoutJackpots = 0;
    double paidSpinReturn = 0;  // line and scatter pays of the paid spins that stand
    double freeSpinReturn = 0;  // what the series add: the entering win again, and nine spins
    double multiplyReturn = 0;  // the multipliers' pay above the scatter pay
    double hitFrequency = 0;    // paid spins that stand and pay anything
    double pFreeSpins = 0, pMultiply = 0, pJackpot = 0;
    double pMetersGrow = 0;  // paid spins that close the ordinary way and grow the meters
    double acceptance = 0;   // drawn outcomes that stand
};

// The figures at `lines` (coins do not change them) for each payout level given. One walk over
// the reels serves every number of lines and every level; the work is shared among `threads`
// threads (0: as many as the machine has cores).
std::vector<Figures> exactFigures(int lines, const std::vector<int>& levels, int threads = 0);
// The same for several numbers of lines, each with every level given, lines first.
std::vector<Figures> exactFigures(const std::vector<int>& lines, const std::vector<int>& levels,
                                  int threads = 0);

// The jackpots' expected share per unit bet over a long play at this bet: each jackpot pays its
// base when it is won, and everything its meter grows by is paid out sooner or later.
double jackpotReturn(const Figures& f, const Bet& bet);

// The symbol's name as the game's code spells it ("jack", "operahouse", "map", ...).
const char* symbolName(Symbol s);
const char* jackpotName(Jackpot j);

// The whole sheet of one bet and payout level, as a slot mathematician reads it.
struct ParSheet {
    Bet bet;
    int payout = 5;
    Figures figures;

    // Per reel (index 0 = reel 1) and symbol code (1 to 14), how often the symbol lies on the
    // 24 positions of the strip, for the paid spins and for the free spins.
    std::array<std::array<int, kSymbolCount + 1>, kReelCount> baseStrips{}, freeStrips{};

    // A full cycle is every combination of a paid spin's draws: the five stops, the logo's toss
    // and the payout check. `standing` of them stand (the rest are void or thrown out).
    std::int64_t cycle = 0, standing = 0;

    // A line pay (per line played) or a scatter pay (`symbol` map, per spin) of the paid spins
    // that stand. `pay` is in coins for one coin a line; `hits` counts the cycle's standing
    // outcomes (line pays: lines) that show it; `contribution` is its share of the return per
    // unit bet.
    struct Combination {
        Symbol symbol = Symbol::jack;
        int count = 0;
        int pay = 0;
        std::int64_t hits = 0;
        double probability = 0;
        double contribution = 0;
        bool scatter = false;
    };
    std::vector<Combination> combinations;

    // Each jackpot: the chance a paid spin that stands wins it, its base in cents, and its share
    // of the return per unit bet at this bet (its base when won, and its meter's growth).
    struct JackpotFigures {
        Jackpot kind = Jackpot::minor;
        double probability = 0;
        std::int32_t prizeAtBase = 0;
        double contributionAtBet = 0;
    };
    std::array<JackpotFigures, 3> jackpots{};

    // The standard deviation, in units of the bet, of everything one paid spin that stands
    // returns without the jackpots: its pays, the series it starts and the multipliers' pay.
    double sdWithoutJackpots = 0;

    // Where a session's return without the jackpots lies, by the normal approximation.
    struct Confidence {
        std::int64_t spins = 0;
        double low90 = 0, high90 = 0, low95 = 0, high95 = 0;
    };
    std::vector<Confidence> confidence;
};

ParSheet parSheet(const Bet& bet, int level, int threads = 0);

}  // namespace tornel::engine
