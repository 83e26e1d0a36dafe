/*
 * Pairs each bank resource name with the function that composes it and with the room level and
 * ring-out used to finish it. renderSound finds the spec's name by linear search, builds a Mix of
 * the spec's length and looping, lets the composer fill it, and passes it to master together with
 * the spec's loudness. A name that is not in the table yields an empty Signal.
 */
#include "sound_designs.h"

#include <array>

#include "compositions.h"
#include "mastering.h"

namespace tornel::synth {
namespace {

struct Design {
    // Compared exactly with the spec's name; the first matching entry wins.
    std::string_view name;
    // Fills a mix that is already sized and looped as the spec requires.
    void (*compose)(Mix&);
    double room;     // level of the room reverb: the musical sounds get a little
    // master uses it only for sounds that are not looped, and 0 leaves the ending unfaded.
    double ringOut;  // seconds over which a one-shot's ending dies away
};

// clang-format off
constexpr std::array<Design, 28> kDesigns{{
    {"RESOURCE_ID_102", coinInserted,      0,    0},
    {"RESOURCE_ID_103", betRefused,        0,    0.1},
    {"RESOURCE_ID_104", reelStop,          0,    0},
    {"RESOURCE_ID_105", winTwinkle,        0.12, 0.3},
    {"RESOURCE_ID_106", gambleLost,        0.12, 0.25},
    {"RESOURCE_ID_107", mapChimeReel1,     0.1,  0.15},
    {"RESOURCE_ID_108", mapChimeReel2,     0.1,  0.15},
    {"RESOURCE_ID_109", mapChimeReel3,     0.1,  0.15},
    {"RESOURCE_ID_110", mapChimeReel4,     0.1,  0.15},
    {"RESOURCE_ID_111", mapChimeReel5,     0.1,  0.12},
    {"RESOURCE_ID_112", winBlip,           0.1,  0.12},
    {"RESOURCE_ID_113", spinStart,         0,    0.1},
    {"RESOURCE_ID_114", winArpeggio,       0.12, 0.25},
    {"RESOURCE_ID_115", winArpeggioChord,  0.12, 0.3},
    {"RESOURCE_ID_117", greeting,          0.14, 0.35},
    {"RESOURCE_ID_118", winChimeTune,      0.14, 0.4},
    {"RESOURCE_ID_119", winLeadTune,       0.14, 0.4},
    {"RESOURCE_ID_120", winHarmonyTune,    0.14, 0.4},
    {"RESOURCE_ID_121", freeSpinsAwarded,  0.14, 0.8},
    {"RESOURCE_ID_122", bigWinCascade,     0.14, 0.45},
    {"RESOURCE_ID_123", jackpotBallRun,    0.1,  0},
    {"RESOURCE_ID_125", jackpotBallStops,  0.14, 0.6},
    {"RESOURCE_ID_126", biggestWin,        0.14, 0.45},
    {"RESOURCE_ID_127", freeSpinMusic,     0.1,  0},
    {"RESOURCE_ID_128", menuBlip,          0,    0},
    {"RESOURCE_ID_130", buttonClick,       0,    0},
    {"RESOURCE_ID_131", jackpotBell,       0.12, 0.35},
    {"RESOURCE_ID_132", featureTriggered,  0.14, 0.4},
}};
// clang-format on

}  // namespace

Signal renderSound(const assets::SoundSpec& sound) {
    for (const Design& design : kDesigns) {
        if (design.name != sound.name) continue;
        Mix mix(sound.seconds, sound.looped);
        design.compose(mix);
        // The Finish is built by position: loudness from the spec, room and ringOut from the
        // design.
        return master(mix, {sound.loudness, design.room, design.ringOut});
    }
    return {};
}

}  // namespace tornel::synth
