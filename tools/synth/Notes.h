#pragma once

#include "tools/synth/Recipe.h"

#include <optional>
#include <string_view>
#include <vector>

// Pitch names and the note tokens of a track ("A3m7:4", "E5|G5:0.5?0.6!0.8", "r:2").
namespace synth {

// "A4" -> 440; "C#3", "Bb2". Empty when the text is not a single pitch name.
std::optional<double> pitchFrequency(std::string_view name);

// A pitch name with an optional chord quality: "C4", "A3m7", "F3maj9". Throws std::invalid_argument.
std::vector<double> chordFrequencies(std::string_view text);

// CHOICE[|CHOICE...][:BEATS][?PROBABILITY][!VELOCITY], a choice being a chord, chords joined by '+',
// or 'r' for a rest. Throws std::invalid_argument with a message for the recipe author.
NoteToken parseNoteToken(std::string_view text);

} // namespace synth
