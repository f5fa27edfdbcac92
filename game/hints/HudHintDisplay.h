#pragma once

#include "game/world/LevelHintDisplay.h"

// Shows the level's hint on the in-game HUD (arrow, help button) and the inventory bar (pulses,
// selection); either may be missing, and then that part is not shown.
class HudHintDisplay final : public ILevelHintDisplay {
public:
    void ShowHintArrow(engine::GameObject* target) override;
    void HideHintArrow() override;
    void ShowHelpButton() override;
    void HideHelpButton() override;
    void PulseItem(const std::string& itemId, bool flag) override;
    void DeselectIfSelected(const std::string& itemId) override;
};
