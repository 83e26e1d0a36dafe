// How loud a sound of the bank is heard: the ear-weighted loudness of its loudest
// 400 ms (ITU-R BS.1770 K-weighting), the level of its part above a frequency, and its
// peak. Plain functions over mono samples at 44.1 kHz in -1..1; they keep no state.
#pragma once

#include <span>

namespace tornel::assets {

inline constexpr double kBankSampleRate = 44100.0;
// The length of the measuring window, in seconds.
inline constexpr double kLoudnessWindow = 0.4;

// K-weighted loudness of the loudest 400 ms window, in LUFS. A sound shorter than the
// window is measured in one window with silence around it, the way a short sound is heard.
// A looped sound's windows run across its end into its start, as it plays.
double maxLoudness(std::span<const double> samples, bool looped);

// Level of the loudest 400 ms window of the part of the sound above `hz` (a 4th-order
// high-pass), in dB of full scale by mean square: a full-scale sine reads -3 dB.
double maxLevelAbove(std::span<const double> samples, double hz, bool looped);

// The loudness, as maxLoudness, of the part of the sound above `hz` (the same high-pass): how
// loud it is heard on a small speaker that gives nothing below that frequency.
double maxLoudnessAbove(std::span<const double> samples, double hz, bool looped);

// The highest absolute sample, in dB of full scale; -inf for silence.
double peakLevel(std::span<const double> samples);

}  // namespace tornel::assets
