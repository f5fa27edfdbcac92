#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// One line of an automation script, split into words ("drag obj:A to obj:B over 1").
struct ScriptLine {
    int number = 0;
    std::vector<std::string> words;
    std::string file; // the included file it comes from, as the include named it; empty: the script
};

// Where a line stands, for messages: "line 12", or "steps/tutorial.tms line 4".
std::string DescribeLine(const ScriptLine& line);

// Splits a script into its command lines; '#' starts a comment, blank lines are skipped.
std::vector<ScriptLine> ParseScript(const std::string& text);

// The most a `repeat` may ask for, and the most commands a whole script may unroll to.
constexpr int kMaxRepeat = 1000;
constexpr size_t kMaxScriptCommands = 200000;

// A script's commands with `include FILE` replaced by the commands of FILE (relative to the
// including file's folder) and every `repeat N` ... `end` block unrolled N times.  Empty, with
// "<where>: <reason>" in *error, for a file that cannot be read, an include that loops, a repeat
// without its end (or an end without its repeat) and a count out of bounds.
std::optional<std::vector<ScriptLine>> ExpandScript(const std::string& text, const std::string& directory,
                                                    std::string* error);
std::optional<std::vector<ScriptLine>> LoadScript(const std::string& path, std::string* error);

} // namespace engine
