/*
 * Runs a chain of effects over a mono buffer, in place. runChain lengthens the buffer by the tail
 * that chainTail estimates, then builds one processor per spec and lets each finish the whole
 * buffer before the next starts. Filters and modulators read their moving parameter once per
 * 32-sample block, with time counted from the start of the buffer. Filter memories, delay lines
 * and oscillator phase live in the processor objects, which last for one run.
 */
#include "tools/synth/Processors.h"

#include "tools/synth/ControlSignal.h"
#include "tools/synth/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

namespace synth {
namespace {

constexpr size_t kControlBlock = 32; // samples between updates of swept parameters
// Longest tail in seconds that one delay or reverb may add; a whole chain may add twice this.
constexpr double kMaxTail = 6.0;

// An effect rewrites the samples in place and leaves the buffer's length alone, since runChain has
// already made room for the tail.
class Processor {
public:
    virtual ~Processor() = default;
    virtual void process(std::vector<float>& buffer) = 0;
};

// RBJ cookbook biquad; the band-pass has 0 dB peak gain.
class Filter : public Processor {
public:
    Filter(const ProcessorSpec& spec, double rate, uint64_t seed)
        : kind_(spec.kind), q_(spec.q), rate_(rate), cutoff_(spec.control, seed) {}

    void process(std::vector<float>& buffer) override {
        // At 44100 Hz a block lasts about 0.73 ms. z1_ and z2_ carry over from block to block, so
        // a new cutoff doesn't restart the filter.
        for (size_t start = 0; start < buffer.size(); start += kControlBlock) {
            design(cutoff_.at(static_cast<double>(start) / rate_));
            const size_t end = std::min(buffer.size(), start + kControlBlock);
            for (size_t i = start; i < end; ++i) {
                const double x = buffer[i];
                const double y = b0_ * x + z1_;
                z1_ = b1_ * x - a1_ * y + z2_;
                z2_ = b2_ * x - a2_ * y;
                buffer[i] = static_cast<float>(y);
            }
        }
    }

private:
    void design(double cutoff) {
        // Keeps the cutoff clear of zero and of half the sample rate, where the design breaks
        // down. At 44100 Hz the upper limit is 19845 Hz.
        const double f = std::clamp(cutoff, 10.0, 0.45 * rate_);
        // A constant cutoff is designed once. designed_ starts at -1, below the clamped range, so
        // the first block does compute coefficients.
        if (f == designed_)
            return;
        designed_ = f;
        const double w = 2 * std::numbers::pi * f / rate_;
        const double cw = std::cos(w);
        const double alpha = std::sin(w) / (2 * q_);
        const double a0 = 1 + alpha;
        double b0 = 0, b1 = 0, b2 = 0;
        switch (kind_) {
        case ProcessorKind::Lowpass:
            b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
            break;
        case ProcessorKind::Highpass:
            b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
            break;
        // Band-pass lands here; makeProcessor sends no other kinds to this class.
        default:
            b0 = alpha, b1 = 0, b2 = -alpha;
            break;
        }
        b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0;
        a1_ = -2 * cw / a0, a2_ = (1 - alpha) / a0;
    }

    ProcessorKind kind_;
    double q_;
    double rate_;
    ControlSignal cutoff_;
    double designed_ = -1;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

class Drive : public Processor {
public:
    // The norm maps an input of 1 back to 1, while quiet samples gain more: an amount of 2 lifts
    // them about 2.07 times. The amount must not be 0, because tanh(0) would be the divisor.
    explicit Drive(double amount) : amount_(amount), norm_(1 / std::tanh(amount)) {}
    void process(std::vector<float>& buffer) override {
        for (float& s : buffer)
            s = static_cast<float>(std::tanh(amount_ * s) * norm_);
    }

private:
    double amount_;
    double norm_;
};

// Multiplies by a time-varying factor: ring modulation (a sine at the control's frequency) or volume.
class Modulator : public Processor {
public:
    Modulator(const ProcessorSpec& spec, double rate, uint64_t seed)
        : ring_(spec.kind == ProcessorKind::Ring), mix_(spec.mix), rate_(rate), control_(spec.control, seed) {
    }

    void process(std::vector<float>& buffer) override {
        for (size_t start = 0; start < buffer.size(); start += kControlBlock) {
            const double value = control_.at(static_cast<double>(start) / rate_);
            // The first block has no predecessor, so it starts at its own value; otherwise a
            // constant volume would fade in from 0.
            if (!started_) {
                previous_ = value;
                started_ = true;
            }
            const size_t end = std::min(buffer.size(), start + kControlBlock);
            for (size_t i = start; i < end; ++i) {
                if (ring_) {
                    const double carrier = std::sin(2 * std::numbers::pi * phase_);
                    // Adding up the phase, rather than multiplying time by frequency, keeps the
                    // sine continuous while its frequency moves. Taking off the floor keeps the
                    // phase within one turn.
                    phase_ += value / rate_;
                    phase_ -= std::floor(phase_);
                    // A mix of 1 leaves the pure product with the carrier, a mix of 0 the
                    // untouched input.
                    buffer[i] = static_cast<float>(buffer[i] * (1 - mix_ + mix_ * carrier));
                } else {
                    // Interpolated across the block so that a fast swell does not step.
                    const double t = static_cast<double>(i - start) / kControlBlock;
                    // The ramp runs from the last block's value to this one's, so the volume
                    // trails its control by one block. Going from 0 to 1, sample 16 gets 0.5.
                    buffer[i] = static_cast<float>(buffer[i] * (previous_ + (value - previous_) * t));
                }
            }
            previous_ = value;
        }
    }

private:
    bool ring_;
    double mix_;
    double rate_;
    ControlSignal control_;
    double phase_ = 0;
    double previous_ = 0;
    bool started_ = false;
};

class Gain : public Processor {
public:
    // Amplitude decibels: 20 dB is a factor of 10, and 0 dB leaves the samples as they are.
    explicit Gain(double db) : factor_(std::pow(10.0, db / 20)) {}
    void process(std::vector<float>& buffer) override {
        for (float& s : buffer)
            s = static_cast<float>(s * factor_);
    }

private:
    double factor_;
};

// A feedback echo whose repeats lose their highs, like a tape or a stone hall.
class Echo : public Processor {
public:
    // The line holds one delay time of samples, 22050 for half a second at 44100 Hz. It has at
    // least one slot, because process takes the position modulo its size.
    Echo(const ProcessorSpec& spec, double rate)
        : line_(std::max<size_t>(1, static_cast<size_t>(spec.time * rate)), 0.0f), feedback_(spec.feedback),
          mix_(spec.mix), damp_(spec.damp) {}

    void process(std::vector<float>& buffer) override {
        for (float& s : buffer) {
            // Read before it is overwritten below, this slot holds what was written one full delay
            // ago.
            const double delayed = line_[pos_];
            // This low-pass sits only in the feedback path, so the first repeat keeps its highs
            // and each later one loses more. A damp of 0 disables it; a damp of 1 lets nothing
            // back, leaving one repeat.
            lowpassed_ += (1 - damp_) * (delayed - lowpassed_);
            line_[pos_] = static_cast<float>(s + feedback_ * lowpassed_);
            pos_ = (pos_ + 1) % line_.size();
            s = static_cast<float>(s + mix_ * delayed);
        }
    }

private:
    std::vector<float> line_;
    size_t pos_ = 0;
    double feedback_;
    double mix_;
    double damp_;
    double lowpassed_ = 0;
};

// A mono Schroeder-Moorer reverb: eight damped combs in parallel, then four all-passes in series.
class Reverb : public Processor {
public:
    Reverb(const ProcessorSpec& spec, double rate) : mix_(spec.mix) {
        static constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        static constexpr std::array<int, 4> kAllpasses = {556, 441, 341, 225};
        // The lengths below are meant for 44100 Hz; scaling keeps the delay times at other rates.
        // At 48000 Hz the first comb grows from 1116 to 1214 samples.
        const double scale = rate / 44100.0;
        for (int length : kCombs)
            combs_.push_back({std::vector<float>(static_cast<size_t>(length * scale), 0.0f), 0, 0});
        for (int length : kAllpasses)
            allpasses_.push_back({std::vector<float>(static_cast<size_t>(length * scale), 0.0f), 0, 0});
        // A room of 0..1 maps to 0.7..0.98, so the feedback stays below 1 and the combs die away.
        feedback_ = 0.7 + 0.28 * spec.room;
        damp_ = 0.4 * spec.damp;
    }

    void process(std::vector<float>& buffer) override {
        for (float& s : buffer) {
            // The input is turned down because eight combs add up; the factor 3 at the output
            // brings back part of the level.
            const double input = s * 0.015;
            double wet = 0;
            for (Line& c : combs_) {
                const double out = c.data[c.pos];
                // Damping acts on what returns to the comb, not on what it outputs now, so the
                // highs fade faster with each round.
                c.state = out * (1 - damp_) + c.state * damp_;
                c.data[c.pos] = static_cast<float>(input + c.state * feedback_);
                c.pos = (c.pos + 1) % c.data.size();
                wet += out;
            }
            for (Line& a : allpasses_) {
                // Each stage passes on its stored value minus its input and feeds half of the
                // stored value back, which spreads the echoes.
                const double delayed = a.data[a.pos];
                a.data[a.pos] = static_cast<float>(wet + delayed * 0.5);
                a.pos = (a.pos + 1) % a.data.size();
                wet = delayed - wet;
            }
            // Dry and wet are cross-faded here, whereas Echo adds its repeats to the full dry
            // signal.
            s = static_cast<float>(s * (1 - mix_) + wet * 3 * mix_);
        }
    }

private:
    // One ring buffer shape for both kinds of line; `state` is the comb's damping memory and the
    // all-passes leave it at 0.
    struct Line {
        std::vector<float> data;
        size_t pos;
        double state;
    };
    std::vector<Line> combs_;
    std::vector<Line> allpasses_;
    double feedback_;
    double damp_;
    double mix_;
};

// A new kind needs a case here, because runChain uses the result without testing for null.
std::unique_ptr<Processor> makeProcessor(const ProcessorSpec& spec, double rate, uint64_t seed) {
    switch (spec.kind) {
    case ProcessorKind::Lowpass:
    case ProcessorKind::Highpass:
    case ProcessorKind::Bandpass:
        return std::make_unique<Filter>(spec, rate, seed);
    case ProcessorKind::Drive:
        return std::make_unique<Drive>(spec.amount);
    case ProcessorKind::Ring:
    case ProcessorKind::Volume:
        return std::make_unique<Modulator>(spec, rate, seed);
    case ProcessorKind::Gain:
        return std::make_unique<Gain>(spec.gainDb);
    case ProcessorKind::Delay:
        return std::make_unique<Echo>(spec, rate);
    case ProcessorKind::Reverb:
        return std::make_unique<Reverb>(spec, rate);
    }
    return nullptr;
}

} // namespace

double chainTail(const std::vector<ProcessorSpec>& chain) {
    double tail = 0;
    for (const ProcessorSpec& p : chain) {
        // Repeats fall to a thousandth, or -60 dB, after log(0.001) / log(feedback) rounds. With
        // 0.3 s and a feedback of 0.5 that is about 10 rounds, and 3.3 s with the extra delay.
        // Zero feedback has no usable logarithm and leaves one repeat.
        if (p.kind == ProcessorKind::Delay && p.feedback > 0)
            tail += std::min(kMaxTail, p.time * std::log(0.001) / std::log(p.feedback) + p.time);
        else if (p.kind == ProcessorKind::Delay)
            tail += p.time;
        else if (p.kind == ProcessorKind::Reverb)
            tail += std::min(kMaxTail, 1.0 + 4.0 * p.room * p.room);
    }
    // Tails add up because each effect feeds the next.
    return std::min(tail, 2 * kMaxTail);
}

void runChain(const std::vector<ProcessorSpec>& chain, std::vector<float>& buffer, double sampleRate,
              uint64_t seed) {
    if (chain.empty())
        return;
    // Must happen before the first effect runs, so that all of them can ring into the added
    // silence. The caller's buffer comes back longer.
    buffer.resize(buffer.size() + static_cast<size_t>(chainTail(chain) * sampleRate), 0.0f);
    Random random(seed);
    // A seed is drawn for each effect, even one that ignores it, so an effect's randomness depends
    // on its position and not on the kinds before it.
    for (const ProcessorSpec& spec : chain)
        makeProcessor(spec, sampleRate, random.nextBits())->process(buffer);
}

} // namespace synth
