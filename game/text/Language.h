#pragma once
// The one language table of the game: every player-visible text is looked up here by key.

#include "game/text/LanguageFile.h"
#include "game/text/LanguageSettings.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

class Language {
public:
    static constexpr std::string_view NULL_TEXT = "null"; // the text of a missing key
    static constexpr std::string_view GERMAN = "German";

    // Loads the settings' default language, or the one named instead (the command line's
    // choice), and picks its font preset.
    static void Init(const LanguageSettings& settings, std::string_view languageOverride = {});
    // Reads "Language/<name>" from the assets.  A missing file leaves an empty table, so every
    // look-up gives NULL_TEXT.
    static void Load(const std::string& language);
    // Loads another language while the game runs (with the font sets Init was given) and tells
    // every listener, so shown texts re-read their keys at once.
    static void Switch(const std::string& language);
    // The languages Init was given, in the settings' order.
    static const std::vector<std::string>& supportedLanguages();

    // Listeners hear every Switch; a listener is removed by the id it was given.
    static int AddChangeListener(std::function<void()> listener);
    static void RemoveChangeListener(int id);

    static std::string GetText(std::string_view key);
    // Gives the text the current language's font in place of a default font and style.
    static void SetFont(engine::Text* text);

    static const std::string& currentLanguage();
    static const FontPreset* currentFontPreset();

private:
    static void ChooseFontPreset(const LanguageSettings& settings);
};

// Calls its function after every language switch for as long as it lives: a member of the
// object whose texts follow the language.
class LanguageListener {
public:
    LanguageListener() = default;
    explicit LanguageListener(std::function<void()> onSwitch)
        : id_(Language::AddChangeListener(std::move(onSwitch))) {}
    ~LanguageListener() { Language::RemoveChangeListener(id_); }
    LanguageListener(const LanguageListener&) = delete;
    LanguageListener& operator=(const LanguageListener&) = delete;
    void Listen(std::function<void()> onSwitch) {
        Language::RemoveChangeListener(id_);
        id_ = Language::AddChangeListener(std::move(onSwitch));
    }

private:
    int id_ = 0;
};
