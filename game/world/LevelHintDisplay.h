#pragma once

#include <string>

namespace engine {
class GameObject;
}

// What the level's hint tracking shows through the HUD and the inventory bar, which other
// modules build.  The hint store puts the implementation in the service record at start-up; with
// none there a hint is still tracked, only nothing is shown.
class ILevelHintDisplay {
public:
    virtual ~ILevelHintDisplay() = default;
    // Points the HUD's arrow at a scene anchor; null hides the arrow.
    virtual void ShowHintArrow(engine::GameObject* target) = 0;
    virtual void HideHintArrow() = 0;
    virtual void ShowHelpButton() = 0;
    virtual void HideHelpButton() = 0;
    // Starts (flag) or stops the hint pulse of the held item with this id.
    virtual void PulseItem(const std::string& itemId, bool flag) = 0;
    // Deselects the held item with this id when it is the selected one.
    virtual void DeselectIfSelected(const std::string& itemId) = 0;
};
