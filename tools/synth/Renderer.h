#pragma once

#include "tools/synth/Recipe.h"

#include <vector>

namespace synth {

struct Rendered {
    std::vector<float> samples; // mono, -1..1
    int sampleRate = 44100;
    bool loops = false;
};

// Mixes the layers and tracks, runs the master chain, joins a loop's end to its start (or trims the
// silence after a one-shot) and normalises the loudness (one-shots by their loudest moment, loops by
// their whole length). The same recipe always gives the same samples.
Rendered render(const Recipe& recipe);

} // namespace synth
