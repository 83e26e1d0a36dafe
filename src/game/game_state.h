#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tornel::game {

// Arrays of the record are indexed as the game counts: lines 1 to 25, reels 1 to 5, cells 1 to
// 15. Element 0 is unused.
template <std::size_t N>
using Lines = std::array<std::int16_t, N + 1>;

// The player record and settings: what the settings store keeps for each player slot.
struct PlayerRecord {
    std::int32_t bank = 0;            // credit, cents
    std::int32_t games = 0;           // paid spins played
    std::int32_t wager = 0;           // total bet of paid spins, cents
    std::int32_t total = 0;           // total won by lines, scatters and gambles, cents
    std::int32_t amountinvested = 0;  // money put in by coins and notes, cents
    std::int32_t jackpotbank = 0;     // money won from jackpots, cents
    std::int16_t howmanyspins = 0;    // free-spin series won
    std::int16_t grandwon = 0, majorwon = 0, minorwon = 0;
    std::int32_t grand = 0, major = 0, minor = 0;  // jackpot meters, cents
    std::string currentplayer;                     // the player's name, empty for a vacant slot
    std::string playerslot;                        // "1" to "6"
    std::int16_t reelspeed = 0;                    // 1, 2, 4, 8 or 10; 1 is the fastest
    std::int16_t soundonoff = 0;                   // -1 on, 0 off
    std::int16_t winroll = 0;                      // 1 win counter on, 0 off
    std::int16_t machinepay = 0;                   // payout level 5, 3 or 2; 0 is taken as 5
};

// The whole game state of the main window: the player record plus every window-level value the
// procedures share. All values start at 0 or empty.
struct GameState : PlayerRecord {
    // Bet.
    std::int16_t linesplayed = 0;  // 1, 5, 10, 15 or 25
    std::int16_t coinsperline = 0;

    // Outcome of the spin.
    std::array<std::int16_t, 6> reelstop{};  // reel1stop to reel5stop, 1 to 22
    std::array<std::int32_t, 6> reelpos{};   // reel1pos to reel5pos: rest Tops, twips
    Lines<25> jacksum{}, kingsum{}, cockatoosum{}, funparksum{}, operahousesum{}, queensum{},
        hatsum{}, koalasum{}, pennysum{}, bridgesum{}, flagsum{};
    std::int16_t wildreels = 0;
    std::array<std::int16_t, 6> wildcell{};
    std::int16_t scattercount = 0;
    std::array<std::int16_t, 6> scattercell{};
    std::int16_t jackpotsymbols = 0;
    std::array<std::int16_t, 4> jackpotcell{};
    std::int16_t logotoss = 0;

    // The accumulator of an ordinary symbol, by its code 1 to 10.
    Lines<25>& sum(int code) {
        Lines<25>* all[] = {&jacksum,  &kingsum, &cockatoosum, &funparksum, &operahousesum,
                            &queensum, &hatsum,  &koalasum,    &pennysum,   &bridgesum};
        return *all[code - 1];
    }

    // Evaluation.
    std::int32_t spinwin = 0;
    Lines<25> linewon{}, linekind{};
    std::int16_t linecursor = 0;

    // Free spins.
    std::int16_t freespins = 0;
    std::int16_t freespinmode = 0;
    std::int16_t freespinsplayed = 0;
    std::int32_t freespintotal = 0;
    std::int16_t bannerticks = 0, bannerblink = 0;

    // Multiply-your-bet feature.
    std::int16_t multdraw = 0;
    std::array<std::int16_t, 6> reelmult{};
    std::array<std::int16_t, 16> multpic{};
    std::int32_t multwin = 0;
    std::int16_t multactive = 0;

    // Presentation.
    std::int16_t flashdwell = 0, blinkphase = 0, morphframe = 0;
    std::int16_t wildframe = 0;
    std::int16_t counterstep = 0;
    std::int32_t countershown = 0;

    // Gamble.
    std::int32_t riskamount = 0, carriedwin = 0;
    std::int16_t historycount = 0;

    // Jackpot sequence.
    std::int16_t ballstep = 0, balllaps = 0, balldecided = 0, ballstop = 0, ballinterval = 0;
    std::int16_t ballleft = 0, balltop = 0, showticks = 0, ballpic = 0, bannerpic = 0;
    std::int32_t jackpotprize = 0;

    // Timing, keyboard and autoplay.
    std::int16_t ticks = 0, tickcount = 0, autoplaymode = 0, autopause = 0;
    std::int16_t autoplaynotice = 0;
    std::int16_t keycount = 0;
    std::int16_t cointicks = 0, coinphase = 0;

    // Display mode: the size last asked of changescreen.
    std::int16_t newwidth = 0, newheight = 0;
};

}  // namespace tornel::game
