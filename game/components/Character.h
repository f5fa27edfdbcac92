#pragma once

#include "game/components/BaseComponent.h"
#include "game/core/EventManager.h"

#include <string>

namespace engine {
class Animator;
}
class InventoryItem;

// A non-player character: tapping it makes it speak the language line componentId + state, and
// giving it the item it wants advances its own small story.  Subclasses tell the story in
// Interact; the base speaks, updates its hint eligibility, reports Action and clicks.
class Character : public BaseComponent {
public:
    bool disableHintOnGiveItem = true;
    int state = 0;
    std::string itemToGive;
    bool gotItem = false;
    bool shouldEnableHintOnItemCollect = false;

    // A tap, or the inventory dropping the wanted item on it (with that item selected).
    virtual void Interact();
    // Takes the selected item when it is the wanted one (itemId empty: keep the wanted item).
    bool Give(const std::string& itemId = "");
    void SetState(int s);
    // Shows the current line in the HUD's message box, unless the language has no such line.
    void Say();

    void Init() override;
    void OnDestroy() override;
    void OnColliderDown() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Character"; }

protected:
    // The wanted item is in the inventory.
    bool HasWantedItem() const;
    // Starts the floating reveal of the target's object, 0.5 s from now.
    static void Float(BaseComponent* target);
    // Makes an item this character brings out appear: activates its object, floats it and,
    // when asked, enables its tap target.
    static void Reveal(BaseComponent* target, bool enable = true);
    // The animator of the character's figure, if it has one.
    engine::Animator* animator() const;

private:
    void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item);
    bool subscribed_ = false;
};
