/*
 * Draws a spin reel by reel and folds each visible cell into weight sums per symbol and per line,
 * so a line's pay can later be read from which reels contributed. A reel adds its weight to every
 * line through each of its three cells; a flag adds to all symbols and the wild sum, while maps
 * and jackpot symbols are recorded by cell and counted. Reels go 1 to 5 in order, and reel 3 draws
 * its logo toss before its stop.
 */
#include "engine/outcome.h"

#include "engine/cells.h"
#include "engine/paylines.h"
#include "engine/symbols.h"

namespace tornel::engine {

void drawReel(Outcome& o, int reel, Random& random, DrawMode mode) {
    const int weight = kReelWeight[reel];

    // Held wild reels take nothing from the random source, and their stop stays 0.
    if (mode.freeSpin && (reel == 1 || reel == 5)) {
        // The wild reels stand still: all three cells count as wild for the ordinary symbols.
        for (int row = 0; row < 3; ++row) {
            const auto& rl = kRowLines[reel][row];
            for (int i = 0; i < rl.count; ++i)
                for (int code = 1; code <= 10; ++code) o.sums[code][rl.lines[i]] += weight;
        }
        return;
    }

    // The toss comes first so it is known when reel 3's cells are read below.
    if (reel == 3) o.logotoss = static_cast<std::int16_t>(random.draw(2));
    // With rows 0 to 2, stop + row runs from 1 to 24, the strip's 24 positions.
    const int stop = random.draw(22);
    o.stops[reel] = static_cast<std::int16_t>(stop);

    for (int row = 0; row < 3; ++row) {
        const Symbol sym = stripSymbol(reel, stop + row, mode.freeSpin && reel >= 2 && reel <= 4);
        const int cell = kCellNumber[reel][row];
        const auto& rl = kRowLines[reel][row];
        if (isOrdinary(sym)) {
            // The weight lands in the symbol's own sum on each line through the cell; e.g. a line
            // showing it on reels 1, 2 and 3 sums 8 + 7 + 6 = 21, the three-of-a-kind code.
            for (int i = 0; i < rl.count; ++i) o.sums[static_cast<int>(sym)][rl.lines[i]] += weight;
        } else if (sym == Symbol::flag) {
            for (int i = 0; i < rl.count; ++i)
                for (int code = 1; code <= kWild; ++code) o.sums[code][rl.lines[i]] += weight;
            o.wildcell[reel] = static_cast<std::int16_t>(cell);
            ++o.wildreels;
        } else if (sym == Symbol::map) {
            ++o.scattercount;
            o.scattercell[reel] = static_cast<std::int16_t>(cell);
        } else if (reel <= 3 && (sym == Symbol::bell || (sym == Symbol::logo && reel == 3))) {
            o.jackpotcell[reel] = static_cast<std::int16_t>(cell);
            // The cell is recorded either way, but the count grows only outside a series, and for
            // the logo only when the toss came out 1.
            if (mode.jackpotsLive && (sym == Symbol::bell || o.logotoss == 1)) ++o.jackpotsymbols;
        }
    }
}

Outcome drawOutcome(Random& random, DrawMode mode) {
    Outcome o;
    for (int reel = 1; reel <= kReels; ++reel) drawReel(o, reel, random, mode);
    return o;
}

}  // namespace tornel::engine
