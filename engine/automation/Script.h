#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// One line of an automation script, split into words ("drag obj:A to obj:B over 1").
struct ScriptLine {
    int number = 0;
    std::vector<std::string> words;
};

// Splits a script into its command lines; '#' starts a comment, blank lines are skipped.
std::vector<ScriptLine> ParseScript(const std::string& text);

} // namespace engine
