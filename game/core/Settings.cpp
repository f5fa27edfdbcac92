/*
 * Fills the settings object from JSON text and publishes it through `instance`. Init reads the
 * asset and hands its text to LoadFromText, which parses it and lets the Reflect methods visit the
 * fields by name. The nested presets and language sets carry their own Reflect for the same
 * purpose.
 */
#include "game/core/Settings.h"

#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"

Settings* Settings::instance = nullptr;

void Settings::FontPreset::Reflect(engine::FieldVisitor& v) {
    v.Field("name", name);
    v.Field("sizeAdjust", sizeAdjust);
    v.Field("fonts", fonts);
}

void Settings::LanguageSet::Reflect(engine::FieldVisitor& v) {
    v.Field("name", name);
    v.Field("languages", languages);
    v.Field("fontPreset", fontPreset);
}

// The strings are the keys used in the asset, so renaming one means changing Settings.json as
// well.
void Settings::Reflect(engine::FieldVisitor& v) {
    v.Field("fadeMaterial", fadeMaterial);
    v.Field("litMaterial", litMaterial);
    v.Field("defaultMaterial", defaultMaterial);
    v.Field("followCameraOffsetPresets", followCameraOffsetPresets);
    v.Field("levelFollowOffset", levelFollowOffset);
    v.Field("startZoomOutDistance", startZoomOutDistance);
    v.Field("followCameraFOV", followCameraFOV);
    v.Field("tabletFollowDistance", tabletFollowDistance);
    v.Field("tabletViewDistance", tabletViewDistance);
    v.Field("tabletMenuDistance", tabletMenuDistance);
    v.Field("tabletUiScale", tabletUiScale);
    v.Field("glimpseColors", glimpseColors);
    v.Field("glimpseSmallBackgrounds", glimpseSmallBackgrounds);
    v.Field("glimpseBigBackgrounds", glimpseBigBackgrounds);
    v.Field("defaultFonts", defaultFonts);
    v.List("fontPresets", fontPresets);
    v.Field("supportedLanguages", supportedLanguages);
    v.Field("defaultLanuage", defaultLanuage);
    v.List("languageSets", languageSets);
}

bool Settings::LoadFromText(const std::string& text, const std::string& fileName, Settings& out) {
    try {
        // Reading into a fresh object keeps `out` untouched when parsing throws halfway; it is
        // replaced only once every field has been read.
        Settings loaded;
        engine::SceneLoader::ReadFields(engine::SceneLoader::Parse(text, fileName), fileName,
                                        [&](engine::FieldVisitor& v) { loaded.Reflect(v); });
        out = std::move(loaded);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return false;
    }
}

void Settings::Init() {
    // Being static, the object outlives this call, so `instance` stays valid. A second Init
    // reloads into the same object.
    static Settings settings;
    if (const auto text = engine::Resources::LoadText("Settings.json"))
        LoadFromText(*text, "Settings.json", settings);
    else
        engine::Log::Warning("Settings.json is missing: using built-in settings");
    // Set even when loading failed, so after Init callers find at least the defaults.
    instance = &settings;
}
