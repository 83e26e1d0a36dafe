// The compositions of the bank's sounds. Each fills a mix that already has the
// sound's length and, for the looped ones, wraps its end onto its start.
#pragma once

#include "signal.h"

namespace tornel::synth {

// Machine noises and interface sounds.
void coinInserted(Mix& mix);
void betRefused(Mix& mix);
void reelStop(Mix& mix);
void gambleLost(Mix& mix);
void mapChimeReel1(Mix& mix);
void mapChimeReel2(Mix& mix);
void mapChimeReel3(Mix& mix);
void mapChimeReel4(Mix& mix);
void mapChimeReel5(Mix& mix);
void spinStart(Mix& mix);
void menuBlip(Mix& mix);
void buttonClick(Mix& mix);
void jackpotBell(Mix& mix);

// Win jingles, from the smallest win to the largest.
void winTwinkle(Mix& mix);
void winBlip(Mix& mix);
void winArpeggio(Mix& mix);
void winArpeggioChord(Mix& mix);
void greeting(Mix& mix);
void winChimeTune(Mix& mix);
void winLeadTune(Mix& mix);
void winHarmonyTune(Mix& mix);
void bigWinCascade(Mix& mix);
void jackpotBallRun(Mix& mix);
void biggestWin(Mix& mix);

// Fanfares and music.
void freeSpinsAwarded(Mix& mix);
void jackpotBallStops(Mix& mix);
void featureTriggered(Mix& mix);
void freeSpinMusic(Mix& mix);

}  // namespace tornel::synth
