#pragma once

#include <vector>

namespace synth {

constexpr double kPeakCeilingDb = -1.0;
constexpr double kSilenceLufs = -100.0;

// Gated integrated loudness with K-weighting (the broadcast LUFS measure), for a mono signal.
// Sounds shorter than one 400 ms gating block are measured as one block.
double integratedLoudness(const std::vector<float>& samples, double sampleRate);

double peakDb(const std::vector<float>& samples);

// Scales the sound to the target loudness. Peaks that would pass the ceiling are held down by a smooth
// limiter (at most 6 dB of reduction; beyond that the whole sound is turned down instead).
// `circular` treats the sound as a loop so that the limiter's gain joins at the seam.
void normalise(std::vector<float>& samples, double sampleRate, double targetLufs, bool circular);

} // namespace synth
