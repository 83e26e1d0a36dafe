// The bank's sounds with their lengths, roles and loudness; the synthesizer, the
// embedded resource index and the bank's tests read this one table, so they cannot
// disagree on names or order. The win jingles rise about 4 dB from the smallest tier
// (1 to 10 cents) to the largest (751 and up); RESOURCE_ID_117 serves the tiers of 22 to
// 30, 51 to 100 and 201 to 300 cents and sits at the middle one.
#include "sounds/sound_resources.h"

namespace tornel::assets {

std::string_view roleName(SoundRole role) {
    switch (role) {
        case SoundRole::Feedback:
            return "feedback";
        case SoundRole::Machine:
            return "machine";
        case SoundRole::MapChime:
            return "map chime";
        case SoundRole::Win:
            return "win";
        case SoundRole::Loss:
            return "loss";
        case SoundRole::Fanfare:
            return "fanfare";
        case SoundRole::Music:
            return "music";
    }
    return "unknown";
}

const std::vector<SoundSpec>& soundTable() {
    using enum SoundRole;
    // clang-format off
    static const std::vector<SoundSpec> table = {
        // name             s      looped role       LUFS
        {"RESOURCE_ID_102", 0.23,  false, Feedback,  -19.0},  // coin inserted
        {"RESOURCE_ID_103", 0.62,  false, Machine,   -16.0},  // bet refused
        {"RESOURCE_ID_104", 0.16,  false, Machine,   -18.5},  // reel stops
        {"RESOURCE_ID_105", 1.14,  false, Win,       -15.5},  // win of 1 to 10 cents
        {"RESOURCE_ID_106", 1.16,  false, Loss,      -17.5},  // gamble lost
        {"RESOURCE_ID_107", 0.50,  false, MapChime,  -16.0},  // map on reel 1
        {"RESOURCE_ID_108", 0.50,  false, MapChime, -15.75},  // map on reel 2
        {"RESOURCE_ID_109", 0.50,  false, MapChime,  -15.5},  // map on reel 3
        {"RESOURCE_ID_110", 0.50,  false, MapChime, -15.25},  // map on reel 4
        {"RESOURCE_ID_111", 0.34,  false, MapChime,  -15.0},  // map on reel 5
        {"RESOURCE_ID_112", 0.33,  false, Win,       -15.0},  // 11 to 21 cents
        {"RESOURCE_ID_113", 0.80,  false, Machine,   -17.0},  // spin starts
        {"RESOURCE_ID_114", 0.72,  false, Win,       -14.6},  // 31 to 40 cents; gamble won
        {"RESOURCE_ID_115", 1.45,  false, Win,       -14.1},  // 41 to 50 cents; gamble won
        {"RESOURCE_ID_117", 1.49,  false, Win,       -13.9},  // greeting; 22 to 300 cents
        {"RESOURCE_ID_118", 2.53,  false, Win,       -13.7},  // 101 to 120 cents
        {"RESOURCE_ID_119", 2.52,  false, Win,       -13.2},  // 121 to 150 cents; win taken
        {"RESOURCE_ID_120", 2.84,  false, Win,       -12.8},  // 151 to 200 cents; gamble won
        {"RESOURCE_ID_121", 10.46, false, Fanfare,   -11.0},  // free spins awarded
        {"RESOURCE_ID_122", 2.40,  false, Win,       -12.4},  // 301 to 600 cents
        {"RESOURCE_ID_123", 2.56,  true,  Win,       -11.9},  // 601 to 750 cents; ball runs
        {"RESOURCE_ID_125", 5.87,  false, Fanfare,   -11.0},  // ball stops; feature ends
        {"RESOURCE_ID_126", 2.53,  false, Win,       -11.5},  // 751 cents and more
        {"RESOURCE_ID_127", 17.45, true,  Music,     -16.0},  // free-spin music
        {"RESOURCE_ID_128", 0.14,  false, Feedback,  -19.5},  // menu button
        {"RESOURCE_ID_130", 0.10,  false, Feedback,  -20.0},  // button click
        {"RESOURCE_ID_131", 1.46,  false, Fanfare,   -11.0},  // jackpot bell
        {"RESOURCE_ID_132", 2.62,  false, Fanfare,   -11.0},  // feature triggered
    };
    // clang-format on
    return table;
}

}  // namespace tornel::assets
