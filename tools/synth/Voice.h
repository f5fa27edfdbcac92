#pragma once

#include "tools/synth/Recipe.h"

#include <cstdint>
#include <vector>

namespace synth {

struct VoiceCall {
    double frequency = 0; // used when the voice has no freq of its own (instruments)
    double gate = 0;      // held seconds; 0 lets a ringing source decide
    double gain = 1;
    double pitchRatio = 1; // per-instance detune
    uint64_t seed = 1;
};

// One sounding of a layer or an instrument, from its start to the end of its effect tail.
std::vector<float> renderVoice(const VoiceSpec& spec, const VoiceCall& call, double sampleRate);

} // namespace synth
