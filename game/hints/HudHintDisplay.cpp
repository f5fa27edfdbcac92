/*
 * Passes the level's hint requests on to the HUD and the inventory bar. The current instance is
 * looked up on every call and no pointer is kept, so a request made while that instance is null is
 * dropped, not queued for later.
 */
#include "game/hints/HudHintDisplay.h"

#include "game/inventory/Inventory.h"
#include "game/ui/LevelUI.h"

void HudHintDisplay::ShowHintArrow(engine::GameObject* target) {
    if (LevelUI* hud = LevelUI::instance.get())
        hud->ShowHintArrow(target, false);
}

void HudHintDisplay::HideHintArrow() {
    if (LevelUI* hud = LevelUI::instance.get())
        hud->HideHintArrow();
}

void HudHintDisplay::ShowHelpButton() {
    if (LevelUI* hud = LevelUI::instance.get())
        hud->ShowHelpButton();
}

void HudHintDisplay::HideHelpButton() {
    if (LevelUI* hud = LevelUI::instance.get())
        hud->HideHelpButton();
}

void HudHintDisplay::PulseItem(const std::string& itemId, bool flag) {
    if (Inventory* bar = Inventory::instance.get())
        bar->ActivateItem(itemId, flag);
}

// Compares before deselecting, so that a different item the player has selected stays selected.
void HudHintDisplay::DeselectIfSelected(const std::string& itemId) {
    if (Inventory* bar = Inventory::instance.get())
        if (bar->GetSelectedItemType() == itemId)
            bar->DeselectItem();
}
