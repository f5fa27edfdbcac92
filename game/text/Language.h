#pragma once
// The one language table of the game: every player-visible text is looked up here by key.

#include "game/text/LanguageFile.h"
#include "game/text/LanguageSettings.h"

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

    static std::string GetText(std::string_view key);
    // Gives the text the current language's font in place of a default font and style.
    static void SetFont(engine::Text* text);

    static const std::string& currentLanguage();
    static const FontPreset* currentFontPreset();

private:
    static void ChooseFontPreset(const LanguageSettings& settings);
};
