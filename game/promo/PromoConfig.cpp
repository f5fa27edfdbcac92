/*
 * Turns configuration text into a list of games and one featured game in a single pass. Parse
 * takes a line at a time, SplitLine cuts it into key parts and value, and Assign stores the value
 * in the game the target names. Games are appended only at the next free index, so a game's id
 * equals its position in the list.
 */
#include "game/promo/PromoConfig.h"

#include "game/promo/PromoSafety.h"

#include <charconv>
#include <optional>

namespace {

// The views point into the text given to Parse and are valid only as long as it is; Assign copies
// what has to last.
struct ConfigLine {
    std::string_view field;
    std::string_view target; // "fullscreen" or a game index
    std::string_view value;
};

// For image_2: "cat.png" the colon is at 7 and the quotes at 9 and 17, which gives field image,
// target 2 and the 7 characters between the quotes. Only the first colon counts, so a value may
// contain colons.
std::optional<ConfigLine> SplitLine(std::string_view line) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const size_t open = line.find('"');
    if (open == std::string_view::npos)
        return std::nullopt;
    const size_t close = line.find('"', open + 1);
    if (close == std::string_view::npos || close == open + 1)
        return std::nullopt;
    const std::string_view key = line.substr(0, colon);
    const size_t underscore = key.find('_');
    if (underscore == std::string_view::npos)
        return std::nullopt;
    return ConfigLine{key.substr(0, underscore), key.substr(underscore + 1),
                      line.substr(open + 1, close - open - 1)};
}

std::optional<size_t> ParseIndex(std::string_view text) {
    size_t index = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    // The number must fill the whole text: "2x" stops early and is refused, as are a minus sign
    // and a value too large for size_t.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return index;
}

void Assign(PromoGame& game, std::string_view field, std::string_view value) {
    if (field == "name")
        game.name = PlainGameName(value, PromoConfig::MAX_NAME_BYTES);
    else if (field == "image")
        game.spriteUrl = std::string(value);
    else if (field == "googlePlayUrl")
        game.googlePlayUrl = std::string(value);
    else if (field == "iTunesUrl")
        game.iTunesUrl = std::string(value);
}

bool IsKnownField(std::string_view field) {
    return field == "name" || field == "image" || field == "googlePlayUrl" || field == "iTunesUrl";
}

} // namespace

PromoConfig PromoConfig::Parse(std::string_view text, size_t maxGames) {
    PromoConfig config;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::optional<ConfigLine> parsed = SplitLine(line);
        if (!parsed || !IsKnownField(parsed->field))
            continue;
        if (parsed->target == "fullscreen") {
            Assign(config.fullscreenGame, parsed->field, parsed->value);
            continue;
        }
        const std::optional<size_t> index = ParseIndex(parsed->target);
        // With two games read so far, index 2 adds a game and index 3 is skipped.
        if (!index || *index > config.games.size())
            continue;
        if (*index == config.games.size()) {
            // Lines for games already in the list do not reach this check and are still applied
            // when the list is full.
            if (config.games.size() >= maxGames)
                continue;
            config.games.push_back(PromoGame{.id = static_cast<int>(*index)});
        }
        Assign(config.games[*index], parsed->field, parsed->value);
    }
    return config;
}
