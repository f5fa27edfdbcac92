#pragma once
// The part of the game's settings that decides the language and its fonts.

#include <string>
#include <vector>

// Fonts that stand in for the default fonts in one language, parallel to defaultFonts.
struct FontPreset {
    std::string name;
    std::vector<std::string> fonts;
};

// Languages sharing one font preset (an index into fontPresets; negative: the default fonts).
struct LanguageSet {
    std::string name;
    std::vector<std::string> languages;
    int fontPreset = -1;
};

struct LanguageSettings {
    std::string defaultLanuage = "English";
    std::vector<std::string> supportedLanguages;
    // Each font the texts are designed with, written as its name followed by its style name:
    // "NotoSansBold".
    std::vector<std::string> defaultFonts;
    std::vector<FontPreset> fontPresets;
    std::vector<LanguageSet> languageSets;
};
