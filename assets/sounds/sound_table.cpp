// The bank's sounds with their lengths; both the synthesizer and the embedded
// resource index read this one table, so they cannot disagree on names or order.
#include "sounds/sound_resources.h"

namespace tornel::assets {

const std::vector<SoundSpec>& soundTable() {
    static const std::vector<SoundSpec> table = {
        {"RESOURCE_ID_102", 0.23, false},   // coin inserted
        {"RESOURCE_ID_103", 0.62, false},   // bet refused
        {"RESOURCE_ID_104", 0.16, false},   // reel stops
        {"RESOURCE_ID_105", 1.14, false},   // smallest win
        {"RESOURCE_ID_106", 1.16, false},   // gamble lost
        {"RESOURCE_ID_107", 0.50, false},   // map on reel 1
        {"RESOURCE_ID_108", 0.50, false},   // map on reel 2
        {"RESOURCE_ID_109", 0.50, false},   // map on reel 3
        {"RESOURCE_ID_110", 0.50, false},   // map on reel 4
        {"RESOURCE_ID_111", 0.34, false},   // map on reel 5
        {"RESOURCE_ID_112", 0.33, false},   // small win
        {"RESOURCE_ID_113", 0.80, false},   // spin starts
        {"RESOURCE_ID_114", 0.72, false},   // small win, gamble won
        {"RESOURCE_ID_115", 1.45, false},   // small win, gamble won
        {"RESOURCE_ID_117", 1.49, false},   // start-up greeting, medium wins
        {"RESOURCE_ID_118", 2.53, false},   // medium win
        {"RESOURCE_ID_119", 2.52, false},   // medium win, win taken
        {"RESOURCE_ID_120", 2.84, false},   // medium win, gamble won
        {"RESOURCE_ID_121", 10.46, false},  // free spins awarded
        {"RESOURCE_ID_122", 2.40, false},   // big win
        {"RESOURCE_ID_123", 2.56, true},    // big win; running jackpot ball
        {"RESOURCE_ID_125", 5.87, false},   // jackpot ball stops, feature ends
        {"RESOURCE_ID_126", 2.53, false},   // biggest win
        {"RESOURCE_ID_127", 17.45, true},   // free-spin music
        {"RESOURCE_ID_128", 0.14, false},   // menu button
        {"RESOURCE_ID_130", 0.10, false},   // button click
        {"RESOURCE_ID_131", 1.46, false},   // jackpot bell
        {"RESOURCE_ID_132", 2.62, false},   // feature triggered
    };
    return table;
}

}  // namespace tornel::assets
