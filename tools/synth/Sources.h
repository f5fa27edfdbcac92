#pragma once

#include "tools/synth/Recipe.h"

#include <memory>

namespace synth {

// A sound generator producing one sample per call at the given frequency (ignored by noise).
class Source {
public:
    virtual ~Source() = default;
    virtual float next(double frequency, double fmIndex) = 0;
    // How long the source rings on its own (modal banks, plucked strings); 0 when it never stops.
    virtual double naturalLength() const { return 0; }
};

std::unique_ptr<Source> makeSource(const SourceSpec& spec, double sampleRate, uint64_t seed);

} // namespace synth
