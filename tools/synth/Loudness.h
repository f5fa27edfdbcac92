#pragma once

#include <vector>

namespace synth {

constexpr double kPeakCeilingDb = -1.0;
constexpr double kSilenceLufs = -100.0;
constexpr double kMaxLimitingDb = 8.0;

// Gated integrated loudness with K-weighting (the broadcast LUFS measure), for a mono signal.
// Sounds shorter than one 400 ms gating block are measured as one block.
double integratedLoudness(const std::vector<float>& samples, double sampleRate);

// The loudest 400 ms window (momentary loudness), the usual measure for one-shot effects: a knock with a
// long quiet tail sounds as loud as its knock, not as its average. A window may run past the end.
double maxMomentaryLoudness(const std::vector<float>& samples, double sampleRate);

// One-shots are matched by their loudest moment, loops by their whole length.
enum class LoudnessMeasure { MaxMomentary, Integrated };
double measureLoudness(const std::vector<float>& samples, double sampleRate, LoudnessMeasure measure);

double peakDb(const std::vector<float>& samples);

// Scales the sound to the target loudness. Peaks that would pass the ceiling are held down by a smooth
// limiter (at most kMaxLimitingDb of reduction; beyond that the whole sound is turned down instead).
// `circular` treats the sound as a loop so that the limiter's gain joins at the seam.
void normalise(std::vector<float>& samples, double sampleRate, double targetLufs, LoudnessMeasure measure,
               bool circular);

} // namespace synth
