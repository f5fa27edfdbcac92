#pragma once

#include "tools/synth/Recipe.h"

#include <stdexcept>
#include <string>

namespace synth {

// A recipe that cannot be rendered; the message reads "file:line: what is wrong".
class RecipeError : public std::runtime_error {
public:
    RecipeError(const std::string& file, int line, const std::string& message);
    int line() const { return line_; }

private:
    int line_;
};

Recipe parseRecipe(const std::string& text, const std::string& path);
Recipe loadRecipe(const std::string& path);

} // namespace synth
