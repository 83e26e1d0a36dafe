// The game's state, split by the feature that owns each part (plain values).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/evaluation.h"
#include "engine/jackpot.h"
#include "engine/ledger.h"
#include "engine/outcome.h"

namespace tornel::machine {

// The player record and settings: what the settings store keeps for each player slot. One
// struct, since the store and the options window move it whole.
struct PlayerRecord : engine::Account {
    std::string currentplayer;    // the player's name, empty for a vacant slot
    std::string playerslot;       // "1" to "6"
    std::int16_t reelspeed = 0;   // 1, 2, 4, 8 or 10; 1 is the fastest
    std::int16_t soundonoff = 0;  // -1 on, 0 off
    std::int16_t winroll = 0;     // 1 win counter on, 0 off
    std::int16_t machinepay = 0;  // payout level 5, 3 or 2; 0 is taken as 5
    // Won and shown but not yet in the credit: a series total before take win, a spin's win
    // and its multipliers before the board closes. Kept on disk so a crash cannot lose it.
    std::int32_t waitingwin = 0;
};

// Credit and bets: the bet and the coin insertion under way.
struct BetState {
    std::int16_t linesplayed = 0;  // 1, 5, 10, 15 or 25
    std::int16_t coinsperline = 0;
    std::int16_t cointicks = 0, coinphase = 0;
    std::int32_t coinpending = 0;  // coins booked that the meters have not counted up yet
};

// The outcome chain and the end of spin: the outcome shown, where the reels rest, and what it
// paid.
struct SpinState {
    engine::Outcome outcome;
    std::array<std::int16_t, 6> reelstop{};  // reel1stop to reel5stop, 1 to 22
    std::array<std::int32_t, 6> reelpos{};   // reel1pos to reel5pos: rest Tops, twips
    std::int32_t spinwin = 0;
    engine::Lines linewon{}, linekind{};
    std::int16_t linecursor = 0;
};

// `freespinmode`: while the spins of a series play (the game's -1), no money may be put in and
// no menu opens.
enum class SeriesMode : std::int16_t { none = 0, playing = -1 };

// Free-spin series.
struct FreeSpinState {
    SeriesMode freespinmode = SeriesMode::none;
    std::int16_t freespins = 0;        // spins of the running series: 10, or 0 when none
    std::int16_t freespinsplayed = 0;  // the entering spin counts as the first
    std::int32_t freespintotal = 0;    // the series total, credited by take win
    std::int16_t bannerticks = 0, bannerblink = 0;
    std::int16_t restbeats = 0;  // beats of `Timerrespin` since the last free spin settled
};

// The map animation and the multiply-your-bet feature.
struct ScatterState {
    std::array<std::int16_t, 6> reelmult{};  // per reel, the multiplier of its map; 0 for none
    std::array<std::int16_t, 16> multpic{};  // per cell, the ball picture of its multiplier
    std::int32_t multwin = 0;
    std::int16_t multactive = 0;  // 1 once the multipliers are drawn, until the board closes
    std::int16_t morphframe = 0;  // 1 to 7, the frame of the map and bell animations
};

// Winning-line flash: how long the current line has been shown and which half of the blink
// it is in (1 shown, 0 hidden).
struct LineFlashState {
    std::int16_t flashdwell = 0;
    std::int16_t blinkphase = 0;
};

// Win counter and wild animation.
struct CounterState {
    std::int16_t counterstep = 0;
    std::int32_t countershown = 0;
    std::int16_t wildframe = 0;
};

// `autoplaymode`: the game's 10 while autoplay runs.
enum class AutoplayMode : std::int16_t { off = 0, running = 10 };

// Spin start, keyboard and the ticks of the running game.
struct PlayState {
    std::int16_t ticks = 0, tickcount = 0;
    AutoplayMode autoplaymode = AutoplayMode::off;
    std::int16_t autopause = 0;
    std::int16_t keycount = 0;
    std::int16_t autoplaynotice = 0;  // -1 once the autoplay notice has been shown
};

// The jackpot sequence: the ball on the ring and the show of the prize.
struct JackpotState {
    std::int16_t ballstep = 0;  // ring position the ball was last moved to; 17 ends a lap
    std::int16_t balllaps = 0, balldecided = 0, ballstop = 0;
    std::int16_t ballinterval = 0;  // ms the ball rests on its tile in the slow lap
    std::int16_t ballleft = 0, balltop = 0;
    std::int16_t showticks = 0;
    std::int16_t ballpic = 0, bannerpic = 0;  // never reset
    std::int32_t jackpotprize = 0;
    // The prize is booked when the ball stops; the credit and the meter won keep showing the
    // amounts before it until the show ends.
    std::int32_t prizeunshown = 0;
    bool holdmeter = false;
    engine::Jackpot banner = engine::Jackpot::minor, meterwon = engine::Jackpot::minor;
    std::int32_t meterbefore = 0;
};

// The gamble. The amount at risk stays in the credit while the panel is open, so that leaving
// the game never loses it; the credit meters show the credit without it.
struct GambleState {
    std::int32_t riskamount = 0;
    std::int32_t carriedwin = 0;    // a series total take win handed over to be gambled
    std::int32_t stake = 0;         // what the panel opened with
    std::int16_t historycount = 0;  // cards drawn since start-up; after 10 it goes on at 6
    bool open = false;              // the amount at risk is in play
    std::int32_t held() const { return open ? riskamount : 0; }
};

// Display mode: the size last asked of changescreen.
struct DisplayState {
    std::int16_t newwidth = 0, newheight = 0;
};

// The whole game state of the main window.
struct GameState : PlayerRecord {
    BetState bet;
    SpinState spin;
    FreeSpinState free;
    LineFlashState flash;
    ScatterState scatter;
    CounterState counter;
    PlayState play;
    DisplayState display;
    JackpotState jackpot;
    GambleState gamble;
};

}  // namespace tornel::machine
