#pragma once
// The part of the game's settings that decides the language and its fonts.

#include <string>
#include <vector>

// Fonts that stand in for the default fonts in one language, parallel to defaultFonts.  Each is
// a face that carries its style ("NotoSans-Bold"), since a swapped text is drawn in the normal
// style; sizeAdjust is added to a swapped text's size.
struct FontPreset {
    std::string name;
    std::vector<std::string> fonts;
    int sizeAdjust = 0;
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
