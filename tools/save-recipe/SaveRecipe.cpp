/*
 * Converts between a GameData record and a text with one setting per line. Parse cuts each line
 * into words, refuses a setting given before and hands the words to Apply, which checks and stores
 * the value. Apply answers with the problem as text, empty when there is none, and Parse puts the
 * line number in front. Write uses the same setting names and words that Apply reads, so a new
 * setting has to be added to both.
 */
#include "tools/save-recipe/SaveRecipe.h"

#include "game/core/SaveLoad.h"

#include <charconv>
#include <set>
#include <sstream>
#include <vector>

namespace SaveRecipe {
namespace {

// The whole word must be the number: for "2x" the conversion stops at the x, so end is not the end
// of the word. A value too large for int is refused through ec. A leading minus is read, which
// "hints -1" needs.
std::optional<int> Number(const std::string& word, int low, int high) {
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<bool> Switch(const std::string& word, const char* yes, const char* no) {
    if (word == yes)
        return true;
    if (word == no)
        return false;
    return std::nullopt;
}

// Sets one setting from its words; the reason when it cannot.
std::string Apply(const std::vector<std::string>& words, GameData& record) {
    // Parse skips lines without words, so there is always a first word.
    const std::string& key = words[0];
    const size_t values = words.size() - 1;
    // Handled before the one-value rule because any number of ids may follow, including none:
    // Write puts out a bare "memories" for a record that has none. Ids stored before a bad one do
    // no harm, since Parse then drops the whole record.
    if (key == "memories") {
        for (size_t i = 1; i < words.size(); ++i) {
            const auto id = Number(words[i], 0, GameData::kMemoryCount - 1);
            if (!id)
                return "\"" + words[i] + "\" is not a memory id (0-" +
                       std::to_string(GameData::kMemoryCount - 1) + ")";
            record.memories[static_cast<size_t>(*id)] = 1;
        }
        return "";
    }
    if (values != 1)
        return key + " takes one value";
    const std::string& value = words[1];
    if (key == "lastCompleteLevel") {
        const auto level = Number(value, 0, GameData::kLevelCount);
        if (!level)
            return "lastCompleteLevel is 0-" + std::to_string(GameData::kLevelCount);
        record.lastCompleteLevel = *level;
    } else if (key == "hints") {
        const auto hints = Number(value, GameData::kNoHints, SaveLoad::kMaxHints);
        if (!hints)
            return "hints is a balance of 0-" + std::to_string(SaveLoad::kMaxHints) +
                   ", or -1 for none stored";
        record.hints = *hints;
    } else if (key == "sound" || key == "music") {
        // The recipe says whether sound is on while the record stores whether it is muted, so the
        // value is inverted below: "sound off" sets muteSound to true.
        const auto on = Switch(value, "on", "off");
        if (!on)
            return key + " is on or off";
        (key == "sound" ? record.muteSound : record.muteMusic) = !*on;
    } else if (key == "firstRun") {
        const auto first = Switch(value, "true", "false");
        if (!first)
            return "firstRun is true or false";
        record.firstRun = *first;
    } else {
        return "unknown setting \"" + key + "\" (lastCompleteLevel, hints, sound, music, memories, firstRun)";
    }
    return "";
}

} // namespace

// Settings the text leaves out keep their GameData defaults. The first problem ends the parse with
// no record, and error is written only then.
std::optional<GameData> Parse(const std::string& text, std::string* error) {
    GameData record;
    std::set<std::string> seen;
    std::istringstream in(text);
    std::string raw;
    // Blank and comment lines are counted too, so the number matches what an editor shows.
    for (int number = 1; std::getline(in, raw); ++number) {
        // A comment may follow a setting: "hints 3 # few" is read as "hints 3".
        if (const size_t hash = raw.find('#'); hash != std::string::npos)
            raw.erase(hash);
        std::istringstream line(raw);
        std::vector<std::string> words;
        for (std::string word; line >> word;)
            words.push_back(word);
        if (words.empty())
            continue;
        // The name is recorded before its values are looked at, so a second line for the same
        // setting is refused whatever it holds. This covers memories as well: all ids must stand
        // on one line.
        std::string problem =
            seen.insert(words[0]).second ? Apply(words, record) : words[0] + " is given twice";
        if (!problem.empty()) {
            if (error)
                *error = "line " + std::to_string(number) + ": " + problem;
            return std::nullopt;
        }
    }
    return record;
}

std::string Write(const GameData& record) {
    std::ostringstream out;
    out << "lastCompleteLevel " << record.lastCompleteLevel << "\n"
        << "hints " << record.hints << "\n"
        << "sound " << (record.muteSound ? "off" : "on") << "\n"
        << "music " << (record.muteMusic ? "off" : "on") << "\n"
        << "memories";
    // The position in the array is the id, so ids come out in ascending order.
    for (size_t id = 0; id < record.memories.size(); ++id)
        if (record.memories[id])
            out << " " << id;
    out << "\n"
        << "firstRun " << (record.firstRun ? "true" : "false") << "\n";
    return out.str();
}

} // namespace SaveRecipe
