/*
 * Measures loudness from K-weighted squared samples and scales a sound to a target. Both meters
 * filter the signal first: the integrated one averages overlapping 400 ms blocks behind two gates,
 * the momentary one takes the loudest window. normalise picks a gain from that reading, then
 * builds a per-sample limiter curve by taking a running minimum and smoothing it with an average
 * of the same width. Mean squares stay linear until toLufs converts them, and kSilenceLufs stands
 * for "nothing to measure" throughout.
 */
#include "tools/synth/Loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace synth {
namespace {

// Coefficients are already divided by a0. z1 and z2 carry the filter's memory from sample to
// sample, so an instance serves one signal, fed in order.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double run(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two K-weighting stages (a head-related high shelf and a low cut) designed for any sample rate.
std::vector<double> kWeightedSquares(const std::vector<float>& samples, double rate) {
    // The tangent pre-warps the corner frequency for the bilinear transform, which keeps the
    // corner in place at any sample rate.
    double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    const double vh = std::pow(10.0, 3.999843853973347 / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    double q = 0.7071752369554196;
    double a0 = 1 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    q = 0.5003270373238773;
    a0 = 1 + k / q + k * k;
    // The numerator sums to zero, so a constant offset in the signal is removed and adds nothing
    // to the loudness.
    Biquad lowCut{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    std::vector<double> squares(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const double y = lowCut.run(shelf.run(samples[i]));
        squares[i] = y * y;
    }
    return squares;
}

// A mean square of 0.1 gives -10.691. Zero is caught first because its logarithm would be minus
// infinity.
double toLufs(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : kSilenceLufs;
}

// Running minimum over a window of 2*radius+1 samples (monotonic deque), optionally wrapping around.
std::vector<double> windowMinimum(const std::vector<double>& values, size_t radius, bool circular) {
    // Signed indices are needed because the windows start before sample 0.
    const long n = static_cast<long>(values.size());
    const long r = static_cast<long>(radius);
    auto value = [&](long i) {
        if (circular)
            return values[static_cast<size_t>(((i % n) + n) % n)];
        // Beyond the ends of a one-shot nothing needs limiting, so those positions count as full
        // gain.
        return i < 0 || i >= n ? 1.0 : values[static_cast<size_t>(i)];
    };
    std::vector<double> result(values.size());
    std::deque<std::pair<long, double>> window;
    // The index leads the window's centre by r. With n = 3 and r = 1 it runs from -1 to 3, so the
    // centre ends at 2 and each result sees its full window.
    for (long i = -r; i < n + r; ++i) {
        const double v = value(i);
        // An older value that is no smaller than the new one can't be the minimum again. Dropping
        // it keeps the deque rising from front to back, with the minimum in front, and the whole
        // pass linear in time.
        while (!window.empty() && window.back().second >= v)
            window.pop_back();
        window.emplace_back(i, v);
        const long centre = i - r;
        // The entry just added lies inside the window, so the deque can't run empty here.
        while (window.front().first < centre - r)
            window.pop_front();
        if (centre >= 0)
            result[static_cast<size_t>(centre)] = window.front().second;
    }
    return result;
}

// Moving average of the same width: each average only takes minima whose windows cover the sample,
// so the smoothed gain never lets a peak through.
std::vector<double> windowAverage(const std::vector<double>& values, size_t radius, bool circular) {
    const long n = static_cast<long>(values.size());
    const long r = static_cast<long>(radius);
    auto value = [&](long i) {
        if (circular)
            return values[static_cast<size_t>(((i % n) + n) % n)];
        // The end values are repeated outward, which needs at least one value; normalise gets here
        // only after finding a sample above the ceiling.
        return values[static_cast<size_t>(std::clamp(i, 0L, n - 1))];
    };
    std::vector<double> result(values.size());
    double sum = 0;
    for (long i = -r; i <= r; ++i)
        sum += value(i);
    for (long i = 0; i < n; ++i) {
        result[static_cast<size_t>(i)] = sum / static_cast<double>(2 * r + 1);
        // Slides the window by one sample, so the cost doesn't grow with the radius.
        sum += value(i + r + 1) - value(i - r);
    }
    return result;
}

} // namespace

double integratedLoudness(const std::vector<float>& samples, double rate) {
    if (samples.empty())
        return kSilenceLufs;
    const std::vector<double> squares = kWeightedSquares(samples, rate);
    // At 44100 Hz a block is 17640 samples and a step 4410, so neighbouring blocks overlap by
    // three quarters.
    const size_t block = static_cast<size_t>(0.4 * rate);
    const size_t step = static_cast<size_t>(0.1 * rate);
    std::vector<double> blocks;
    // No gate applies to a sound this short; it gets the plain mean.
    if (squares.size() <= block) {
        double sum = 0;
        for (double s : squares)
            sum += s;
        return toLufs(sum / static_cast<double>(squares.size()));
    }
    // Samples after the last full block are not counted.
    for (size_t start = 0; start + block <= squares.size(); start += step) {
        double sum = 0;
        for (size_t i = start; i < start + block; ++i)
            sum += squares[i];
        blocks.push_back(sum / static_cast<double>(block));
    }
    // Averages power, not decibels, over the blocks above the gate. It returns 0 when none pass,
    // which toLufs maps to silence.
    auto gatedMean = [&](double gateLufs) {
        double sum = 0;
        size_t count = 0;
        for (double b : blocks)
            if (toLufs(b) > gateLufs)
                sum += b, ++count;
        return count ? sum / static_cast<double>(count) : 0.0;
    };
    const double absolute = gatedMean(-70);
    if (absolute <= 0)
        return kSilenceLufs;
    // The second gate sits 10 dB below the first result: a first pass of -20 drops blocks at or
    // below -30, so pauses don't pull the reading down.
    return toLufs(gatedMean(toLufs(absolute) - 10));
}

double maxMomentaryLoudness(const std::vector<float>& samples, double rate) {
    if (samples.empty())
        return kSilenceLufs;
    const std::vector<double> squares = kWeightedSquares(samples, rate);
    // prefix[i] is the sum of the squares before sample i, so a window's sum is one subtraction.
    std::vector<double> prefix(squares.size() + 1, 0.0);
    for (size_t i = 0; i < squares.size(); ++i)
        prefix[i + 1] = prefix[i] + squares[i];
    const size_t window = static_cast<size_t>(0.4 * rate);
    const size_t step = std::max<size_t>(1, static_cast<size_t>(0.005 * rate));
    double loudest = 0;
    for (size_t start = 0; start < squares.size(); start += step) {
        const size_t end = std::min(squares.size(), start + window);
        // Dividing by the full window even when it is cut short stops a brief sound from reading
        // too loud: a steady 100 ms tone reads about 6 dB below the same tone held for 400 ms.
        loudest = std::max(loudest, (prefix[end] - prefix[start]) / static_cast<double>(window));
    }
    return toLufs(loudest);
}

double measureLoudness(const std::vector<float>& samples, double rate, LoudnessMeasure measure) {
    return measure == LoudnessMeasure::Integrated ? integratedLoudness(samples, rate)
                                                  : maxMomentaryLoudness(samples, rate);
}

double peakDb(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak > 0 ? 20 * std::log10(peak) : kSilenceLufs;
}

void normalise(std::vector<float>& samples, double rate, double targetLufs, LoudnessMeasure measure,
               bool circular) {
    const double loudness = measureLoudness(samples, rate, measure);
    if (loudness <= kSilenceLufs)
        return;
    double gainDb = targetLufs - loudness;
    // Caps the gain so that the highest peak passes the ceiling by at most kMaxLimitingDb. A peak
    // at -6 dB allows 13 dB; if the target asks for 17, the sound ends 4 dB short of it.
    gainDb = std::min(gainDb, kPeakCeilingDb + kMaxLimitingDb - peakDb(samples));
    const double gain = std::pow(10.0, gainDb / 20);
    const double ceiling = std::pow(10.0, kPeakCeilingDb / 20);

    std::vector<double> needed(samples.size());
    bool limiting = false;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double level = std::abs(samples[i] * gain);
        // The gain that would bring this sample exactly to the ceiling, or 1 when it already fits.
        needed[i] = level > ceiling ? ceiling / level : 1.0;
        limiting = limiting || level > ceiling;
    }
    std::vector<double> limiter(samples.size(), 1.0);
    if (limiting) {
        const size_t radius = std::max<size_t>(1, static_cast<size_t>(0.004 * rate));
        // Both passes must share one radius. With radius 1, needs of 1, 1, 0.5, 1, 1 become minima
        // of 1, 0.5, 0.5, 0.5, 1, and the average at the peak is still 0.5 while its neighbours
        // ease to 0.67.
        limiter = windowAverage(windowMinimum(needed, radius, circular), radius, circular);
    }
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(std::clamp(samples[i] * gain * limiter[i], -ceiling, ceiling));
}

} // namespace synth
