#include "game/core/GameServices.h"

GameServices& Services() {
    static GameServices services;
    return services;
}

std::vector<std::string> GameServices::EmptySlots() const {
    std::vector<std::string> empty;
    auto check = [&empty](const char* name, bool filled) {
        if (!filled)
            empty.emplace_back(name);
    };
    check("flow", static_cast<bool>(flow));
    check("level", static_cast<bool>(level));
    check("player", static_cast<bool>(player));
    check("camera", static_cast<bool>(camera));
    check("gestures", static_cast<bool>(gestures));
    check("hud", static_cast<bool>(hud));
    check("hudFeedback", static_cast<bool>(hudFeedback));
    check("windows", static_cast<bool>(windows));
    check("hints", static_cast<bool>(hints));
    check("inventory", static_cast<bool>(inventory));
    check("inventoryBar", static_cast<bool>(inventoryBar));
    check("promo", static_cast<bool>(promo));
    check("sounds", static_cast<bool>(sounds));
    return empty;
}

void ClearServices() {
    Services() = GameServices{};
}
