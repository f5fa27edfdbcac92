/*
 * Holds the one service record and the operations on it as a whole: listing the slots that read
 * empty and emptying them all.
 */
#include "game/core/GameServices.h"

GameServices& Services() {
    static GameServices services;
    return services;
}

// A slot counts as empty when it was never filled, and also when the owner of its service has been
// destroyed. The list is kept by hand, so a new slot needs its own check here, at its place in the
// declaration order.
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
    check("chapter", static_cast<bool>(chapter));
    check("chapterManager", static_cast<bool>(chapterManager));
    check("fader", static_cast<bool>(fader));
    check("quality", static_cast<bool>(quality));
    check("levelSelect", static_cast<bool>(levelSelect));
    check("outNow", static_cast<bool>(outNow));
    check("promoLoader", static_cast<bool>(promoLoader));
    check("promoPopup", static_cast<bool>(promoPopup));
    check("hintsWindow", static_cast<bool>(hintsWindow));
    return empty;
}

void ClearServices() {
    // Overwrites the record in place, so references from Services() stay valid and a ServiceView
    // reads empty afterwards.
    Services() = GameServices{};
}
