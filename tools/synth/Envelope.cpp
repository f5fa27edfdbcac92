/*
 * Computes a level over time for one envelope shape. The constructor fixes the total length, which
 * follows the gate only for the None and Adsr kinds, and outside it the level is zero.
 */
#include "tools/synth/Envelope.h"

#include "tools/synth/ControlSignal.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

// An exponential fall that reaches exactly zero at x = 1 (about -60 dB just before).
double fall(double x) {
    if (x >= 1)
        return 0;
    // The exponent is ln(0.001), so the curve meets kFloor at x = 1; subtracting and rescaling
    // makes it run from exactly 1 to 0.
    constexpr double kFloor = 0.001;
    return (std::exp(-6.907755 * x) - kFloor) / (1 - kFloor);
}

} // namespace

Envelope::Envelope(const EnvelopeSpec& spec, double gate) : spec_(spec), gate_(gate) {
    switch (spec_.kind) {
    case EnvelopeSpec::Kind::None:
        length_ = gate;
        break;
    case EnvelopeSpec::Kind::Adsr:
        length_ = gate + spec_.release;
        break;
    case EnvelopeSpec::Kind::Perc:
        length_ = spec_.attack + spec_.decay;
        break;
    case EnvelopeSpec::Kind::Points:
        length_ = spec_.points.back().time;
        break;
    }
}

double Envelope::heldLevel(double t) const {
    // With a zero attack this branch is not taken, which avoids dividing by zero.
    if (t < spec_.attack)
        return t / spec_.attack;
    const double s = spec_.sustain;
    return s + (1 - s) * fall((t - spec_.attack) / spec_.decay);
}

double Envelope::at(double t) {
    if (t < 0 || t >= length_)
        return 0;
    switch (spec_.kind) {
    case EnvelopeSpec::Kind::None: {
        // Ramps at both ends; a very short sound never reaches 1.
        return std::min({1.0, t / kBareFadeSeconds, (length_ - t) / kBareFadeSeconds});
    }
    case EnvelopeSpec::Kind::Adsr:
        if (t < gate_)
            return heldLevel(t);
        // Release starts from the level reached at the gate, so there is no jump: attack 0.2 and
        // gate 0.1 fall from 0.5.
        return heldLevel(gate_) * fall((t - gate_) / spec_.release);
    case EnvelopeSpec::Kind::Perc:
        if (t < spec_.attack)
            return t / spec_.attack;
        return fall((t - spec_.attack) / spec_.decay);
    case EnvelopeSpec::Kind::Points:
        return pointsAt(spec_.points, t, segment_);
    }
    return 0;
}

} // namespace synth
