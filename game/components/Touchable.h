#pragma once

#include "game/components/BaseComponent.h"

#include <string>

// A tap target: an item to pick up, a lid that lifts off, a memory to collect, a keyhole that
// takes an inventory item, a button that opens a further view.  Its action ends in the common
// completion (sound, target object and script, disable, removal) and an Action event whose
// value is itemUsed.
class Touchable : public BaseComponent {
public:
    enum class TouchableType {
        Removeable = 0,
        Pickable = 1,
        Collectable = 2,
        UseTarget = 3,
        Normal = 4,
        OpenView = 5,
        Moveable = 6
    };

    TouchableType touchableType = TouchableType::Removeable;
    bool fade = false;
    bool destroyAfterAction = true;
    bool disableAfterAction = true;
    std::string soundId;
    std::string itemId = "Handle01";
    std::string itemUsed;
    int viewId = 0;
    engine::Ref<engine::GameObject> targetObject;
    engine::Ref<BaseComponent> targetScript;
    bool activateTargetObject = true;
    bool enableTargetScript = true;
    bool removeUsedItem = true;

    // The inventory has dropped an item here (itemUsed already holds its id) and its use
    // animation has ended.
    void UseDroppedItem();

    void OnColliderDown() override;
    void OnColliderUp() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Touchable"; }

protected:
    // The sound, target object and script, disable, removal, then the Action event.
    void CompleteAction();

private:
    bool IgnoresPointer() const;
    void TapAction();
};
