#pragma once

#include "tools/synth/Recipe.h"

#include <string>
#include <string_view>
#include <vector>

// The value syntax shared by recipe lines and note tokens. Each function throws std::invalid_argument
// with a message for the recipe author; the parser adds the file and line.
namespace synth {

double parseNumber(std::string_view text, const std::string& what);

// A number, or a pitch name such as "A4" read as its frequency.
double parseFrequencyOrNumber(std::string_view text, const std::string& what);

// "t:v,t:v,...": times from the voice's start, positive and in order.
std::vector<Point> parsePoints(const std::string& text, const std::string& what);

// A constant, a breakpoint line, "lfo:rate:low:high" or "wander:rate:low:high".
Control parseControl(const std::string& text, const std::string& what);

} // namespace synth
