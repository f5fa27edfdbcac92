#pragma once

#include <string>
#include <vector>

// The promotion's own settings file, "Promo/settings": where the configuration is fetched from
// (empty: only the local configuration is used) and which store hosts the play buttons may open.
struct PromoSettings {
    std::string promoBaseUrl;
    std::vector<std::string> storeHosts;

    // Missing or malformed settings give the defaults (no server, no store host), with a log line.
    static PromoSettings Load();
};
