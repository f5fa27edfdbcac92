#pragma once

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

// The game's tuning asset (assets/Settings.json): camera presets, tablet adjustments, memory
// colours and pictures, fonts and languages, shared materials.  Pictures and materials are named
// by their asset names.
class Settings {
public:
    struct FontPreset {
        std::string name;
        int sizeAdjust = 0;
        std::vector<std::string> fonts;
        void Reflect(engine::FieldVisitor& v);
    };
    struct LanguageSet {
        std::string name;
        std::vector<std::string> languages;
        int fontPreset = 0;
        void Reflect(engine::FieldVisitor& v);
    };

    std::string fadeMaterial;
    std::string litMaterial;
    std::string defaultMaterial;
    std::vector<engine::Vec3> followCameraOffsetPresets;
    std::vector<int> levelFollowOffset;
    float startZoomOutDistance = 0;
    float followCameraFOV = 50;
    float tabletFollowDistance = 0;
    float tabletViewDistance = 0;
    float tabletMenuDistance = 0;
    float tabletUiScale = 1;
    std::vector<int> glimpseColors;
    std::vector<std::string> glimpseSmallBackgrounds;
    std::vector<std::string> glimpseBigBackgrounds;
    std::vector<std::string> defaultFonts;
    std::vector<FontPreset> fontPresets;
    std::vector<std::string> supportedLanguages;
    std::string defaultLanuage = "English";
    std::vector<LanguageSet> languageSets;

    void Reflect(engine::FieldVisitor& v);

    // The loaded asset; null until Init (or a test) sets it.
    static Settings* instance;
    // Loads assets/Settings.json; a missing or broken file keeps the built-in defaults and logs why.
    static void Init();
    static bool LoadFromText(const std::string& text, const std::string& fileName, Settings& out);
};
