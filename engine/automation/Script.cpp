/*
 * Splits script text into words line by line, cutting each line at its first '#'.
 */
#include "engine/automation/Script.h"

#include <sstream>

namespace engine {

std::vector<ScriptLine> ParseScript(const std::string& text) {
    std::vector<ScriptLine> lines;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines are dropped, so numbers match the source text: a command
        // after two comment lines is number 3.
        ++number;
        if (const size_t hash = raw.find('#'); hash != std::string::npos)
            raw.erase(hash);
        std::istringstream words(raw);
        ScriptLine line{number, {}};
        for (std::string w; words >> w;)
            line.words.push_back(w);
        if (!line.words.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace engine
