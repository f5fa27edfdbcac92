#pragma once

#include "tools/synth/Recipe.h"

namespace synth {

// A voice without an envelope fades in and out over this time so that it never clicks.
constexpr double kBareFadeSeconds = 0.003;

// The amplitude shape of one voice. `gate` is how long the note is held (adsr) or the voice's whole
// length when the recipe gives no envelope.
class Envelope {
public:
    Envelope(const EnvelopeSpec& spec, double gate);
    double at(double seconds);
    double length() const { return length_; }

private:
    double heldLevel(double seconds) const;

    EnvelopeSpec spec_;
    double gate_;
    double length_;
    size_t segment_ = 0;
};

} // namespace synth
