#pragma once

#include "game/core/GameData.h"

#include <optional>
#include <string>

// A save file written as a few lines of text, for tests and for anyone who needs a save at a
// chosen point of the game:
//
//     # a returning player who has finished the first two levels
//     lastCompleteLevel 2
//     hints 5
//     sound on
//     music off
//     memories 0 1 2 4
//     firstRun false
//
// Every line is optional; a missing one keeps the value a fresh record has (no level done, no
// stored hint balance, sound and music on, no memory found).
namespace SaveRecipe {

// The record a recipe describes; empty, with "line N: reason" in *error, for any line it does
// not understand, a value out of range or a setting given twice.
std::optional<GameData> Parse(const std::string& text, std::string* error);

// The recipe of a record, every setting written out, in the order above.
std::string Write(const GameData& record);

} // namespace SaveRecipe
