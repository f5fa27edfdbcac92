/*
 * Turns a memory id into the text and picture names that present it, reading Settings and Language
 * afresh on each call. Backgrounds take two steps: the id picks a colour index from glimpseColors,
 * and that index picks a name from the large or the small table.
 */
#include "game/memories/GlimpseData.h"

#include "engine/core/Log.h"
#include "game/core/Model.h"
#include "game/core/Settings.h"
#include "game/text/Language.h"

namespace {

// A missing index or one past the end gives an empty string: index 4 in a table of 4 names is
// already outside.
std::string Element(const std::vector<std::string>& table, std::optional<size_t> index) {
    return index && *index < table.size() ? table[*index] : std::string();
}

} // namespace

bool GlimpseData::IsValidId(int id, const char* caller) {
    if (id >= 0 && id < Model::maxMemories)
        return true;
    engine::Log::Warning(std::string(caller) + ": memory id " + std::to_string(id) + " is outside 0-" +
                         std::to_string(Model::maxMemories - 1) + ", ignored");
    return false;
}

std::optional<size_t> GlimpseColourIndex(int id) {
    const Settings* settings = Settings::instance;
    if (!settings || id < 0 || static_cast<size_t>(id) >= settings->glimpseColors.size())
        return std::nullopt;
    const int colour = settings->glimpseColors[static_cast<size_t>(id)];
    // Tested before the cast, since -1 as a size_t would become a huge index.
    if (colour < 0)
        return std::nullopt;
    return static_cast<size_t>(colour);
}

std::optional<GlimpseData> GetGlimpseData(int id) {
    if (!GlimpseData::IsValidId(id, "GetGlimpseData"))
        return std::nullopt;
    GlimpseData data;
    data.id = id;
    data.text = Language::GetText("memoryGlimpse" + std::to_string(id));
    data.item = "Glimpses/" + std::to_string(id);
    // Without settings the memory keeps its text and picture name, and just the background stays
    // empty.
    if (const Settings* settings = Settings::instance)
        data.background = Element(settings->glimpseBigBackgrounds, GlimpseColourIndex(id));
    return data;
}

std::string GlimpseSmallBackground(int id) {
    const Settings* settings = Settings::instance;
    return settings ? Element(settings->glimpseSmallBackgrounds, GlimpseColourIndex(id)) : std::string();
}
