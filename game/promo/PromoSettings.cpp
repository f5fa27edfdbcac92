/*
 * Reads the promotion settings from JSON, and falls back to default values as a whole.
 */
#include "game/promo/PromoSettings.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

PromoSettings PromoSettings::Load() {
    PromoSettings settings;
    const auto text = engine::Resources::LoadText("Promo/settings");
    if (!text) {
        engine::Log::Warning("Promo: no Promo/settings, local promotion only");
        return settings;
    }
    try {
        // The two flags make the parser throw on malformed text and ignore comments in the file.
        const nlohmann::json json = nlohmann::json::parse(*text, nullptr, true, true);
        settings.promoBaseUrl = json.value("promoBaseUrl", std::string());
        settings.storeHosts = json.value("storeHosts", std::vector<std::string>());
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Error(std::string("Promo: Promo/settings unreadable: ") + error.what());
        // The base address may already be filled when storeHosts proves to have the wrong type, so
        // a fresh object is returned instead of a half-read one.
        return PromoSettings();
    }
    return settings;
}
