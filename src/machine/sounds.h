// The game's sounds named by what they mean, mapped to the bank's resources; playing honours
// the player's sound setting (holds the Ui and the record it reads the setting from).
#pragma once

#include <string_view>

#include "machine/state.h"
#include "toolkit/ui.h"

namespace tornel::machine {

enum class Sound {
    coin,         // a coin inserted; also a note
    betRefused,   // not enough credit for the bet
    reelStop,     // a reel lands
    winSmallest,  // wins up to 10 cents
    gambleLost,
    mapReel1,  // a map lands on reel 1 ...
    mapReel2,
    mapReel3,
    mapReel4,
    mapReel5,   // ... and on reel 5
    winSmall,   // wins up to 21 cents
    spinStart,  // the reels start
    winLively,  // small wins; a gamble won
    winCheer,   // small wins; a gamble won
    greeting,   // start-up; medium wins
    winMedium,
    winTaken,    // medium wins; a win taken
    winFanfare,  // medium wins; a gamble won
    freeSpinsAwarded,
    winBig,
    ballRunning,  // big wins; the running jackpot ball (looped)
    ballStops,    // the jackpot ball stops, a feature ends
    winBiggest,
    freeSpinMusic,  // looped
    menuButton,
    click,  // buttons and notes
    jackpotBell,
    featureTriggered,
};

// The bank's resource name of a sound.
std::string_view resourceOf(Sound sound);

class Sounds {
public:
    Sounds(toolkit::Ui& ui, const PlayerRecord& record) : ui_(ui), record_(record) {}
    // Loads the bank in its order; a sound that cannot be loaded stays silent.
    void loadsoundbank();
    // Plays a sound when the player has the sound on.
    void play(Sound sound);
    // Plays a sound over and over until another replaces it, when the player has the sound on.
    void playLooped(Sound sound);
    // Stops the sound that is playing.
    void stop();
    // Plays a sound whatever the setting, for the few the game always lets be heard.
    void playWhateverTheSetting(Sound sound);

private:
    toolkit::Ui& ui_;
    const PlayerRecord& record_;
};

}  // namespace tornel::machine
