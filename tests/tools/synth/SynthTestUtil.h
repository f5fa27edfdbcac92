#pragma once

#include "tools/synth/RecipeParser.h"
#include "tools/synth/Renderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace synth::testing_util {

inline Rendered renderText(const std::string& text) {
    return render(parseRecipe(text, "test.recipe"));
}

// Largest sample-to-sample step inside the sound, and the step across the loop seam (last -> first).
inline double largestStep(const std::vector<float>& s) {
    double largest = 0;
    for (size_t i = 1; i < s.size(); ++i)
        largest = std::max(largest, static_cast<double>(std::abs(s[i] - s[i - 1])));
    return largest;
}

inline double seamStep(const std::vector<float>& s) {
    return std::abs(s.front() - s.back());
}

} // namespace synth::testing_util
