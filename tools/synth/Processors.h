#pragma once

#include "tools/synth/Recipe.h"

#include <cstdint>
#include <vector>

namespace synth {

// Seconds that a chain keeps sounding after its input stops (delay and reverb tails).
double chainTail(const std::vector<ProcessorSpec>& chain);

// Runs the effects in order over the buffer, which is first lengthened by the chain's tail.
// Time-varying parameters are measured from the buffer's first sample.
void runChain(const std::vector<ProcessorSpec>& chain, std::vector<float>& buffer, double sampleRate,
              uint64_t seed);

} // namespace synth
