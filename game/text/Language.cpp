/*
 * Holds the current language's texts and font choice in one process-wide state. Init and Switch
 * both load the table first and choose the font preset second, because the choice reads the
 * language Load has just stored. GetText and SetFont then answer from that state, and Switch ends
 * by calling the listeners, which therefore see the new texts and fonts.
 */
#include "game/text/Language.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

struct LanguageState {
    std::string currentLanguage;
    LanguageTable table;
    std::optional<FontPreset> fontPreset;
    std::vector<std::string> defaultFonts;
    LanguageSettings settings;
    std::vector<std::pair<int, std::function<void()>>> listeners;
    int nextListener = 1;
};

// Created on first use, so it is ready even for a caller running during static initialisation.
LanguageState& State() {
    static LanguageState state;
    return state;
}

// SetFont appends this name to a font name to form its lookup key, so the spellings must match the
// ends of the entries in defaultFonts.
const char* StyleName(engine::Text::FontStyle style) {
    switch (style) {
    case engine::Text::FontStyle::Bold:
        return "Bold";
    case engine::Text::FontStyle::Italic:
        return "Italic";
    case engine::Text::FontStyle::BoldAndItalic:
        return "BoldAndItalic";
    case engine::Text::FontStyle::Normal:
        break;
    }
    return "Normal";
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

// Keeps a copy of settings, since Switch chooses its preset from them later. Listeners are not
// called here.
void Language::Init(const LanguageSettings& settings, std::string_view languageOverride) {
    State().settings = settings;
    Load(languageOverride.empty() ? settings.defaultLanuage : std::string(languageOverride));
    ChooseFontPreset(settings);
}

void Language::Switch(const std::string& language) {
    Load(language);
    ChooseFontPreset(State().settings);
    // Listeners may add or remove others while they are told: each one still listening when its
    // turn comes is told, a removed one (its owner perhaps gone) is not.
    std::vector<int> ids;
    for (const auto& entry : State().listeners)
        ids.push_back(entry.first);
    for (const int id : ids) {
        const auto& listeners = State().listeners;
        const auto found = std::find_if(listeners.begin(), listeners.end(),
                                        [id](const auto& entry) { return entry.first == id; });
        if (found != listeners.end()) {
            // Called through a copy: a listener that removes itself, or adds one and makes the
            // vector reallocate, would otherwise destroy the function while it runs.
            const std::function<void()> listener = found->second;
            listener();
        }
    }
}

// Ids count up from 1 and are not reused, so an old id cannot remove a later listener.
int Language::AddChangeListener(std::function<void()> listener) {
    LanguageState& state = State();
    state.listeners.emplace_back(state.nextListener, std::move(listener));
    return state.nextListener++;
}

void Language::RemoveChangeListener(int id) {
    auto& listeners = State().listeners;
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

// A failed load still changes currentLanguage and empties the table, so no text of the previous
// language remains.
void Language::Load(const std::string& language) {
    LanguageState& state = State();
    state.currentLanguage = language;
    const std::string path = "Language/" + language;
    const auto content = engine::Resources::LoadText(path);
    if (!content) {
        engine::Log::Error("Language file " + path + " not found; every text reads " +
                           std::string(NULL_TEXT));
        state.table = {};
        return;
    }
    state.table = ParseLanguageFile(*content);
    for (const auto& key : state.table.repeatedKeys)
        engine::Log::Warning(path + ": key \"" + key + "\" is written again; the first text is kept");
}

// The first set that lists the language and has a preset index of 0 or more decides. With no such
// set, or an index past the end, fontPreset stays empty and SetFont leaves texts alone.
void Language::ChooseFontPreset(const LanguageSettings& settings) {
    LanguageState& state = State();
    state.defaultFonts = settings.defaultFonts;
    state.fontPreset.reset();
    for (const auto& set : settings.languageSets) {
        if (set.fontPreset < 0 || !Contains(set.languages, state.currentLanguage))
            continue;
        if (static_cast<size_t>(set.fontPreset) >= settings.fontPresets.size()) {
            engine::Log::Error("Language set " + set.name + " names font preset " +
                               std::to_string(set.fontPreset) +
                               ", which does not exist; texts keep their fonts");
            return;
        }
        state.fontPreset = settings.fontPresets[static_cast<size_t>(set.fontPreset)];
        return;
    }
}

std::string Language::GetText(std::string_view key) {
    const auto& texts = State().table.texts;
    const auto found = texts.find(FirstLetterToLower(key));
    return found != texts.end() ? found->second : std::string(NULL_TEXT);
}

void Language::SetFont(engine::Text* text) {
    const LanguageState& state = State();
    if (!state.fontPreset || !text || text->font.empty())
        return;
    // Position links the two lists: a text matching index 2 of defaultFonts gets index 2 of the
    // preset's fonts. Where the preset has fewer fonts, the text keeps its own.
    const std::string designed = text->font + StyleName(text->fontStyle);
    const auto found = std::find(state.defaultFonts.begin(), state.defaultFonts.end(), designed);
    const auto index = static_cast<size_t>(found - state.defaultFonts.begin());
    if (found == state.defaultFonts.end() || index >= state.fontPreset->fonts.size())
        return;
    text->font = state.fontPreset->fonts[index];
    text->fontStyle = engine::Text::FontStyle::Normal;
    // The swapped name is a face, never a designed font and style, so a text is swapped (and its
    // size adjusted) once however often it is localised again.
    text->fontSize = std::max(1, text->fontSize + state.fontPreset->sizeAdjust);
}

const std::string& Language::currentLanguage() {
    return State().currentLanguage;
}

const std::vector<std::string>& Language::supportedLanguages() {
    return State().settings.supportedLanguages;
}

// Points into the shared state, which the next Init or Switch resets or replaces, so the pointer
// must not be kept across them.
const FontPreset* Language::currentFontPreset() {
    const auto& preset = State().fontPreset;
    return preset ? &*preset : nullptr;
}
