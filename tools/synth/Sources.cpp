/*
 * Implements the sound generators a voice plays, all producing one sample per next() call.
 * makeSource picks the class from the recipe's source kind, and the caller then drives it through
 * the Source interface. The generators keep their phases, filter states or delay line between
 * calls, so samples must be drawn in order and an instance serves one sounding. Frequency is
 * passed on each call and may change mid-note; phases are accumulated rather than computed from
 * time, so such changes cause no jump.
 */
#include "tools/synth/Sources.h"

#include "tools/synth/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Removes the aliasing of a hard edge at phase 0 (polynomial band-limited step).
double polyBlep(double t, double dt) {
    // Just after the edge: the correction runs from -1 at t = 0 up to 0 at t = dt. With dt = 0
    // neither branch is taken, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    // Just before the edge: t becomes -1..0 and the correction climbs from 0 to 1. A saw
    // subtracting it therefore meets the wrap at 0 from both sides instead of jumping from 1 to
    // -1.
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

class Oscillator : public Source {
public:
    Oscillator(const SourceSpec& spec, double rate, uint64_t seed) : spec_(spec), rate_(rate) {
        Random random(seed);
        const int n = spec.voices;
        for (int i = 0; i < n; ++i) {
            // Spreads the voices evenly over -1..1, so detuneCents is the distance from the centre
            // to the outermost voice. Three voices at 12 cents get the ratios 2^-0.01, 1 and
            // 2^0.01. A single voice is handled apart because n - 1 would be zero.
            const double spread = n == 1 ? 0 : (2.0 * i / (n - 1) - 1);
            // Unison voices start at random phases so that they do not sum into one loud spike.
            voices_.push_back(
                {n == 1 ? 0.0 : random.unit(), std::pow(2.0, spread * spec.detuneCents / 1200)});
        }
        // Voices at unrelated phases add in power, not amplitude, so the level grows with the
        // square root of their number: four voices are scaled by 0.5. Peaks can still exceed 1
        // when phases happen to align.
        gain_ = 1 / std::sqrt(static_cast<double>(n));
    }

    float next(double frequency, double) override {
        double sum = 0;
        for (UnisonVoice& v : voices_) {
            // The cap at half a cycle per sample keeps polyBlep's two ranges around the edge from
            // overlapping.
            const double dt = std::min(0.5, frequency * v.ratio / rate_);
            sum += shape(v.phase, dt);
            v.phase += dt;
            v.phase -= std::floor(v.phase);
        }
        return static_cast<float>(sum * gain_);
    }

private:
    struct UnisonVoice {
        double phase;
        double ratio;
    };

    double shape(double phase, double dt) const {
        switch (spec_.wave) {
        case Waveform::Sine:
            return std::sin(kTwoPi * phase);
        case Waveform::Triangle:
            // The quarter-cycle shift makes the triangle start at 0 and rise, like the sine: phase
            // 0 gives 0, 0.25 gives 1 and 0.75 gives -1.
            return 1 - 4 * std::abs(std::fmod(phase + 0.25, 1.0) - 0.5);
        case Waveform::Saw:
            return 2 * phase - 1 - polyBlep(phase, dt);
        case Waveform::Square: {
            const double pw = spec_.pulseWidth;
            const double naive = phase < pw ? 1.0 : -1.0;
            // The square has two edges: the rise at phase 0 is corrected by adding, the fall at pw
            // by subtracting. The second phase is shifted so that it is 0 at the fall.
            return naive + polyBlep(phase, dt) - polyBlep(std::fmod(phase + 1 - pw, 1.0), dt);
        }
        }
        return 0;
    }

    SourceSpec spec_;
    double rate_;
    std::vector<UnisonVoice> voices_;
    double gain_;
};

class FmOperator : public Source {
public:
    FmOperator(const SourceSpec& spec, double rate) : ratio_(spec.ratio), rate_(rate) {}

    float next(double frequency, double index) override {
        // The modulator shifts the carrier's phase by up to index radians; neither accumulator
        // depends on the index, so it can vary freely during a note.
        const double out = std::sin(kTwoPi * carrier_ + index * std::sin(kTwoPi * modulator_));
        carrier_ += frequency / rate_;
        modulator_ += frequency * ratio_ / rate_;
        carrier_ -= std::floor(carrier_);
        modulator_ -= std::floor(modulator_);
        return static_cast<float>(out);
    }

private:
    double ratio_;
    double rate_;
    double carrier_ = 0;
    double modulator_ = 0;
};

class Noise : public Source {
public:
    Noise(NoiseColour colour, uint64_t seed) : colour_(colour), random_(seed) {}

    float next(double, double) override {
        const double white = random_.bipolar();
        switch (colour_) {
        case NoiseColour::White:
            return static_cast<float>(white);
        case NoiseColour::Pink:
            // Three leaky integrators approximating a -3 dB/octave slope.
            b0_ = 0.99765 * b0_ + white * 0.0990460;
            b1_ = 0.96300 * b1_ + white * 0.2965164;
            b2_ = 0.57000 * b2_ + white * 1.0526913;
            return static_cast<float>((b0_ + b1_ + b2_ + white * 0.1848) * 0.3);
        case NoiseColour::Brown:
            // The division leaks a little of the sum each sample, which keeps the random walk from
            // drifting away: a constant input of 1 settles at 1. The leaky sum is quiet, hence the
            // gain of 3.5.
            b0_ = (b0_ + 0.02 * white) / 1.02;
            return static_cast<float>(b0_ * 3.5);
        }
        return 0;
    }

private:
    NoiseColour colour_;
    Random random_;
    double b0_ = 0, b1_ = 0, b2_ = 0;
};

// A bank of decaying sine partials: bells, gongs, metal, glass, stone and wood knocks.
class ModalBank : public Source {
public:
    ModalBank(const SourceSpec& spec, double rate) : rate_(rate) {
        for (size_t i = 0; i < spec.modeRatios.size(); ++i) {
            // Without given amplitudes the partials fall off as 1, 1/2, 1/3 and so on. Otherwise
            // modeAmps needs an entry for each ratio, as modeDecays does in either case, since
            // both are indexed unchecked.
            const double amp = spec.modeAmps.empty() ? 1.0 / static_cast<double>(i + 1) : spec.modeAmps[i];
            modes_.push_back(
                {spec.modeRatios[i], amp, std::pow(10.0, -3.0 / (spec.modeDecays[i] * rate)), 0});
            length_ = std::max(length_, spec.modeDecays[i]);
        }
    }

    float next(double frequency, double) override {
        double sum = 0;
        for (Mode& m : modes_) {
            const double step = frequency * m.ratio / rate_;
            // Partials close to or above half the sample rate would alias, so they are muted.
            // Their decay and phase still advance, so they return at the right level if the
            // frequency drops.
            if (step < 0.49)
                sum += m.amp * std::sin(kTwoPi * m.phase);
            m.amp *= m.fall;
            m.phase += step;
            m.phase -= std::floor(m.phase);
        }
        return static_cast<float>(sum);
    }

    double naturalLength() const override { return length_; }

private:
    struct Mode {
        double ratio;
        double amp;
        // Per-sample factor that brings the partial down by 60 dB over its decay time: 2 s at
        // 44100 Hz takes 88200 steps to reach 0.001.
        double fall;
        double phase;
    };
    double rate_;
    std::vector<Mode> modes_;
    double length_ = 0;
};

// A plucked string (Karplus-Strong): a noise burst circulating in a damped delay line one period long.
class PluckedString : public Source {
public:
    PluckedString(const SourceSpec& spec, double rate, uint64_t seed)
        : rate_(rate), decay_(spec.pluckDecay), keep_(0.2 + 0.8 * spec.brightness),
          blend_(0.5 + 0.45 * spec.brightness), random_(seed),
          line_(static_cast<size_t>(rate / 20) + 4, 0.0f) {}

    float next(double frequency, double) override {
        // Must run before pluck(), which sizes the burst from period_; the initial frequency_ of
        // -1 forces it on the first call. At 44100 Hz, 441 Hz and a blend of 0.95 the period is
        // 100 - 0.05 = 99.95 samples. The limits keep both interpolated reads on slots already
        // written.
        if (frequency != frequency_) {
            frequency_ = frequency;
            // The loop's two-point blend delays by (1 - blend) samples; take that off the line's length.
            period_ = std::clamp(rate_ / std::max(frequency, 20.0) - (1 - blend_), 2.0,
                                 static_cast<double>(line_.size() - 2));
            // Loss for one trip round the line, scaled by the period so that low and high notes
            // both fall by 60 dB in decay_ seconds.
            loopGain_ = std::pow(10.0, -3.0 * period_ / (decay_ * rate_));
        }
        if (!plucked_)
            pluck();
        const double period = period_;
        // Adding the line's size keeps the position positive before it is cast to an unsigned
        // index.
        const double read = static_cast<double>(write_) - period + static_cast<double>(line_.size());
        const size_t i0 = static_cast<size_t>(read) % line_.size();
        const size_t i1 = (i0 + 1) % line_.size();
        const double frac = read - std::floor(read);
        const double out = line_[i0] * (1 - frac) + line_[i1] * frac;
        const double filtered = blend_ * out + (1 - blend_) * previous_;
        // Keeps the unfiltered sample: the blend averages two neighbouring outputs and does not
        // feed back on itself.
        previous_ = out;
        line_[write_] = static_cast<float>(filtered * loopGain_);
        write_ = (write_ + 1) % line_.size();
        return static_cast<float>(out);
    }

    double naturalLength() const override { return decay_; }

private:
    // Fills the first period read from the line with a burst of smoothed noise. The burst is made
    // free of offset: an offset would circulate with the note and fade as a slow thump.
    void pluck() {
        plucked_ = true;
        // The first read lands period_ slots before the end of the line, so the burst fills the
        // tail; the two extra slots are a margin. The clamp on period_ ensures that this length
        // fits in the line.
        const size_t length = static_cast<size_t>(std::ceil(period_)) + 2;
        std::vector<double> burst(length);
        double smooth = 0, sum = 0;
        for (double& b : burst) {
            smooth += keep_ * (random_.bipolar() - smooth);
            b = smooth;
            sum += smooth;
        }
        const double mean = sum / static_cast<double>(length);
        for (size_t i = 0; i < length; ++i)
            line_[line_.size() - length + i] = static_cast<float>(burst[i] - mean);
    }

    double rate_;
    double decay_;
    double keep_;
    double blend_;
    Random random_;
    // One slot more than 1/20 s of samples would be too tight: the extra four leave room for the
    // period at the 20 Hz floor plus the interpolation.
    std::vector<float> line_;
    bool plucked_ = false;
    size_t write_ = 0;
    double previous_ = 0;
    double frequency_ = -1;
    double period_ = 2;
    double loopGain_ = 0;
};

} // namespace

// Only the kinds that use randomness take the seed; the same seed repeats the same sound. None
// yields a null pointer.
std::unique_ptr<Source> makeSource(const SourceSpec& spec, double sampleRate, uint64_t seed) {
    switch (spec.kind) {
    case SourceKind::Osc:
        return std::make_unique<Oscillator>(spec, sampleRate, seed);
    case SourceKind::Fm:
        return std::make_unique<FmOperator>(spec, sampleRate);
    case SourceKind::Noise:
        return std::make_unique<Noise>(spec.colour, seed);
    case SourceKind::Modes:
        return std::make_unique<ModalBank>(spec, sampleRate);
    case SourceKind::Pluck:
        return std::make_unique<PluckedString>(spec, sampleRate, seed);
    case SourceKind::None:
        break;
    }
    return nullptr;
}

} // namespace synth
