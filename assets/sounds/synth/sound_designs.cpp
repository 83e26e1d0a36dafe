#include "sound_designs.h"

#include <array>

#include "compositions.h"
#include "mastering.h"

namespace tornel::synth {
namespace {

struct Design {
    std::string_view name;
    void (*compose)(Mix&);
    double peak;  // loudest sample, of full scale: interface sounds sit below the music
};

constexpr std::array<Design, 28> kDesigns{{
    {"RESOURCE_ID_102", coinInserted, 0.7},      {"RESOURCE_ID_103", betRefused, 0.6},
    {"RESOURCE_ID_104", reelStop, 0.8},          {"RESOURCE_ID_105", winTwinkle, 0.75},
    {"RESOURCE_ID_106", gambleLost, 0.75},       {"RESOURCE_ID_107", mapChimeReel1, 0.7},
    {"RESOURCE_ID_108", mapChimeReel2, 0.7},     {"RESOURCE_ID_109", mapChimeReel3, 0.7},
    {"RESOURCE_ID_110", mapChimeReel4, 0.7},     {"RESOURCE_ID_111", mapChimeReel5, 0.7},
    {"RESOURCE_ID_112", winBlip, 0.75},          {"RESOURCE_ID_113", spinStart, 0.7},
    {"RESOURCE_ID_114", winArpeggio, 0.8},       {"RESOURCE_ID_115", winArpeggioChord, 0.8},
    {"RESOURCE_ID_117", greeting, 0.8},          {"RESOURCE_ID_118", winChimeTune, 0.85},
    {"RESOURCE_ID_119", winLeadTune, 0.85},      {"RESOURCE_ID_120", winHarmonyTune, 0.85},
    {"RESOURCE_ID_121", freeSpinsAwarded, 0.85}, {"RESOURCE_ID_122", bigWinCascade, 0.85},
    {"RESOURCE_ID_123", jackpotBallRun, 0.8},    {"RESOURCE_ID_125", jackpotBallStops, 0.85},
    {"RESOURCE_ID_126", biggestWin, 0.85},       {"RESOURCE_ID_127", freeSpinMusic, 0.75},
    {"RESOURCE_ID_128", menuBlip, 0.55},         {"RESOURCE_ID_130", buttonClick, 0.6},
    {"RESOURCE_ID_131", jackpotBell, 0.8},       {"RESOURCE_ID_132", featureTriggered, 0.85},
}};

}  // namespace

Signal renderSound(const assets::SoundSpec& sound) {
    for (const Design& design : kDesigns) {
        if (design.name != sound.name) continue;
        Mix mix(sound.seconds, sound.looped);
        design.compose(mix);
        return master(mix, design.peak);
    }
    return {};
}

}  // namespace tornel::synth
