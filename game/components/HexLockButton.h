#pragma once

#include "engine/core/Math.h"
#include "game/components/Touchable.h"

#include <vector>

class HexLockPart;

// A plank button of the hex lock: pressed, its two planks come down and block the rings it is
// connected to; every other button's planks go up.
class HexLockButton : public Touchable {
public:
    static constexpr float PLANK_TIME = 0.6f;

    engine::Ref<engine::GameObject> leftPlank;
    engine::Ref<engine::GameObject> rightPlank;
    std::vector<engine::Ref<HexLockPart>> connectedParts;
    engine::Vec3 leftPlankLockedPos{0};
    engine::Vec3 rightPlankLockedPos{0};
    engine::Vec3 leftPlankStartPos{0};
    engine::Vec3 rightPlankStartPos{0};
    // The planks are down; the scene gives the starting state.
    bool arePlanksActivated = false;

    // Plays its press and brings its planks down; nothing moves if they are down already.
    void PressPlanks();
    void RaisePlanks();
    // Each button in order blocks its rings if its planks are down and frees them otherwise,
    // so a ring two buttons share takes the later button's state.
    static void UpdateBlockedParts(const std::vector<engine::Ref<HexLockButton>>& buttons);
    // The press of one button: its planks down, every other's up, then the blocking.
    static void Press(const std::vector<engine::Ref<HexLockButton>>& buttons, const HexLockButton* pressed);

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "HexLockButton"; }

private:
    void MovePlanks(const engine::Vec3& left, const engine::Vec3& right);
};
